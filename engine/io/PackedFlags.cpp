#include "engine/io/PackedFlags.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Eight flags (the bits of an index, lowest first) as eight bytes.
constexpr std::array<std::array<uint8_t, 8>, 256> MakeSpread() {
    std::array<std::array<uint8_t, 8>, 256> table{};
    for (size_t b = 0; b < 256; ++b) {
        for (size_t i = 0; i < 8; ++i) table[b][i] = static_cast<uint8_t>((b >> i) & 1);
    }
    return table;
}
constexpr std::array<std::array<uint8_t, 8>, 256> kSpread = MakeSpread();

void Slowly(const std::vector<bool>& flags, size_t first, size_t count, uint8_t* out) {
    for (size_t i = 0; i < count; ++i) out[i] = flags[first + i] ? 1 : 0;
}

}  // namespace

void PackedFlags::ToBytes(const std::vector<bool>& flags, size_t first, size_t count, uint8_t* out) {
#if defined(__GLIBCXX__)
    // libstdc++ keeps the flags in words of unsigned long, lowest bit first, and lets an iterator
    // name its word; other libraries take the slow road below.
    using Word = std::remove_cv_t<std::remove_pointer_t<decltype(flags.cbegin()._M_p)>>;
    constexpr size_t kBits = sizeof(Word) * CHAR_BIT;
    const size_t lead = std::min(count, (kBits - first % kBits) % kBits);
    Slowly(flags, first, lead, out);
    first += lead;
    count -= lead;
    out += lead;
    const Word* word = flags.cbegin()._M_p + first / kBits;
    for (; count >= kBits; count -= kBits, out += kBits, first += kBits) {
        const Word w = *word++;
        if (w == 0 || w == static_cast<Word>(~Word{0})) {
            std::memset(out, w ? 1 : 0, kBits);
            continue;
        }
        for (size_t byte = 0; byte < sizeof(Word); ++byte) {
            std::memcpy(out + 8 * byte, kSpread[(w >> (8 * byte)) & 0xff].data(), 8);
        }
    }
#endif
    Slowly(flags, first, count, out);
}

}  // namespace engine
