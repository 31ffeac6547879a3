#pragma once
// The cloud game service on a machine without a store: sign-in reports NotAvailable, there is no
// saved-game client and no achievement is unlocked. The profile then keeps to the save file.
#include "frontend/platform/CloudGameClient.h"

namespace velmora {

class DesktopCloudGameClient : public CloudGameClient {
public:
    void Authenticate(std::function<void(Status)> callback) override;
    SavedGameClient* SavedGames() override { return nullptr; }
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> callback) override;
};

}  // namespace velmora
