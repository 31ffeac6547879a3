#include "engine/io/Gzip.h"

#include "engine/io/GzipWriter.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// The fixed part of a member's header, and its trailer: CRC-32, then the length mod 2^32.
constexpr size_t kFixedHeaderSize = 10;
constexpr size_t kTrailerSize = 8;
// Header flags (RFC 1952); the three high bits are reserved and must be clear.
constexpr uint8_t kFlagHeaderCrc = 0x02;
constexpr uint8_t kFlagExtra = 0x04;
constexpr uint8_t kFlagName = 0x08;
constexpr uint8_t kFlagComment = 0x10;
constexpr uint8_t kFlagsReserved = 0xe0;
// The first output buffer of a decompression, as a multiple of the input, and how much each
// later try may grow once the one before it was filled.
constexpr size_t kFirstGuessRatio = 4;
constexpr size_t kSmallestGuess = 4096;
constexpr size_t kGrowth = 4;

Gzip::Result Failure(std::string text) {
    Gzip::Result r;
    r.error = std::move(text);
    return r;
}

uint32_t ReadLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

size_t MultiplyClamped(size_t value, size_t factor) {
    return value > SIZE_MAX / factor ? SIZE_MAX : value * factor;
}

// The byte where the deflate data starts, or 0 with the reason when the header is not a whole,
// valid gzip header.
size_t HeaderSize(std::span<const uint8_t> member, std::string& error) {
    auto fail = [&](const char* text) {
        error = text;
        return size_t{0};
    };
    if (member.empty()) return fail("gzip: empty input");
    if (member.size() < 2 || member[0] != 0x1f || member[1] != 0x8b) return fail("gzip: not a gzip file");
    if (member.size() < kFixedHeaderSize) return fail("gzip: truncated header");
    if (member[2] != Z_DEFLATED) return fail("gzip: unknown compression method");
    const uint8_t flags = member[3];
    if (flags & kFlagsReserved) return fail("gzip: unknown header flags set");
    size_t pos = kFixedHeaderSize;
    if (flags & kFlagExtra) {
        if (member.size() - pos < 2) return fail("gzip: truncated header");
        const size_t extra = static_cast<size_t>(member[pos]) | static_cast<size_t>(member[pos + 1]) << 8;
        pos += 2;
        if (member.size() - pos < extra) return fail("gzip: truncated header");
        pos += extra;
    }
    for (const uint8_t text : {kFlagName, kFlagComment}) {
        if (!(flags & text)) continue;
        const auto end = std::find(member.begin() + static_cast<std::ptrdiff_t>(pos), member.end(), uint8_t{0});
        if (end == member.end()) return fail("gzip: truncated header");
        pos = static_cast<size_t>(end - member.begin()) + 1;
    }
    if (flags & kFlagHeaderCrc) {
        if (member.size() - pos < 2) return fail("gzip: truncated header");
        const uint32_t crc = libdeflate_crc32(0, member.data(), pos) & 0xffffu;
        if (crc != (static_cast<uint32_t>(member[pos]) | static_cast<uint32_t>(member[pos + 1]) << 8)) {
            return fail("gzip: header crc mismatch");
        }
        pos += 2;
    }
    return pos;
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
class Decompressor : public std::unique_ptr<libdeflate_decompressor, FreeDecompressor> {
public:
    Decompressor() : unique_ptr(libdeflate_alloc_decompressor()) {}
};

}  // namespace

Gzip::Result Gzip::Compress(std::span<const uint8_t> data, int level) {
    GzipWriter writer(level);
    writer.Write(data);
    return writer.Finish();
}

Gzip::Result Gzip::Decompress(std::span<const uint8_t> member, size_t maxOutputBytes) {
    std::string headerError;
    const size_t dataStart = HeaderSize(member, headerError);
    if (dataStart == 0) return Failure(headerError);
    if (member.size() - dataStart < kTrailerSize) return Failure("gzip: truncated data");
    const std::span<const uint8_t> deflated = member.subspan(dataStart);

    // One byte past the limit tells "exactly at the limit" from "larger".
    const size_t probe = maxOutputBytes == SIZE_MAX ? SIZE_MAX : maxOutputBytes + 1;
    const uint8_t* t = member.data() + member.size() - 4;
    const size_t claimed = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 |
                           static_cast<size_t>(t[2]) << 16 | static_cast<size_t>(t[3]) << 24;
    // The trailer's size field cannot be trusted before the data proves it: start from a small
    // multiple of the input and grow by a few times only once a try has filled its buffer. A true
    // claim within reach is taken exactly, so a real save ends in a buffer of its own size.
    const size_t first = std::max(MultiplyClamped(member.size(), kFirstGuessRatio), kSmallestGuess);
    auto withinReach = [&](size_t low, size_t high) { return claimed >= low && claimed < high ? claimed + 1 : high; };
    size_t capacity = std::min(probe, withinReach(0, first));

    Decompressor decompressor;
    if (!decompressor) return Failure("gzip: cannot start decompressor");
    Result out;
    for (;;) {
        // Freed before the next try, so two buffers are never held at once.
        std::vector<uint8_t>().swap(out.bytes);
        out.bytes.resize(capacity);
        size_t consumed = 0;
        size_t produced = 0;
        const libdeflate_result rc = libdeflate_deflate_decompress_ex(
            decompressor.get(), deflated.data(), deflated.size(), out.bytes.data(), capacity, &consumed, &produced);
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE || (rc == LIBDEFLATE_SUCCESS && produced > maxOutputBytes)) {
            if (capacity >= probe) {
                return Failure("gzip: data larger than " + std::to_string(maxOutputBytes) + " bytes");
            }
            const size_t grown = std::max(MultiplyClamped(capacity, kGrowth), first);
            capacity = std::min(probe, withinReach(capacity, grown));
            continue;
        }
        if (rc != LIBDEFLATE_SUCCESS) return Failure("gzip: corrupt or truncated data");
        const size_t left = deflated.size() - consumed;
        if (left < kTrailerSize) return Failure("gzip: truncated data");
        if (left > kTrailerSize) {
            return Failure("gzip: " + std::to_string(left - kTrailerSize) + " unexpected bytes after the data");
        }
        const uint8_t* trailer = deflated.data() + consumed;
        const uint32_t crc = ReadLE32(trailer);
        const uint32_t size = ReadLE32(trailer + 4);
        if (libdeflate_crc32(0, out.bytes.data(), produced) != crc) return Failure("gzip: incorrect data check");
        if (static_cast<uint32_t>(produced) != size) return Failure("gzip: incorrect length check");
        out.bytes.resize(produced);
        // A claim that lied low can leave a buffer a few times too big; do not hand that on.
        if (out.bytes.capacity() / 2 > produced) out.bytes.shrink_to_fit();
        return out;
    }
}

}  // namespace engine
