/*
 * Implements the writer and the reader of the little-endian binary format. The writer appends to
 * one byte buffer, but can keep runs of flags packed beside it, noting where in the buffer each
 * belongs; ForEachPiece walks bytes and runs in stream order, and Unpack merges them when plain
 * bytes are wanted. The reader checks the remaining length before it copies or advances, so a
 * failed check throws with the position still at the start of that item.
 */
#include <bit>
#include <cstring>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/PackedFlags.h"

namespace engine {

namespace {

// The stored part of a run: flags[0, n) of the count.
size_t Stored(const std::vector<bool>& flags, size_t count) { return flags.size() < count ? flags.size() : count; }

// Writes exactly count bytes, so out must have that much room. Flags missing from a short vector
// become 0: 3 flags with a count of 5 give 3 flag bytes and 2 zeros.
void ExpandRun(const std::vector<bool>& flags, size_t count, uint8_t* out) {
    const size_t stored = Stored(flags, count);
    PackedFlags::ToBytes(flags, 0, stored, out);
    std::memset(out + stored, 0, count - stored);
}

}  // namespace

void BinaryWriter::WriteFlagBytes(const std::vector<bool>& flags, size_t count) {
    if (keepFlagsPacked_) {
        // A whole vector copies as words; only a longer one is cut, which is rare.
        FlagRun run;
        run.flags = flags.size() <= count ? flags : std::vector<bool>(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(count));
        run.count = count;
        // The offset is into bytes_, which leaves out packed runs. After 4 bytes, a run of 10 and
        // 2 more bytes, the next run is at 6, not 16.
        run.at = bytes_.size();
        runs_.push_back(std::move(run));
        packedCount_ += count;
        return;
    }
    const size_t at = bytes_.size();
    // Resize first and take the pointer afterwards, since growing may move the buffer.
    bytes_.resize(at + count);
    ExpandRun(flags, count, bytes_.data() + at);
}

// Relies on runs_ being in write order with offsets that never go down. With 10 bytes and two runs
// at 4, it passes bytes 0 to 3, both runs, then bytes 4 to 9. The spans point into bytes_, so a
// callback must not write to this writer.
void BinaryWriter::ForEachPiece(const std::function<void(std::span<const uint8_t>)>& bytes,
                                const std::function<void(const FlagRun&)>& flags) const {
    size_t done = 0;
    for (const FlagRun& run : runs_) {
        if (run.at > done) bytes(std::span<const uint8_t>(bytes_).subspan(done, run.at - done));
        done = run.at;
        flags(run);
    }
    if (bytes_.size() > done) bytes(std::span<const uint8_t>(bytes_).subspan(done));
}

// Const because the stream's content stays the same, though the members holding it are replaced.
void BinaryWriter::Unpack() const {
    if (runs_.empty()) return;
    std::vector<uint8_t> whole;
    whole.reserve(Size());
    ForEachPiece([&](std::span<const uint8_t> b) { whole.insert(whole.end(), b.begin(), b.end()); },
                 [&](const FlagRun& run) {
                     const size_t at = whole.size();
                     whole.resize(at + run.count);
                     ExpandRun(run.flags, run.count, whole.data() + at);
                 });
    bytes_ = std::move(whole);
    // Must go together with the swap above: the runs are now part of bytes_, and keeping them
    // would insert them a second time.
    runs_.clear();
    packedCount_ = 0;
}

// Flags packed after this call do not show through the returned reference until Bytes is called
// again.
const std::vector<uint8_t>& BinaryWriter::Bytes() const {
    Unpack();
    return bytes_;
}

std::vector<uint8_t> BinaryWriter::TakeBytes() {
    Unpack();
    return std::move(bytes_);
}

void BinaryWriter::WriteFloat(float v) { WriteLE(std::bit_cast<uint32_t>(v), 4); }
void BinaryWriter::WriteDouble(double v) { WriteLE(std::bit_cast<uint64_t>(v), 8); }

// Stores seven bits per byte, lowest first, with the top bit meaning that more follow: 300 becomes
// 0xAC 0x02. Going through unsigned makes a negative value end after five bytes.
void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    while (v >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(v));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    // The prefix counts bytes, not characters.
    Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void BinaryReader::Need(size_t count) const {
    // Comparing with what is left avoids computing pos_ + count, which could wrap for a huge
    // count.
    if (count > Remaining()) {
        throw ReadError("unexpected end of stream at byte " + std::to_string(pos_) + " (needed " +
                        std::to_string(count) + ", " + std::to_string(Remaining()) + " left)");
    }
}

uint8_t BinaryReader::ReadByte() {
    Need(1);
    return data_[pos_++];
}

uint64_t BinaryReader::ReadLE(int count) {
    Need(static_cast<size_t>(count));
    uint64_t v = 0;
    // Each byte is widened before the shift, as shifts up to 56 do not fit an int. Bytes 0x34 0x12
    // give 0x1234.
    for (int i = 0; i < count; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(count);
    return v;
}

float BinaryReader::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadLE(4))); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLE(8)); }

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t b = ReadByte();
        // The fifth byte has room for just the top 4 of 32 bits, so 0x0F passes and 0x10 fails.
        // The mask also covers the continuation bit, which rules out a sixth byte.
        if (shift == 28 && (b & 0xF0) != 0) throw ReadError("bad 7-bit encoded length");
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<int32_t>(result);
    }
    throw ReadError("bad 7-bit encoded length");
}

std::string BinaryReader::ReadString() {
    const int32_t length = Read7BitEncodedInt();
    // A fifth byte of 0x08 sets the sign bit. Cast to size_t, such a length would turn into an
    // enormous one.
    if (length < 0) throw ReadError("negative string length");
    Need(static_cast<size_t>(length));
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return s;
}

void BinaryReader::ReadBytes(uint8_t* out, size_t count) {
    Need(count);
    // An empty read may come with a null pointer, which memcpy does not allow even for zero bytes.
    if (count > 0) std::memcpy(out, data_.data() + pos_, count);
    pos_ += count;
}

void BinaryReader::CheckCount(int64_t count, size_t minBytesPerElement) const {
    if (count < 0) throw ReadError("negative count " + std::to_string(count));
    const size_t per = minBytesPerElement == 0 ? 1 : minBytesPerElement;
    // Dividing avoids the overflow that count * per could cause. With 10 bytes left and 4 per
    // element, 10 / 4 = 2, so a count of 3 is refused.
    if (static_cast<uint64_t>(count) > Remaining() / per) {
        throw ReadError("count " + std::to_string(count) + " larger than the stream holds");
    }
}

int32_t BinaryReader::ReadCount(size_t minBytesPerElement) {
    const int32_t count = ReadInt32();
    // The check runs after the count's own 4 bytes are consumed, so it measures just what follows
    // them.
    CheckCount(count, minBytesPerElement);
    return count;
}

}  // namespace engine
