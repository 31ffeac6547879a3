/*
 * Keeps one process-wide device choice in a function-local static, built on first use, and falls
 * back to its own null device while none is set.
 */
#include "engine/render/Graphics.h"

#include "engine/render/NullRenderDevice.h"

namespace engine {

namespace {

struct State {
    NullRenderDevice fallback;
    RenderDevice* device = nullptr;
    uint32_t generation = 1;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

RenderDevice& Graphics::Device() {
    State& s = GetState();
    return s.device ? *s.device : s.fallback;
}

void Graphics::SetDevice(RenderDevice* device) {
    State& s = GetState();
    // Setting the same device again leaves the generation alone, so caches comparing it do not
    // rebuild.
    if (s.device == device) return;
    s.device = device;
    ++s.generation;
}

uint32_t Graphics::DeviceGeneration() { return GetState().generation; }

}  // namespace engine
