#pragma once
// A passer-by at the bazaar stall. The stall decides whether it buys; the figure shows the
// outcome a moment later: a yes effect and the purchase callback, or the fail sound and a no
// effect, 5 units above its head.
#include <functional>

#include "engine/scene/Component.h"

namespace velmora {

class Customer : public engine::Component {
public:
    using OnPurchaseCallback = std::function<void()>;

    static constexpr float EFFECT_HEIGHT = 5.0f;

    // A purchase that shows after that many seconds, then runs the callback.
    void TriggerPurchase(float seconds, OnPurchaseCallback callback);
    // A refusal that shows after that many seconds.
    void TriggerCancel(float seconds);
    // An outcome is set and has not shown yet.
    bool IsOutcomePending() const { return outcomePending; }

    bool attemptedpurchase = false;
    float attemptTime = 0.0f;
    bool successful = false;
    OnPurchaseCallback activeCallback;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowOutcome();

    // Kept apart from attemptTime so an outcome of no time still shows (at the next frame)
    // rather than being lost with its callback.
    bool outcomePending = false;
};

}  // namespace velmora
