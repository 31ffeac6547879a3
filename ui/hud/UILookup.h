#pragma once
// The scene's table of shared interface pictures: module icons, caravan colours and sprites,
// day pictures, the coin and ticket icons, story sheets and the journal's special items.
#include <string>
#include <vector>

#include "core/ShipData.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class UILookup : public engine::Component {
public:
    struct ShipModuleSprite {
        ShipData::SHIP_ADDON addon = ShipData::SHIP_ADDON::NONE;
        engine::SpritePtr sprite;
    };
    struct SpecialItemSprite {
        std::string spriteFlag;
        engine::SpritePtr sprite;
    };

    // The lookup of the loaded scene, or nullptr.
    static UILookup* instance;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The first matching entry's sprite; nullptr when nothing matches.
    engine::SpritePtr GetModuleIcon(ShipData::SHIP_ADDON addon) const;
    engine::SpritePtr GetSpecialItemSprite(const std::string& spriteFlag) const;

    std::vector<ShipModuleSprite> moduleSprites;
    std::vector<engine::Color> caravanColors;
    std::vector<engine::SpritePtr> caravanSprites;
    std::vector<engine::SpritePtr> daySprites;
    engine::SpritePtr customMouseCursor;
    engine::SpritePtr goldCoinResource;
    engine::SpritePtr ticketResource;
    engine::Prefab glowTemplate;
    engine::SpritePtr sheetSpriteGiants;
    engine::SpritePtr sheetSpriteStatues3;
    engine::SpritePtr sheetSpriteFourthStatue;
    engine::SpritePtr sheetBotanical;
    std::vector<SpecialItemSprite> mainGoalItems;
};

}  // namespace velmora
