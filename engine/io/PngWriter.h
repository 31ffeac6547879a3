#pragma once
// PNG encoding of RGBA8 pixel rows (top row first), for screenshots and generated pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // strideBytes 0 means tightly packed rows (width * 4). An empty result means failure
    // (bad size, or a stride shorter than a row).
    static std::vector<uint8_t> EncodeRgba(const uint8_t* pixels, int width, int height, int strideBytes = 0);
    // Encodes, then writes the whole file; false (with a logged warning) on any failure.
    static bool WriteRgba(const std::string& path, const uint8_t* pixels, int width, int height,
                          int strideBytes = 0);
};

}  // namespace engine
