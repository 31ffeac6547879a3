#pragma once
// Runs one request of the store's review prompt over several frames and logs how it went. The
// game never learns whether the player rated it: the store does not say.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "frontend/platform/ReviewClient.h"

namespace velmora {

class RateMeCode : public engine::Component {
public:
    static constexpr const char* SHOW_LOG = "RequestRatePopup.ShowRatePopup";
    static constexpr const char* ERROR_LOG = "RequestRatePopup.RequestRateAndroid - Error requestFlowOperation :";
    static constexpr const char* NULL_LOG = "RequestRatePopup.RequestRateAndroid - Error null requestFlowOperation";
    static constexpr const char* DONE_LOG = "RequestRatePopup.RequestRateAndroid - done";

    void PerformShowRatePopup();

    // Makes the review manager of a request; unset gives the desktop one. Tests and the Android
    // build set it.
    static inline std::function<std::unique_ptr<ReviewClient>()> makeReviewManager;

private:
    static engine::Routine RequestRate();
};

}  // namespace velmora
