/*
 * Keeps the CPU copy of the pixels in step with the device's texture. Both update methods validate
 * first, then call BeforeChange, write the pixels, raise the version and call Upload, so a
 * rejected call leaves everything untouched.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Negative sizes become 0. The buffer is sized from the clamped members, which works because they
// are declared before pixels_.
Texture::Texture(int width, int height, TextureFilter filter)
    : width_(std::max(0, width)), height_(std::max(0, height)), filter_(filter),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

void Texture::SetFilter(TextureFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    ApplyFilter();
}

bool Texture::Update(std::span<const uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) return false;
    BeforeChange();
    if (!rgba.empty()) std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    ++version_;
    Upload(0, 0, width_, height_);
    return true;
}

bool Texture::UpdateRect(int x, int y, int w, int h, std::span<const uint8_t> rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) return false;
    if (rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4u) return false;
    BeforeChange();
    const size_t rowBytes = static_cast<size_t>(w) * 4u;
    for (int row = 0; row < h; ++row) {
        // Byte offset of the row's first pixel: in a texture 8 wide, x 2 and y 1 give (1 * 8 + 2)
        // * 4 = 40 for row 0.
        const size_t dst = (static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u;
        std::memcpy(pixels_.data() + dst, rgba.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    ++version_;
    Upload(x, y, w, h);
    return true;
}

}  // namespace engine
