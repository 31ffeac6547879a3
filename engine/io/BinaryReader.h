#pragma once
// Little-endian binary reader over a byte span. Every read is bounds-checked: a short or corrupt
// stream throws ReadError, never reads past the end, and a string or count larger than what is
// left fails before anything is allocated.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}
    explicit BinaryReader(const std::vector<uint8_t>& data) : data_(data.data(), data.size()) {}

    bool ReadBool() { return ReadByte() != 0; }
    uint8_t ReadByte();
    int16_t ReadInt16() { return static_cast<int16_t>(ReadLE(2)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadLE(4)); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLE(4)); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLE(8)); }
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    int32_t Read7BitEncodedInt();
    void ReadBytes(uint8_t* out, size_t count);

    // Reads an int32 element count and checks that count elements of at least minBytesPerElement
    // bytes each can still be in the stream; a negative or impossible count is a ReadError.
    int32_t ReadCount(size_t minBytesPerElement = 1);
    // Checks that a count already read fits what is left, as ReadCount does.
    void CheckCount(int64_t count, size_t minBytesPerElement = 1) const;

    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    uint64_t ReadLE(int count);
    void Need(size_t count) const;

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace engine
