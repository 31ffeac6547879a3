/*
 * Walks a raw deflate stream bit by bit to learn where its final block begins and where its last
 * code ends, then edits the bytes there so that more blocks can follow. Stored blocks are jumped
 * over by their length; for coded blocks two Huffman codes are set up and the symbols decoded and
 * dropped, as only their size in bits matters. The helpers share one read position, held by Bits,
 * so they must run in stream order. Bad data met by a helper throws Malformed, which
 * MakeContinuable turns into false, and the buffer is changed only after the whole walk has
 * succeeded.
 */
#include "engine/io/DeflateSplice.h"

#include <array>

namespace engine {
namespace {

constexpr int kMaxCodeBits = 15;
constexpr int kLiteralLengthCodes = 288;
constexpr int kDistanceCodes = 32;
constexpr int kEndOfBlock = 256;

// Extra bits after each length code (257 and up) and each distance code.
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the code lengths of its code-length alphabet.
constexpr std::array<uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Malformed {};

class Bits {
public:
    Bits(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // The first bit read becomes the lowest: bits 1, 1, 0 give 3. A count of 0 reads nothing and
    // gives 0, which the codes without extra bits rely on.
    uint32_t Take(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(One()) << i;
        return value;
    }
    uint32_t One() {
        if (pos_ >= size_ * 8) throw Malformed{};
        const uint32_t bit = (data_[pos_ >> 3] >> (pos_ & 7)) & 1u;
        ++pos_;
        return bit;
    }
    // Rounds up to a multiple of 8: position 3 becomes 8, while 16 stays 16.
    void ToByteBoundary() { pos_ = (pos_ + 7) & ~size_t{7}; }
    void SkipBytes(size_t count) {
        // Compares with what is left instead of adding to the position, so a large count cannot
        // wrap. The position never passes the end, so the subtraction cannot go below zero.
        if (count > size_ - pos_ / 8) throw Malformed{};
        pos_ += count * 8;
    }
    size_t Position() const { return pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A canonical Huffman code, decoded a bit at a time: codes of each length are consecutive
// numbers, shorter codes first, and within a length the symbols keep their order.
class Code {
public:
    // A counting sort of the symbols by code length. Lengths {2, 1, 3, 3} give one code of 1 bit,
    // one of 2 and two of 3, and the symbols end up in the order 1, 0, 2, 3.
    void Build(const uint8_t* lengths, int symbols) {
        counts_.fill(0);
        for (int s = 0; s < symbols; ++s) ++counts_[lengths[s]];
        // Length 0 means the symbol is not used, so it must not take up code numbers in Decode.
        counts_[0] = 0;
        // One slot more than counts_, because the loop writes offsets[len + 1] for the longest
        // length too.
        std::array<int, kMaxCodeBits + 2> offsets{};
        for (int len = 1; len <= kMaxCodeBits; ++len) offsets[len + 1] = offsets[len] + counts_[len];
        for (int s = 0; s < symbols; ++s) {
            if (lengths[s] != 0) symbols_[offsets[lengths[s]]++] = static_cast<uint16_t>(s);
        }
    }
    // Here first is the lowest code of the current length and index is where that length's symbols
    // start. With the lengths {2, 1, 3, 3}, bits 1, 0 go like this: code 1 is not below the single
    // 1-bit code, so first becomes 2 and index 1; then code 2 matches first and gives symbols_[1],
    // symbol 0.
    int Decode(Bits& bits) const {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            code |= static_cast<int>(bits.One());
            const int count = counts_[len];
            if (code - first < count) return symbols_[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw Malformed{};
    }

private:
    std::array<int, kMaxCodeBits + 1> counts_{};
    std::array<uint16_t, kLiteralLengthCodes> symbols_{};
};

void SkipCodedData(Bits& bits, const Code& literals, const Code& distances) {
    for (;;) {
        const int symbol = literals.Decode(bits);
        if (symbol < kEndOfBlock) continue;
        if (symbol == kEndOfBlock) return;
        const int length = symbol - kEndOfBlock - 1;
        // Symbols 286 and 287 have places in the fixed code but stand for no length; 286 gives 29
        // here, just past the table. Distance codes 30 and 31 are turned away likewise below.
        if (length >= static_cast<int>(kLengthExtra.size())) throw Malformed{};
        bits.Take(kLengthExtra[static_cast<size_t>(length)]);
        const int distance = distances.Decode(bits);
        if (distance >= static_cast<int>(kDistanceExtra.size())) throw Malformed{};
        bits.Take(kDistanceExtra[static_cast<size_t>(distance)]);
    }
}

void ReadDynamicCodes(Bits& bits, Code& literals, Code& distances) {
    const int literalCount = static_cast<int>(bits.Take(5)) + 257;
    const int distanceCount = static_cast<int>(bits.Take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(bits.Take(4)) + 4;
    // The 5-bit fields could reach 288 and 32, beyond what the format allows.
    if (literalCount > 286 || distanceCount > 30) throw Malformed{};
    std::array<uint8_t, 19> lengthCodeLengths{};
    for (int i = 0; i < lengthCodeCount; ++i) lengthCodeLengths[kCodeLengthOrder[static_cast<size_t>(i)]] = static_cast<uint8_t>(bits.Take(3));
    Code lengthCode;
    lengthCode.Build(lengthCodeLengths.data(), 19);
    // Both sets of lengths share one array because a repeat may run on from the literal lengths
    // into the distance lengths.
    std::array<uint8_t, kLiteralLengthCodes + kDistanceCodes> lengths{};
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
        const int symbol = lengthCode.Decode(bits);
        int repeat = 1;
        uint8_t value = 0;
        if (symbol < 16) {
            value = static_cast<uint8_t>(symbol);
        } else if (symbol == 16) {
            if (i == 0) throw Malformed{};
            value = lengths[static_cast<size_t>(i - 1)];
            repeat = 3 + static_cast<int>(bits.Take(2));
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(bits.Take(3));
        } else {
            repeat = 11 + static_cast<int>(bits.Take(7));
        }
        // Checked before the run is stored, so the writes stay within total, at most 316 of the
        // 320 entries.
        if (i + repeat > total) throw Malformed{};
        for (int r = 0; r < repeat; ++r) lengths[static_cast<size_t>(i++)] = value;
    }
    literals.Build(lengths.data(), literalCount);
    distances.Build(lengths.data() + literalCount, distanceCount);
}

void FixedCodes(Code& literals, Code& distances) {
    std::array<uint8_t, kLiteralLengthCodes> lengths{};
    for (int s = 0; s < kLiteralLengthCodes; ++s) lengths[static_cast<size_t>(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    literals.Build(lengths.data(), kLiteralLengthCodes);
    std::array<uint8_t, kDistanceCodes> distanceLengths{};
    distanceLengths.fill(5);
    distances.Build(distanceLengths.data(), kDistanceCodes);
}

}  // namespace

bool DeflateSplice::MakeContinuable(std::vector<uint8_t>& bytes, size_t begin) {
    if (begin >= bytes.size()) return false;
    Bits bits(bytes.data() + begin, bytes.size() - begin);
    size_t finalMark = 0;
    try {
        for (bool last = false; !last;) {
            // Noted for each block before its mark is read, so after the loop it holds the bit
            // position of the last block's mark, counted from begin.
            finalMark = bits.Position();
            last = bits.One() != 0;
            const uint32_t type = bits.Take(2);
            if (type == 0) {
                bits.ToByteBoundary();
                const uint32_t length = bits.Take(16);
                // A stored block gives its length twice, the second time inverted: length 5 must
                // be followed by 0xfffa.
                if ((bits.Take(16) ^ 0xffffu) != length) return false;
                bits.SkipBytes(length);
            } else if (type == 1 || type == 2) {
                Code literals;
                Code distances;
                if (type == 1) {
                    FixedCodes(literals, distances);
                } else {
                    ReadDynamicCodes(bits, literals, distances);
                }
                SkipCodedData(bits, literals, distances);
            } else {
                return false;
            }
        }
    } catch (const Malformed&) {
        return false;
    }
    const size_t end = bits.Position();
    // Only padding may follow the last block.
    if ((end + 7) / 8 != bytes.size() - begin) return false;
    uint8_t* data = bytes.data() + begin;
    // Bits are numbered from the lowest of each byte: mark position 19 is bit 3 of byte 2.
    data[finalMark >> 3] &= static_cast<uint8_t>(~(1u << (finalMark & 7)));
    // The leftover high bits become the start of the next block header, so they must be zero
    // whatever the compressor put there.
    if (end & 7) data[end >> 3] &= static_cast<uint8_t>((1u << (end & 7)) - 1);
    // An empty stored block: three header bits of zero (in the padding when it has room), then
    // to the byte boundary, then length 0 and its complement.
    const size_t padding = (8 - (end & 7)) & 7;
    // If the last code ends after 6 bits of a byte, only 2 are left for the 3 header bits, so a
    // zero byte takes the third and pads the rest. After 5 bits the header just fits and no byte
    // is added.
    if (padding < 3) bytes.push_back(0x00);
    bytes.insert(bytes.end(), {0x00, 0x00, 0xff, 0xff});
    return true;
}

}  // namespace engine
