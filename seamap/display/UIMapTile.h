#pragma once
// One sea cell of the map. Its picture is taken from rows of variants by the cell's place, so
// neighbouring cells of one zone look different.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class UIMapTile : public engine::Component {
public:
    struct TileSpriteRow {
        std::vector<engine::SpritePtr> sprites;
    };

    void Init(int32_t tileX, int32_t tileY);
    // The variant of cell (tx, ty): row ty mod rows, column tx mod that row's length.
    static engine::SpritePtr SpriteFor(const std::vector<TileSpriteRow>& rows, int32_t tx, int32_t ty);

    std::vector<TileSpriteRow> possibleSprites;
    int32_t tx = 0;
    int32_t ty = 0;
    engine::Image* target = nullptr;
};

}  // namespace velmora
