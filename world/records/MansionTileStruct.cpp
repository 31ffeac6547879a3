/*
 * Grows the mansion's store with its parts and keeps the designer's layers in the save. Each layer
 * is written as a count followed by key and value pairs.
 */
#include "world/records/MansionTileStruct.h"

namespace velmora {

void MansionTileStruct::InitLayers() {
    for (Layer& layer : layerTiles) layer.clear();
}

void MansionTileStruct::LevelUp() {
    partsBought += 1;
    // Part 4 widens the store to 20 slots and part 9 to 40; later parts are counted but leave the
    // size alone.
    if (partsBought <= MAX_GROWING_PARTS) inventory.Expand(4 * partsBought + 4);
}

void MansionTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    inventory = ResourceContainer(reader, saveVer);
    partsBought = reader.ReadInt32();
    // Cleared before the version check, so an old save can't leave pieces from an earlier state.
    InitLayers();
    if (saveVer < VERSION_LAYERS) return;
    for (Layer& layer : layerTiles) {
        // Each entry takes 8 bytes, two 32-bit numbers.
        const int32_t count = reader.ReadCount(8);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t key = reader.ReadInt32();
            const int32_t value = reader.ReadInt32();
            // A 0 is an empty place; the designer never needs it stored.
            if (value != 0) layer[key] = value;
        }
    }
}

void MansionTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    inventory.Save(writer);
    writer.WriteInt32(partsBought);
    // The number of layers isn't saved, so changing LAYER_AMOUNT changes the format.
    for (const Layer& layer : layerTiles) {
        writer.WriteInt32(static_cast<int32_t>(layer.size()));
        for (const auto& [key, value] : layer) {
            writer.WriteInt32(key);
            writer.WriteInt32(value);
        }
    }
}

}  // namespace velmora
