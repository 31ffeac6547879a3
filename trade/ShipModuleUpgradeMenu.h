#pragma once
// Module fitting at a ship workshop: the ship's picture over a row of its module slots (and a
// close button at the end). Choosing a slot opens the workshop's list of module kinds; a module
// confirmed and paid for replaces whatever the slot held, which is lost.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ShipData.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class ShipModuleUpgradeMenu : public engine::Component {
public:
    struct ShipSpriteData {
        ShipData::SHIP_TYPE shipType = ShipData::SHIP_TYPE::STARTER;
        engine::SpritePtr sprite;
    };

    // Session flag that makes the next module free (once).
    static constexpr const char* FREE_MODULE_FLAG = "FM";
    static constexpr float MAX_SHIP_IMAGE_SIDE = 364.0f;
    static inline engine::Vector2 HiddenPos{0.0f, -1024.0f};

    // Twice the sprite's pixel size, halved (both sides) while either side is above 364.
    static engine::Vector2 ShipImageSize(engine::Vector2 spriteSize);

    void Show(ShipData* ship, const std::vector<ShipData::SHIP_ADDON>& addons);
    void Close();
    void ChooseModule(int x, int y);
    void ShowUpgradeableModules();
    void HideUpgradeableModules();
    void OnUpgradeRequest(ShipData::SHIP_ADDON addonType);
    void Refresh();

    // The "yes" of the confirmation: pays (or uses the free-module flag) and fits the module in
    // the chosen slot. Refused with a notice when unaffordable or a second unique module.
    void InstallConfirmed(ShipData::SHIP_ADDON addonType);

    bool IsModuleListShown() const;

    GamepadMultiRowMenu* slotMenu = nullptr;
    engine::Image* shipImage = nullptr;
    GamepadMultiRowMenu* moduleMenu = nullptr;
    int32_t inputHandler = -1;
    ShipData* activeShip = nullptr;
    std::vector<ShipSpriteData> shipSprites;
    engine::Prefab slotPrefab;
    engine::Prefab modulePrefab;
    std::vector<ShipData::SHIP_ADDON> availableAddons;
    bool actionTaken = false;
    int32_t currentModuleSlot = -1;
    // The dimming overlay the window slides over; the slot menu's rectangle is what slides.
    engine::GameObject* menuOverlay = nullptr;

protected:
    void Update() override;

private:
    static void Notice(const char* key);
};

}  // namespace velmora
