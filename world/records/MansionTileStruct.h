#pragma once
// The player's mansion: its own store, the parts bought (each widening the store) and the pieces
// placed on each layer by the mansion designer.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/ResourceContainer.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class MansionTileStruct : public IslandTileStruct {
public:
    enum MansionLayer : int32_t {
        STRUCTURE_BASICS = 0,
        STRUCTURE_DECORATIONS = 1,
        STRUCTURE_FACADE = 2,
        FACADE_COLUMNS = 3,
        GROUND_DECOR = 4,
        LAYER_AMOUNT = 5,
    };

    static constexpr int32_t START_SLOTS = 16;
    static constexpr int32_t START_PARTS = 3;
    // The store stops growing at this many parts (40 slots).
    static constexpr int32_t MAX_GROWING_PARTS = 9;
    static constexpr int32_t VERSION_LAYERS = 12;

    using Layer = std::map<int32_t, int32_t>;

    MansionTileStruct() = default;
    MansionTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    void InitLayers();
    // One part more; up to nine parts each widens the store to 4 x parts + 4 slots.
    void LevelUp();

    ResourceContainer inventory{START_SLOTS};
    int32_t partsBought = START_PARTS;
    std::array<Layer, LAYER_AMOUNT> layerTiles{};
};

}  // namespace velmora
