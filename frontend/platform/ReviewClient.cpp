/*
 * Turns review error codes into the names that RateMeCode appends to its log lines.
 */
#include "frontend/platform/ReviewClient.h"

namespace velmora {

std::string ReviewClient::ErrorName(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NoActiveNetwork: return "NoActiveNetwork";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new code lacks a name.
    return "Unknown";
}

}  // namespace velmora
