#pragma once
// Joins whole raw deflate streams (RFC 1951) into one. libdeflate compresses only whole buffers,
// each ending in a block marked final; to compress a big stream a chunk at a time into a single
// gzip member, every chunk but the last must end unmarked and on a byte boundary so the next
// chunk's blocks can follow it. Finding the final block's mark needs a walk over every block
// header and code of the chunk, which costs time in proportion to the compressed size only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DeflateSplice {
public:
    // Turns the whole deflate stream in bytes[begin, end) into one that continues: its final mark
    // cleared, then an empty stored block that ends it on a byte boundary. False (bytes as they
    // were) when the data is not one whole, valid deflate stream.
    static bool MakeContinuable(std::vector<uint8_t>& bytes, size_t begin);
    // The empty final block that closes a stream of continuable pieces.
    static constexpr uint8_t kEmptyFinalBlock[2] = {0x03, 0x00};
};

}  // namespace engine
