#pragma once
// SVG pictures rasterised through librsvg into straight-alpha RGBA8 pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SvgRasterizer {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // row by row, top row first
    };
    struct Size {
        float width = 0.0f;
        float height = 0.0f;
    };

    // The picture's own size in pixels (its width/height, else its view box); nothing when the
    // file cannot be read.
    static std::optional<Size> IntrinsicSize(const std::string& path);
    // Renders the whole picture at `scale` times its own size (each side rounded up to whole
    // pixels, at least 1). Nothing, with a logged warning, when the file cannot be read.
    static std::optional<Image> Rasterize(const std::string& path, float scale);
};

}  // namespace engine
