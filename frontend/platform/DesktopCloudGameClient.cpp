/*
 * Answers sign-in with NotAvailable and progress with false, inside the call itself, and accepts a
 * null callback.
 */
#include "frontend/platform/DesktopCloudGameClient.h"

namespace velmora {

void DesktopCloudGameClient::Authenticate(std::function<void(Status)> callback) {
    if (callback) callback(Status::NotAvailable);
}

void DesktopCloudGameClient::ReportProgress(const std::string&, double, std::function<void(bool)> callback) {
    if (callback) callback(false);
}

}  // namespace velmora
