/*
 * Both lookups scan their vector from the front, so entries need no order. The static pointer is
 * null until a lookup's Awake sets it.
 */
#include "ui/hud/UILookup.h"

namespace velmora {

UILookup* UILookup::instance = nullptr;

engine::SpritePtr UILookup::GetModuleIcon(ShipData::SHIP_ADDON addon) const {
    for (const auto& entry : moduleSprites)
        if (entry.addon == addon) return entry.sprite;
    return nullptr;
}

engine::SpritePtr UILookup::GetSpecialItemSprite(const std::string& spriteFlag) const {
    for (const auto& entry : mainGoalItems)
        if (entry.spriteFlag == spriteFlag) return entry.sprite;
    return nullptr;
}

}  // namespace velmora
