/*
 * Resolves each picture's path to a sprite name once, at construction, writing into the list it
 * has taken over.
 */
#include "core/ShipLoader.h"

#include "core/SpriteLookup.h"

namespace velmora {

ShipLoader::ShipLoader(std::vector<ShipStruct> ships, const SpriteLoader& spriteLoader) : defaultShips(std::move(ships)) {
    for (ShipStruct& ship : defaultShips) {
        ship.shipSprite = SpriteLookup::Resolve(SPRITE_FOLDER, ship.shipSpritePath, spriteLoader, "Failed to load ship:");
    }
}

}  // namespace velmora
