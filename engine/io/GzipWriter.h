#pragma once
// Compresses a stream into one gzip member as it is written, a chunk at a time, so neither the
// whole stream nor an output buffer of its size is ever held. The level picks the compressor:
// libdeflate where it is the faster at that level on save-like data (0 and 4 to 7, the default
// among them), zlib elsewhere. Either way the result is one standard member that zlib and
// gzip -d read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/io/Gzip.h"

namespace engine {

class GzipWriter {
public:
    // Bytes compressed at a time; chunks after the first lose only the matches that would
    // reach back into the chunk before, which costs a few hundred bytes on a 30 MB save.
    static constexpr size_t kChunkBytes = size_t{1} << 20;

    explicit GzipWriter(int level = Gzip::kDefaultLevel);
    ~GzipWriter();
    GzipWriter(const GzipWriter&) = delete;
    GzipWriter& operator=(const GzipWriter&) = delete;

    void Write(std::span<const uint8_t> bytes);
    // Room to write into directly, at least one byte and at most the rest of the current chunk;
    // Advance says how much of it was filled.
    std::span<uint8_t> Space();
    void Advance(size_t count);
    // The whole member, or the first failure. The writer is spent afterwards.
    Gzip::Result Finish();

    // The compressor behind the writer (zlib or libdeflate), defined with it.
    class Engine;

private:
    void CompressChunk(bool last);

    std::unique_ptr<Engine> engine_;
    std::vector<uint8_t> chunk_;
    size_t filled_ = 0;
    uint32_t crc_ = 0;
    uint64_t total_ = 0;
    Gzip::Result out_;
};

}  // namespace engine
