#include "world/RevealMap.h"

#include <algorithm>

namespace velmora {

RevealMap::RevealMap(int32_t width, int32_t height)
    : w(width > 0 ? width : 0),
      h(height > 0 ? height : 0),
      revealedCoordinates(static_cast<size_t>(w), std::vector<bool>(static_cast<size_t>(h), false)) {}

void RevealMap::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(w);
    writer.WriteInt32(h);
    // Units the column list lacks read as hidden, as IsRevealed has them.
    static const std::vector<bool> kHidden;
    for (int32_t x = 0; x < w; ++x) {
        const bool listed = static_cast<size_t>(x) < revealedCoordinates.size();
        writer.WriteFlagBytes(listed ? revealedCoordinates[static_cast<size_t>(x)] : kHidden, static_cast<size_t>(h));
    }
}

void RevealMap::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const int32_t storedW = reader.ReadInt32();
    const int32_t storedH = reader.ReadInt32();
    if (storedW < 0 || storedH < 0) throw engine::ReadError("RevealMap.Load - negative size");
    // A size that claims more flags than the file still holds is damage, not a map.
    // The record is built from both sizes even when one is 0, so each counts as at least one.
    const uint64_t flags =
        static_cast<uint64_t>(std::max(storedW, 1)) * static_cast<uint64_t>(std::max(storedH, 1));
    if (flags > reader.Remaining()) throw engine::ReadError("RevealMap.Load - size beyond the file");
    const bool asWritten = loadedSaveVer >= VERSION_MAP_EXPANSION || storedW >= PRE_EXPANSION_SIZE;
    if (asWritten) {
        *this = RevealMap(storedW, storedH);
    } else {
        // The old small maps grew to four cells: their fog keeps its corner of the bigger record.
        *this = RevealMap(PRE_EXPANSION_SIZE, PRE_EXPANSION_SIZE);
    }
    std::vector<uint8_t> column(static_cast<size_t>(storedH));
    const int32_t keptH = std::min(h, storedH);
    for (int32_t x = 0; x < storedW; ++x) {
        reader.ReadBytes(column.data(), column.size());
        if (x >= w) continue;
        // The fresh record is all hidden: only the runs of revealed units need setting, and the
        // player's sight clears whole discs, so runs are long.
        std::vector<bool>& flags = revealedCoordinates[static_cast<size_t>(x)];
        const uint8_t* const begin = column.data();
        const uint8_t* const end = begin + keptH;
        for (const uint8_t* p = begin; p != end;) {
            p = std::find_if(p, end, [](uint8_t b) { return b != 0; });
            const uint8_t* const runEnd = std::find(p, end, uint8_t{0});
            std::fill(flags.begin() + (p - begin), flags.begin() + (runEnd - begin), true);
            p = runEnd;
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
