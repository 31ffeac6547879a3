#pragma once
// Turns a run of std::vector<bool> flags into one byte per flag (1 when set, else 0), eight flags
// a table look-up and whole machine words of clear or set flags at a time: the fog record of the
// largest maps is ten million flags, which a flag at a time takes tens of milliseconds to expand.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PackedFlags {
public:
    // Writes flags[first, first + count) to out[0, count); the range must lie within flags.
    static void ToBytes(const std::vector<bool>& flags, size_t first, size_t count, uint8_t* out);
};

}  // namespace engine
