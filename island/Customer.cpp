/*
 * Holds one purchase or refusal at a time and counts its delay down frame by frame, then shows the
 * outcome once. The trigger methods only store the outcome; Update decides when it is due and
 * ShowOutcome plays it.
 */
#include "island/Customer.h"

#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "island/FigureSounds.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

void Customer::OnEnable() {
    // Taken (again) from the pool: a fresh passer-by that nobody has offered anything yet.
    attemptedpurchase = false;
    outcomePending = false;
    activeCallback = nullptr;
}

// A new trigger replaces an outcome that has not shown yet, and the earlier callback then never
// runs.
void Customer::TriggerPurchase(float seconds, OnPurchaseCallback callback) {
    attemptedpurchase = true;
    attemptTime = seconds;
    successful = true;
    activeCallback = std::move(callback);
    outcomePending = true;
}

void Customer::TriggerCancel(float seconds) {
    attemptedpurchase = true;
    attemptTime = seconds;
    successful = false;
    activeCallback = nullptr;
    outcomePending = true;
}

void Customer::Update() {
    if (!attemptedpurchase || !outcomePending) return;
    attemptTime -= engine::Time::DeltaTime();
    if (attemptTime > 0.0f) return;
    attemptTime = 0.0f;
    // Cleared before the outcome shows, so a callback that triggers a new purchase keeps its new
    // pending state.
    outcomePending = false;
    ShowOutcome();
}

void Customer::ShowOutcome() {
    const engine::Vector3 above = GetTransform()->Position() + engine::Vector3(0.0f, EFFECT_HEIGHT, 0.0f);
    EffectDirector* director = EffectDirector::activeDirector;
    if (successful) {
        if (director && director->yesEffect.IsValid()) VelmoraPoolManager::Create(director->yesEffect, above, 0.0f);
        // Moved out and cleared before the call, so the callback can store a new one without
        // destroying itself while it runs. It runs even when there is no effect to show.
        OnPurchaseCallback callback = std::move(activeCallback);
        activeCallback = nullptr;
        if (callback) callback();
        return;
    }
    FigureSounds::PlayFail();
    if (director && director->noEffect.IsValid()) VelmoraPoolManager::Create(director->noEffect, above, 0.0f);
}

}  // namespace velmora
