#pragma once
// One piece of the mansion catalogue as the designer draws and prices it.
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceCostHint.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class MansionTileImage {
public:
    using CostRecord = ResourceCostHint::ResourceCostRecord;

    MansionTileImage() = default;
    MansionTileImage(engine::SpritePtr sprite, std::vector<CostRecord> pieceCosts, std::string pieceName,
                     engine::Prefab prefab, bool startsNewLine, std::string group)
        : tileSprite(std::move(sprite)),
          costs(std::move(pieceCosts)),
          name(std::move(pieceName)),
          alternativePrefab(prefab),
          hasPrefab(prefab.IsValid()),
          newLine(startsNewLine),
          subGroupIndex(std::move(group)) {}

    // Its pixel size decides the cells the piece covers.
    engine::SpritePtr tileSprite;
    // Price of one placed piece.
    std::vector<CostRecord> costs;
    std::string name;
    // Drawn by this template instead of the plain sprite object when hasPrefab is set.
    engine::Prefab alternativePrefab;
    bool hasPrefab = false;
    // The planner window starts a new row after this piece.
    bool newLine = false;
    // Group key (a text key) the planner lists the piece under.
    std::string subGroupIndex;
};

}  // namespace velmora
