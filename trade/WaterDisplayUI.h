#pragma once
// The water gauge inside the ship's storage window, shown while the ship carries a working water
// barrel. It follows the player's ship: filled when shown, animated on each "water_added".
#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class ShipData;

class WaterDisplayUI : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr float LEVEL_HEIGHT = 72.0f;
    static constexpr float LEVEL_TIME = 0.25f;

    // Anchored y of the water level: -72 empty .. 0 full; more water than room still reads full.
    static float Level(const ShipData& ship);

    void Receive(const ObserverEngine::ObserverMessage& message) override;

    engine::RectTransform* fill = nullptr;
    engine::Label* waterStorageText = nullptr;
    // Registered on the bus: a gauge registers once, however often it is shown.
    bool connected = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowText(const ShipData& ship);

    engine::Tween levelTween_;
};

}  // namespace velmora
