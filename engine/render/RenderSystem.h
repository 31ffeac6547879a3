#pragma once
// The render stage of a frame: clears to the main camera's background, draws every world
// renderer sorted (sorting layer, order, depth, creation), then the overlays in ascending order
// (the interface canvases plug in here), then the cursor sprite, and ends the frame.
#include <functional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class Renderer2D;

class RenderSystem {
public:
    using Overlay = std::function<void(RenderDevice&)>;

    static void RenderFrame(RenderDevice& device);
    // Everything of RenderFrame but ending the frame, for loops that present in a later stage.
    static void Draw(RenderDevice& device);
    // Only the world renderers, through the main camera (nothing without one).
    static void RenderWorld(RenderDevice& device);
    // Overlays draw after the world, lowest order first (equal orders in the order added).
    static int AddOverlay(int order, Overlay overlay);
    static void RemoveOverlay(int id);

    // The renderers in the order they draw.
    static std::vector<Renderer2D*> SortedRenderers();
    // Colour the frame clears to when no camera is there.
    static void SetFallbackClearColor(const Color& color);
};

}  // namespace engine
