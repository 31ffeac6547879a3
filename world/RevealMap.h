#pragma once
// The fog record of a map: one flag per fog pixel, set where the player has seen the sea. The fog
// display picks the resolution and fills it; the map only keeps and saves it.
#include <cstdint>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class RevealMap {
public:
    // The flag count of the oldest maps' fog: four cells of 198 pixels.
    static constexpr int32_t PRE_EXPANSION_SIZE = 792;
    // Files from this version on store their fog as written.
    static constexpr int32_t VERSION_MAP_EXPANSION = 9;

    RevealMap() = default;
    RevealMap(int32_t width, int32_t height);

    void Save(engine::BinaryWriter& writer) const;
    void Load(engine::BinaryReader& reader, int32_t loadedSaveVer);

    bool IsRevealed(int32_t x, int32_t y) const;
    void Reveal(int32_t x, int32_t y);

    int32_t w = 0;
    int32_t h = 0;
    // [x][y], x outer.
    std::vector<std::vector<bool>> revealedCoordinates;
};

}  // namespace velmora
