/*
 * Chooses a sea cell's sprite purely from its coordinates, so a cell gets the same picture each
 * time.
 */
#include "seamap/display/UIMapTile.h"

#include "engine/ui/Image.h"

namespace velmora {

engine::SpritePtr UIMapTile::SpriteFor(const std::vector<TileSpriteRow>& rows, int32_t tileX, int32_t tileY) {
    // Negative coordinates must stop here, as the casts below would turn them into huge indices.
    if (rows.empty() || tileX < 0 || tileY < 0) return nullptr;
    const TileSpriteRow& row = rows[static_cast<size_t>(tileY) % rows.size()];
    if (row.sprites.empty()) return nullptr;
    return row.sprites[static_cast<size_t>(tileX) % row.sprites.size()];
}

void UIMapTile::Init(int32_t tileX, int32_t tileY) {
    tx = tileX;
    ty = tileY;
    if (target) target->SetSprite(SpriteFor(possibleSprites, tileX, tileY));
}

}  // namespace velmora
