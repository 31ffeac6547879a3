#pragma once
// Little-endian binary writer into a byte buffer; strings carry a 7-bit variable-length byte count.
#include <cstdint>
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

    // Room for this many bytes in all, so a big block grows without copying.
    void Reserve(size_t totalBytes) { bytes_.reserve(totalBytes); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }

private:
    void WriteLE(uint64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
