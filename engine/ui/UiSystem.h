#pragma once
// The UI's two steps in the frame: after input, canvases are fitted to the screen, laid out and
// the pointer is turned into events; in the render stage, after the world, every canvas is laid
// out again (updates may have changed it) and drawn back to front.
namespace engine {

class RenderDevice;
class Canvas;

class UiSystem {
public:
    // Draw order of the canvases among the render stage's overlays.
    static constexpr int kOverlayOrder = 100;

    // Puts the two steps into the running application's frame (its input stage) and the render
    // stage's overlays. Every enabled canvas calls it, so a scene with a canvas needs nothing
    // more; calling it again does nothing until that application shuts down.
    static void EnsureInstalled();

    static void ProcessInput();
    static void Render(RenderDevice& device);
    // Fits every canvas to the device's output and runs the layout (the two steps above do it).
    static void Refresh(const RenderDevice& device);
    // Draws one canvas (tests and screenshots of a single canvas).
    static void DrawCanvas(RenderDevice& device, const Canvas& canvas);
};

}  // namespace engine
