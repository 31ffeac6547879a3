#pragma once
// The strip at the bottom of the sea-map and island scenes that shows the player's ship: fuel,
// fuel use per second and one icon per module slot with its wear. It opens two side panels that
// exclude each other, the ship's hold (with the water gauge when a water barrel is fitted) and
// the crew panel. Whether the strip and a side panel are open lives in the session, so the next
// scene (or a loaded game) shows them as they were left.
#include <cstdint>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class ExistingPartButton;
class HumanDisplayUI;
class ResourceContainerUI;
class ShipData;
class WaterDisplayUI;
class SessionPreferences;

class ShipInfoMenu : public engine::Component, public ObserverEngine::ObserverListener {
public:
    // The scene object's name: screens that must clear the bottom of the screen find it by it.
    static constexpr const char* OBJECT_NAME = "ShipInfoMenu";
    static constexpr float SLIDE_TIME = 0.25f;

    // "12.5 / 40.0".
    static std::string FuelText(const ShipData& ship);

    void Show(ShipData* ship);
    void Close();
    void Toggle();
    void SetMode(bool storageAllowed, bool crewAllowed);
    void ToggleStorage();
    void ToggleHumanDisplay();
    void Refresh();
    void RefreshModules();
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    bool isOpen() const { return isOpen_; }
    bool IsClosing() const { return closing; }
    bool StorageShown() const;
    bool CrewShown() const;

    engine::Label* fuelIndicatorExplanation = nullptr;
    engine::Label* fuelConsumptionExplanation = nullptr;
    int32_t inputHandler = -1;
    ShipData* activeShip = nullptr;
    bool canOpenStorage = true;
    bool canOpenCrew = true;
    float HIDDEN_POS_Y = -100.0f;
    engine::Button* toggleButtonImage = nullptr;
    engine::SpritePtr openMenuSprite;
    engine::SpritePtr closeMenuSprite;
    ResourceContainerUI* storage = nullptr;
    WaterDisplayUI* waterBarrel = nullptr;
    HumanDisplayUI* humanDisplay = nullptr;
    engine::Prefab slotPrefab;
    engine::Vector3 upgradeInfosScale{1.0f, 1.0f, 1.0f};
    engine::RectTransform* UpgradeInfosContainer = nullptr;
    std::vector<ExistingPartButton*> shipSlots;
    bool actionTaken = false;
    int32_t maxOpenedWindowAmount = 1;
    bool closing = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Slide(float toY, bool opening);
    void SetToggleSprite(const engine::SpritePtr& sprite);
    bool SidePanelsAllowed(bool flag) const;
    static SessionPreferences* Preferences();
    static ShipData* PlayerShip();

    bool isOpen_ = false;
    engine::Tween slide_;
};

}  // namespace velmora
