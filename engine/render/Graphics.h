#pragma once
// The render device the running game draws through, for code far from the frame loop that needs
// textures (sprite loading, font atlases). Until the application sets one, a built-in null device
// stands in, so headless runs and tests load sprites and lay out text the same way.
#include <cstdint>

#include "engine/render/RenderDevice.h"

namespace engine {

class Graphics {
public:
    static RenderDevice& Device();
    // Nothing returns to the built-in null device. The caller keeps the device alive while set.
    static void SetDevice(RenderDevice* device);
    // Changes whenever the device changes; caches holding textures compare it and rebuild.
    static uint32_t DeviceGeneration();
};

}  // namespace engine
