#pragma once
// Little-endian binary writer into a byte buffer; strings carry a 7-bit variable-length byte count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BinaryWriter {
public:
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteByte(uint8_t v) { bytes_.push_back(v); }
    void WriteInt16(int16_t v) { WriteLE(static_cast<uint16_t>(v), 2); }
    void WriteInt32(int32_t v) { WriteLE(static_cast<uint32_t>(v), 4); }
    void WriteUInt32(uint32_t v) { WriteLE(v, 4); }
    void WriteInt64(int64_t v) { WriteLE(static_cast<uint64_t>(v), 8); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    // The byte count as a 7-bit variable-length number, then the UTF-8 bytes.
    void WriteString(std::string_view utf8);
    void Write7BitEncodedInt(int32_t v);
    void WriteBytes(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }

    // `count` flags as one byte each, 1 when set; flags past the end of `flags` write 0.
    void WriteFlagBytes(const std::vector<bool>& flags, size_t count);

    // From here on, flag runs are kept as a copy of their bits and expanded only when the stream
    // is handed on: taking the stream of a model with a big fog record is then quick, and what
    // is kept is an eighth of the stream's size.
    void KeepFlagsPacked() { keepFlagsPacked_ = true; }
    struct FlagRun {
        std::vector<bool> flags;  // the run's first flags; the rest of count are clear
        size_t count = 0;
        size_t at = 0;  // where in the plain bytes the run stands
    };
    // The stream in order, as spans of plain bytes and packed flag runs.
    void ForEachPiece(const std::function<void(std::span<const uint8_t>)>& bytes,
                      const std::function<void(const FlagRun&)>& flags) const;

    // Room for this many bytes in all, so a big block grows without copying.
    void Reserve(size_t totalBytes) { bytes_.reserve(totalBytes); }

    // The whole stream; packed flag runs are expanded into it first.
    const std::vector<uint8_t>& Bytes() const;
    std::vector<uint8_t> TakeBytes();
    size_t Size() const { return bytes_.size() + packedCount_; }

private:
    void WriteLE(uint64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Unpack() const;

    // Mutable so a const look at the bytes can expand the runs it holds.
    mutable std::vector<uint8_t> bytes_;
    mutable std::vector<FlagRun> runs_;
    mutable size_t packedCount_ = 0;
    bool keepFlagsPacked_ = false;
};

}  // namespace engine
