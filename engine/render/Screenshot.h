#pragma once
// Pictures of what a render device drew this frame, as PNG (screenshot runs, cloud-save covers).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderDevice;

class Screenshot {
public:
    // The frame as an opaque PNG; empty when the device keeps no pixels.
    static std::vector<uint8_t> EncodePng(RenderDevice& device);
    // Writes it to `path`; false (logged) on any failure.
    static bool WritePng(RenderDevice& device, const std::string& path);
};

}  // namespace engine
