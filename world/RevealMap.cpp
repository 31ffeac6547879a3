#include "world/RevealMap.h"

namespace velmora {

RevealMap::RevealMap(int32_t width, int32_t height)
    : w(width > 0 ? width : 0),
      h(height > 0 ? height : 0),
      revealedCoordinates(static_cast<size_t>(w), std::vector<bool>(static_cast<size_t>(h), false)) {}

void RevealMap::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(w);
    writer.WriteInt32(h);
    for (int32_t x = 0; x < w; ++x)
        for (int32_t y = 0; y < h; ++y) writer.WriteBool(IsRevealed(x, y));
}

void RevealMap::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const int32_t storedW = reader.ReadInt32();
    const int32_t storedH = reader.ReadInt32();
    if (storedW < 0 || storedH < 0) throw engine::ReadError("RevealMap.Load - negative size");
    // A size that claims more flags than the file still holds is damage, not a map.
    const uint64_t flags = static_cast<uint64_t>(storedW) * static_cast<uint64_t>(storedH);
    if (flags > reader.Remaining()) throw engine::ReadError("RevealMap.Load - size beyond the file");
    const bool asWritten = loadedSaveVer >= VERSION_MAP_EXPANSION || storedW >= PRE_EXPANSION_SIZE;
    if (asWritten) {
        *this = RevealMap(storedW, storedH);
    } else {
        // The old small maps grew to four cells: their fog keeps its corner of the bigger record.
        *this = RevealMap(PRE_EXPANSION_SIZE, PRE_EXPANSION_SIZE);
    }
    for (int32_t x = 0; x < storedW; ++x) {
        for (int32_t y = 0; y < storedH; ++y) {
            const bool flag = reader.ReadBool();
            if (x < w && y < h) revealedCoordinates[static_cast<size_t>(x)][static_cast<size_t>(y)] = flag;
        }
    }
}

bool RevealMap::IsRevealed(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return revealedCoordinates[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

void RevealMap::Reveal(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    revealedCoordinates[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
}

}  // namespace velmora
