/*
 * Turns the pixels a render device holds at the time of the call into a PNG, in memory or in a
 * file. Both entry points go through Capture, which reads the pixels back and forces them opaque
 * before PngWriter encodes them.
 */
#include "engine/render/Screenshot.h"

#include "engine/io/PngWriter.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// On false the contents of rgba and size must not be used.
bool Capture(RenderDevice& device, std::vector<uint8_t>& rgba, SizeI& size) {
    if (!device.ReadPixels(rgba, size)) return false;
    // The offscreen surface starts transparent where nothing covered it; a screenshot is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace

std::vector<uint8_t> Screenshot::EncodePng(RenderDevice& device) {
    std::vector<uint8_t> rgba;
    SizeI size;
    // The empty vector is how a caller learns of the failure.
    if (!Capture(device, rgba, size)) return {};
    return PngWriter::EncodeRgba(rgba.data(), size.width, size.height);
}

bool Screenshot::WritePng(RenderDevice& device, const std::string& path) {
    std::vector<uint8_t> rgba;
    SizeI size;
    if (!Capture(device, rgba, size)) {
        Log::Error("Screenshot.WritePng: the render device keeps no pixels to write");
        return false;
    }
    if (!PngWriter::WriteRgba(path, rgba.data(), size.width, size.height)) {
        Log::Error("Screenshot.WritePng: cannot write " + path);
        return false;
    }
    Log::Info("Screenshot.WritePng: wrote " + path);
    return true;
}

}  // namespace engine
