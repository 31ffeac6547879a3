#include "core/ShipLoader.h"

#include "engine/platform/Log.h"

namespace velmora {

ShipLoader::ShipLoader(std::vector<ShipStruct> ships, const SpriteLoader& spriteLoader) : defaultShips(std::move(ships)) {
    for (ShipStruct& ship : defaultShips) {
        const std::string sprite = SPRITE_FOLDER + ship.shipSpritePath;
        if (!spriteLoader || spriteLoader(sprite)) {
            ship.shipSprite = sprite;
        } else {
            ship.shipSprite.clear();
            engine::Log::Info("Failed to load ship:" + ship.shipSpritePath);
        }
    }
}

}  // namespace velmora
