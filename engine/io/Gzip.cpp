#include "engine/io/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// zlib counts in uInt; feed larger buffers in slices of this size.
constexpr size_t kSlice = static_cast<size_t>(UINT_MAX / 2);
// Window bits 15 plus 16 selects the gzip wrapper only (no raw deflate, no zlib header).
constexpr int kGzipWindowBits = 15 + 16;
// A gzip member holds at least a 10-byte header, an empty deflate block and the 8-byte trailer.
constexpr size_t kMinimumMember = 20;
// Deflate never expands by more than about this factor.
constexpr size_t kMaxDeflateRatio = 1032;

Gzip::Result Failure(std::string text) {
    Gzip::Result r;
    r.error = std::move(text);
    return r;
}

std::string ZlibText(const z_stream& zs, const char* fallback) {
    return zs.msg ? std::string(zs.msg) : std::string(fallback);
}

}  // namespace

Gzip::Result Gzip::Compress(std::span<const uint8_t> data, int level) {
    if (level < -1 || level > 9) return Failure("gzip: compression level out of range");
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return Failure("gzip: cannot start compressor");
    }
    Result out;
    size_t inPos = 0;
    size_t outPos = 0;
    // deflateBound assumes one call; slices only matter past 2 GB, where growth below takes over.
    out.bytes.resize(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), kSlice))) + 64);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (outPos == out.bytes.size()) out.bytes.resize(out.bytes.size() * 2);
        const size_t inChunk = std::min(data.size() - inPos, kSlice);
        const size_t outChunk = std::min(out.bytes.size() - outPos, kSlice);
        zs.next_in = const_cast<Bytef*>(data.data() + inPos);
        zs.avail_in = static_cast<uInt>(inChunk);
        zs.next_out = out.bytes.data() + outPos;
        zs.avail_out = static_cast<uInt>(outChunk);
        const bool last = inPos + inChunk == data.size();
        rc = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
        inPos += inChunk - zs.avail_in;
        outPos += outChunk - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            std::string text = ZlibText(zs, "compression failed");
            deflateEnd(&zs);
            return Failure("gzip: " + text);
        }
    }
    deflateEnd(&zs);
    out.bytes.resize(outPos);
    return out;
}

Gzip::Result Gzip::Decompress(std::span<const uint8_t> member, size_t maxOutputBytes) {
    if (member.empty()) return Failure("gzip: empty input");
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return Failure("gzip: cannot start decompressor");
    Result out;
    size_t inPos = 0;
    size_t outPos = 0;
    // Start small and double, never past the limit: the trailer's size field cannot be trusted.
    // It still makes a good first guess once held to what deflate can make of this many bytes, so
    // a whole save inflates into one buffer; one spare byte lets the member end in the same call.
    size_t first = std::max<size_t>(member.size() * 4, 4096);
    if (member.size() >= kMinimumMember) {
        const uint8_t* t = member.data() + member.size() - 4;
        const size_t claimed = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 |
                               static_cast<size_t>(t[2]) << 16 | static_cast<size_t>(t[3]) << 24;
        first = std::max(first, std::min(claimed + 1, member.size() * kMaxDeflateRatio));
    }
    out.bytes.resize(std::min(maxOutputBytes, first));
    uint8_t probe = 0;
    for (;;) {
        if (outPos == out.bytes.size() && out.bytes.size() < maxOutputBytes) {
            out.bytes.resize(std::min(maxOutputBytes, std::max<size_t>(out.bytes.size() * 2, 4096)));
        }
        // At the limit, inflate into one spare byte: any output there means the data is too big.
        const bool atLimit = outPos == out.bytes.size();
        const size_t inChunk = std::min(member.size() - inPos, kSlice);
        const size_t outChunk = atLimit ? 1 : std::min(out.bytes.size() - outPos, kSlice);
        zs.next_in = const_cast<Bytef*>(member.data() + inPos);
        zs.avail_in = static_cast<uInt>(inChunk);
        zs.next_out = atLimit ? &probe : out.bytes.data() + outPos;
        zs.avail_out = static_cast<uInt>(outChunk);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t consumed = inChunk - zs.avail_in;
        const size_t produced = outChunk - zs.avail_out;
        inPos += consumed;
        if (atLimit && produced > 0) {
            inflateEnd(&zs);
            return Failure("gzip: data larger than " + std::to_string(maxOutputBytes) + " bytes");
        }
        if (!atLimit) outPos += produced;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
            std::string text = ZlibText(zs, "corrupt data");
            inflateEnd(&zs);
            return Failure("gzip: " + text);
        }
        if (inPos == member.size() && consumed == 0 && produced == 0) {
            inflateEnd(&zs);
            return Failure("gzip: truncated data");
        }
    }
    inflateEnd(&zs);
    if (inPos != member.size()) {
        return Failure("gzip: " + std::to_string(member.size() - inPos) + " unexpected bytes after the data");
    }
    out.bytes.resize(outPos);
    return out;
}

}  // namespace engine
