#pragma once
// The list of ship pictures from scene data. Sprites are names here; the renderer supplies the
// check that one can be loaded.
#include <functional>
#include <string>
#include <vector>

#include "core/SpriteLookup.h"

namespace velmora {

class ShipLoader {
public:
    struct ShipStruct {
        std::string shipName;
        std::string shipSpritePath;  // below "ships/"
        std::string shipSprite;      // the loaded sprite's name; empty when it failed to load
    };

    using SpriteLoader = SpriteLookup::Loader;
    static constexpr const char* SPRITE_FOLDER = "ships/";

    // Loads every sprite; a picture that cannot be loaded is logged and left empty.
    explicit ShipLoader(std::vector<ShipStruct> ships, const SpriteLoader& spriteLoader = {});

    std::vector<ShipStruct> defaultShips;
    // Kept for the scene data's sake; nothing fills it.
    std::vector<std::string> possibleResources;
};

}  // namespace velmora
