#pragma once
// Whole-member gzip (RFC 1952): compression through GzipWriter, decompression over libdeflate. The save
// file is exactly one member, so decompression is strict: a bad header, a truncated member, a bad
// CRC or length, or any byte after the member is an error. Decompression checks the header before
// it allocates anything, starts from a buffer a few times the input and grows only as far as the
// data proves, never past the caller's limit: a damaged or hostile file costs a few times its own
// size beyond what it really inflates to, and a small file that inflates to gigabytes fails
// cleanly instead of exhausting memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Gzip {
public:
    // zlib's levels: 0 stores, 1 is fastest, 9 is smallest; -1 is zlib's own balanced choice.
    static constexpr int kDefaultLevel = -1;
    static constexpr int kBestLevel = 9;

    struct Result {
        std::vector<uint8_t> bytes;
        std::string error;  // empty on success
        bool Ok() const { return error.empty(); }
    };

    static Result Compress(std::span<const uint8_t> data, int level = kDefaultLevel);
    static Result Decompress(std::span<const uint8_t> member, size_t maxOutputBytes);
};

}  // namespace engine
