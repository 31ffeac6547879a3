/*
 * Encodes a picture to PNG in memory with stb_image_write and, for WriteRgba, saves the result in
 * one write. Encoding comes before the file is opened, so a picture that cannot be encoded leaves
 * an existing file untouched.
 */
#include "engine/io/PngWriter.h"

#include <climits>
#include <cstdio>

#include "engine/platform/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace engine {
namespace {

// The encoder hands its output here; context is the vector that EncodeRgba passed in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> PngWriter::EncodeRgba(const uint8_t* pixels, int width, int height, int strideBytes) {
    std::vector<uint8_t> out;
    // The width limit keeps width * 4 within int in the lines below.
    if (!pixels || width <= 0 || height <= 0 || width > INT_MAX / 4) return out;
    if (strideBytes == 0) strideBytes = width * 4;
    // Also turns away negative strides.
    if (strideBytes < width * 4) return out;
    if (stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels, strideBytes) == 0) out.clear();
    return out;
}

bool PngWriter::WriteRgba(const std::string& path, const uint8_t* pixels, int width, int height,
                          int strideBytes) {
    const std::vector<uint8_t> png = EncodeRgba(pixels, width, height, strideBytes);
    if (png.empty()) {
        Log::Warning("PngWriter.WriteRgba: cannot encode a " + std::to_string(width) + "x" +
                     std::to_string(height) + " picture");
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Warning("PngWriter.WriteRgba: cannot open " + path);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closed even after a short write, so the handle is freed. Buffered bytes may reach the disk
    // only now, so a failed close counts as a failed write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        Log::Warning("PngWriter.WriteRgba: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
