/*
 * Keeps the fuel number, the gauge and the week picture in step with the game. Awake subscribes to
 * the fuel and timer channels, Start reads the present state once from the session, and Receive
 * applies each later change.
 */
#include "ui/hud/FuelInfoDisplay.h"

#include <cmath>
#include <string>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/ShipData.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "world/ActiveSession.h"

namespace velmora {

void FuelInfoDisplay::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        bus->AddListener(ShipData::FUEL_CHANNEL, this);
        bus->AddListener(InGameTimer::TIMER_CHANNEL, this);
    }
}

// Messages report changes only, so the first values are read here. Without a ship the week is
// still shown.
void FuelInfoDisplay::Start() {
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    if (const ShipData* ship = session->getPlayerShip()) {
        if (displayText) displayText->SetText(std::to_string(static_cast<int>(ship->currentFuel)));
        if (fillImage) fillImage->SetFillAmount(ship->maxFuel > 0.f ? ship->currentFuel / ship->maxFuel : 0.f);
    }
    ShowWeek(session->timer.week);
}

void FuelInfoDisplay::ShowWeek(int week) {
    if (!weekImage || weekImages.empty()) return;
    const int count = static_cast<int>(weekImages.size());
    // The double modulo keeps the index in range for negative weeks too: with 4 pictures, week 5
    // gives 1 and week -1 gives 3.
    weekImage->SetSprite(weekImages[static_cast<size_t>(((week % count) + count) % count)]);
}

void FuelInfoDisplay::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key == InGameTimer::NEW_WEEK_MESSAGE) {
        ShowWeek(message.Get<int32_t>(InGameTimer::TIME_VALUE_KEY));
        return;
    }
    if (message.key != ShipData::FUEL_MESSAGE_KEY) return;
    const float fill = message.Get<float>(ShipData::FUEL_PERCENTAGE_KEY);
    const float total = message.Get<float>(ShipData::FUEL_NEW_TOTAL_VALUE_KEY);
    const bool instant = message.Get<bool>(ShipData::FUEL_INSTANT_INDICATOR_REFILL);
    if (displayText) displayText->SetText(std::to_string(static_cast<int64_t>(std::nearbyint(total))));
    if (!fillImage) return;
    // Only a rise that is not instant is animated. Killing the earlier tween means that a second
    // refill restarts the delay and aims at the newest fill.
    if (fillImage->FillAmount() < fill && !instant) {
        engine::TweenManager::Kill(fillImage);
        engine::UiTween::FillAmount(*fillImage, fill, FUEL_FILL_TIME).SetDelay(FUEL_FILL_DELAY);
        return;
    }
    if (fillImage->FillAmount() < fill) {
        // An instant rise finishes any running tween first, so that it cannot overwrite the value
        // set below.
        engine::TweenManager::Complete(fillImage);
    } else {
        // A drop must not be undone by a rise still waiting to play.
        engine::TweenManager::Kill(fillImage);
    }
    fillImage->SetFillAmount(fill);
}

}  // namespace velmora
