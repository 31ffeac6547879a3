/*
 * Builds one gzip member step by step: the constructor puts down the header, Space and Advance
 * fill a chunk and keep the running CRC and length, a full chunk is compressed onto the output,
 * and Finish compresses the rest and adds the trailer. Write is a copying loop over Space and
 * Advance. Two engines sit behind one interface: the libdeflate one makes a whole stream of each
 * chunk and has it spliced, the zlib one keeps a single stream open across chunks. The first error
 * is kept in out_, and from then on input is dropped until Finish hands the error back.
 */
#include "engine/io/GzipWriter.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/io/DeflateSplice.h"

namespace engine {
namespace {

// Magic, deflate, no flags, no time, no extra flags, made on Unix: what zlib writes.
constexpr uint8_t kHeader[10] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};
constexpr int kZlibDefaultLevel = 6;

// Expects a resolved level: -1 must be replaced by the default first, or it would fall to zlib.
bool LibdeflateIsFaster(int level) { return level == 0 || (level >= 4 && level <= 7); }

void AppendLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

// Raw deflate of one chunk at a time, appended to the member.
class GzipWriter::Engine {
public:
    virtual ~Engine() = default;
    virtual bool Ready() const = 0;
    // Appends to out, which already holds the header and earlier chunks. Chunks must come in
    // order, with last set for the final call only, even if that chunk is empty.
    virtual bool Compress(const uint8_t* data, size_t size, bool last, std::vector<uint8_t>& out) = 0;
};

namespace {

class LibdeflateEngine : public GzipWriter::Engine {
public:
    explicit LibdeflateEngine(int level) : compressor_(libdeflate_alloc_compressor(level)) {}
    ~LibdeflateEngine() override { libdeflate_free_compressor(compressor_); }
    bool Ready() const override { return compressor_ != nullptr; }
    bool Compress(const uint8_t* data, size_t size, bool last, std::vector<uint8_t>& out) override {
        const size_t bound = libdeflate_deflate_compress_bound(compressor_, size);
        // The scratch buffer only grows and is used again for later chunks. Given the bound for
        // this size, the compressor has room for any input.
        if (scratch_.size() < bound) scratch_.resize(bound);
        const size_t packed = libdeflate_deflate_compress(compressor_, data, size, scratch_.data(), scratch_.size());
        if (packed == 0) return false;
        const size_t at = out.size();
        out.insert(out.end(), scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(packed));
        // The last chunk keeps its final mark, which ends the member's deflate data.
        return last || DeflateSplice::MakeContinuable(out, at);
    }

private:
    libdeflate_compressor* compressor_;
    std::vector<uint8_t> scratch_;
};

class ZlibEngine : public GzipWriter::Engine {
public:
    explicit ZlibEngine(int level) {
        // Negative window bits: raw deflate, the header and trailer are the writer's.
        ready_ = deflateInit2(&zs_, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~ZlibEngine() override {
        if (ready_) deflateEnd(&zs_);
    }
    bool Ready() const override { return ready_; }
    bool Compress(const uint8_t* data, size_t size, bool last, std::vector<uint8_t>& out) override {
        uint8_t buffer[1 << 16];
        zs_.next_in = const_cast<Bytef*>(data);
        // The writer passes at most kChunkBytes, so the size fits in uInt.
        zs_.avail_in = static_cast<uInt>(size);
        // Without a flush zlib may hold back output until a later call, so a chunk can add few
        // bytes or none to out; Z_FINISH brings out the rest.
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            zs_.next_out = buffer;
            zs_.avail_out = sizeof buffer;
            const int rc = deflate(&zs_, flush);
            if (rc == Z_STREAM_ERROR) return false;
            out.insert(out.end(), buffer, buffer + (sizeof buffer - zs_.avail_out));
            // A full buffer may mean that more output is waiting, so the loop goes round again
            // even when the input is used up. If nothing was waiting, that extra call reports
            // Z_BUF_ERROR, which is harmless here, and leaves the buffer empty, which ends the
            // loop.
            if (last ? rc == Z_STREAM_END : zs_.avail_in == 0 && zs_.avail_out != 0) return true;
        }
    }

private:
    z_stream zs_{};
    bool ready_ = false;
};

}  // namespace

GzipWriter::GzipWriter(int level) {
    // This exit leaves engine_ null. It is not touched later, because chunks are compressed only
    // while out_ holds no error.
    if (level < -1 || level > 9) {
        out_.error = "gzip: compression level out of range";
        return;
    }
    const int chosen = level == Gzip::kDefaultLevel ? kZlibDefaultLevel : level;
    if (LibdeflateIsFaster(chosen)) {
        engine_ = std::make_unique<LibdeflateEngine>(chosen);
    } else {
        engine_ = std::make_unique<ZlibEngine>(chosen);
    }
    if (!engine_->Ready()) {
        out_.error = "gzip: cannot start compressor";
        return;
    }
    out_.bytes.assign(std::begin(kHeader), std::end(kHeader));
}

GzipWriter::~GzipWriter() = default;

void GzipWriter::Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty() && out_.Ok()) {
        const std::span<uint8_t> room = Space();
        const size_t n = std::min(room.size(), bytes.size());
        std::memcpy(room.data(), bytes.data(), n);
        Advance(n);
        bytes = bytes.subspan(n);
    }
}

// May resize or empty the chunk, so a span from an earlier call must not be used after this one.
std::span<uint8_t> GzipWriter::Space() {
    // Keep taking bytes after a failure, so writers need not check; Finish reports it.
    if (!out_.Ok()) filled_ = 0;
    if (filled_ == chunk_.size()) {
        // The chunk grows to its full size first, so a small member costs little memory.
        if (chunk_.size() < kChunkBytes) {
            // Goes 4096, 8192, 16384 and so on up to kChunkBytes; resize keeps the bytes already
            // filled.
            chunk_.resize(std::min(kChunkBytes, std::max<size_t>(4096, chunk_.size() * 2)));
        } else {
            CompressChunk(false);
        }
    }
    return std::span<uint8_t>(chunk_).subspan(filled_);
}

// Count must not exceed the span Space returned. The checksum is taken before filled_ moves, as
// the new bytes start there.
void GzipWriter::Advance(size_t count) {
    if (!out_.Ok()) return;
    crc_ = libdeflate_crc32(crc_, chunk_.data() + filled_, count);
    filled_ += count;
    total_ += count;
}

void GzipWriter::CompressChunk(bool last) {
    if (!engine_->Compress(chunk_.data(), filled_, last, out_.bytes)) {
        out_.bytes.clear();
        out_.error = "gzip: compression failed";
    }
    filled_ = 0;
}

Gzip::Result GzipWriter::Finish() {
    if (out_.Ok()) {
        // Runs even with nothing filled, since the deflate data still needs its final block.
        CompressChunk(true);
        if (out_.Ok()) {
            AppendLE32(out_.bytes, crc_);
            // The cast keeps the length mod 2^32: 4294967301 bytes are recorded as 5.
            AppendLE32(out_.bytes, static_cast<uint32_t>(total_));
        }
    }
    chunk_ = {};
    Gzip::Result result = std::move(out_);
    out_ = {};
    // Setting an error makes later writes drop their bytes and a second Finish return this text.
    out_.error = "gzip: writer already finished";
    return result;
}

}  // namespace engine
