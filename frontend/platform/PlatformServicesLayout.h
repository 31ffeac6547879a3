#pragma once
// The three persistent platform objects as the first scene places them: the cloud game service
// wrapper, the review manager and the back-key manager, on one root that survives scene loads.
// A scene built again later makes copies that remove themselves, so the first set stays.
#include <memory>

#include "frontend/platform/CloudGameClient.h"

namespace velmora {

class AndroidBackButtonManager;
class GooglePlayServices_Util;
class RateMeManager;

class PlatformServicesLayout {
public:
    static constexpr const char* ROOT_NAME = "PlatformServices";

    struct Parts {
        GooglePlayServices_Util* services = nullptr;
        RateMeManager* rateMe = nullptr;
        AndroidBackButtonManager* backKeys = nullptr;
    };
    // nullptr gives the desktop client, which has no store behind it.
    static Parts Build(std::shared_ptr<CloudGameClient> client = nullptr);
};

}  // namespace velmora
