/*
 * Converts colours between float channels, hex text and packed bytes, and blends them.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#1f5f8b" becomes 31, 95, 139,
    // 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        // The length is 6 or 8 by now, so i + 1 stays in range.
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

uint8_t Color::ToByte(float channel) {
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    // Rounding makes 0.5 (127.5) into 128, and bytes that went through FromBytes come back
    // unchanged.
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

uint32_t Color::ToRgba32() const {
    // Widened before shifting, as a promoted int would overflow into its sign bit for red of 128
    // or more.
    return (uint32_t{ToByte(r)} << 24) | (uint32_t{ToByte(g)} << 16) | (uint32_t{ToByte(b)} << 8) |
           uint32_t{ToByte(a)};
}

}  // namespace engine
