#pragma once
// Asks the store for the player's review once per installation: the request is remembered in
// the preferences the moment it is made, whatever the player does with the prompt.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "frontend/platform/RateMeCode.h"

namespace velmora {

class RateMeManager : public engine::Component {
public:
    static constexpr const char* PP_RATEME_REQUESTED = "RateMe_Requested";

    ~RateMeManager() override;

    static RateMeManager* Instance() { return instance; }

    bool ShouldShowRateMe();
    void ShowRatePopup();

    bool shouldShowRateMe = true;
    // The request runner; one on the manager's own object is used when none is set.
    engine::Handle<velmora::RateMeCode> RateMeCode;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline RateMeManager* instance = nullptr;
};

}  // namespace velmora
