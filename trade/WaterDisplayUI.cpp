/*
 * Shows the player ship's stored water as a number and as a fill that slides vertically. Enabling
 * the gauge joins the message bus and sets both at once; later water messages update the number
 * directly and tween the fill to its new height.
 */
#include "trade/WaterDisplayUI.h"

#include <algorithm>
#include <string>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

ShipData* PlayerShip() {
    GameSession* session = ActiveSession::Get();
    return session ? session->getPlayerShip() : nullptr;
}

}  // namespace

float WaterDisplayUI::Level(const ShipData& ship) {
    const int32_t capacity = ship.getMaxWaterStored();
    // A ship without a hold has no room for water: the gauge reads empty rather than dividing by 0.
    const float ratio = capacity > 0 ? std::min(static_cast<float>(ship.waterStored) / static_cast<float>(capacity), 1.0f)
                                     : 0.0f;
    // The fill is shifted down by the missing share: 25 of 100 gives 0.25 * 72 - 72 = -54.
    return ratio * LEVEL_HEIGHT - LEVEL_HEIGHT;
}

void WaterDisplayUI::ShowText(const ShipData& ship) {
    if (!waterStorageText) return;
    waterStorageText->GetGameObject()->SetActive(true);
    waterStorageText->SetText(std::to_string(ship.waterStored));
}

void WaterDisplayUI::OnEnable() {
    // The flag is set only once a bus was found, so without one the next enable tries again.
    if (!connected) {
        if (ObserverEngine* bus = ObserverEngine::instance()) {
            bus->AddListener(ShipData::FUEL_CHANNEL, this);
            connected = true;
        }
    }
    ShipData* ship = PlayerShip();
    if (!ship) return;
    ShowText(*ship);
    if (fill) {
        const engine::Vector2 at = fill->AnchoredPosition();
        fill->SetAnchoredPosition({at.x, Level(*ship)});
    }
}

void WaterDisplayUI::OnDisable() {
    if (waterStorageText) waterStorageText->GetGameObject()->SetActive(false);
}

void WaterDisplayUI::Receive(const ObserverEngine::ObserverMessage& message) {
    // Hiding does not leave the bus, so messages that arrive while hidden are dropped here; the
    // next enable reads the current level anyway.
    if (message.key != ShipData::WATER_CHANGED_KEY || !IsActiveAndEnabled()) return;
    ShipData* ship = PlayerShip();
    if (!ship) return;
    ShowText(*ship);
    if (!fill) return;
    // The running tween is ended first, so that two never drive the same position.
    levelTween_.Complete(false);
    levelTween_ = engine::UiTween::AnchorPosY(*fill, Level(*ship), LEVEL_TIME);
    levelTween_.SetLifetime(GetGameObject()->Lifetime());
}

void WaterDisplayUI::OnDestroy() { levelTween_.Kill(false); }

}  // namespace velmora
