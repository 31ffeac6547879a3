/*
 * Brings canvases up to date and then either feeds them input or draws them. Refresh is the shared
 * first half: it passes the output size to Canvas, then refreshes a canvas, its rect tree and its
 * layout in that order. ProcessInput follows it with the event system, Render with DrawCanvas.
 * EnsureInstalled hooks both into the frame, guarding the overlay and the input callback
 * separately.
 */
#include "engine/ui/UiSystem.h"

#include "engine/app/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {
// Compared by address only, to tell whether the running application already has the input
// callback.
Application* installedIn = nullptr;
int overlayId = 0;
}  // namespace

void UiSystem::EnsureInstalled() {
    // Zero means not yet added. Shutdown leaves the id alone, so a later application gets a new
    // input callback but keeps this overlay.
    if (overlayId == 0) overlayId = RenderSystem::AddOverlay(kOverlayOrder, [](RenderDevice& device) { Render(device); });
    Application* app = Application::Current();
    if (!app || app == installedIn) return;
    installedIn = app;
    app->AddStageCallback(FrameStage::Input, [] { ProcessInput(); });
    // A later application may be made at the same address; forget this one when it goes.
    app->AddShutdownCallback([] {
        installedIn = nullptr;
        EventSystem::Current().Reset();
    });
}

void UiSystem::Refresh(const RenderDevice& device) {
    const SizeI size = device.OutputSize();
    Canvas::SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    for (Canvas* canvas : Canvas::Ordered()) {
        canvas->Refresh();
        if (RectTransform* rect = canvas->GetRectTransform()) {
            rect->RefreshTree();
            LayoutRebuilder::Rebuild(*rect);
        }
    }
}

void UiSystem::ProcessInput() {
    // Must come before Update, so the pointer is tested against rectangles fitted to the current
    // output size.
    Refresh(Graphics::Device());
    EventSystem::Current().Update();
}

void UiSystem::Render(RenderDevice& device) {
    Refresh(device);
    for (Canvas* canvas : Canvas::Ordered()) DrawCanvas(device, *canvas);
}

void UiSystem::DrawCanvas(RenderDevice& device, const Canvas& canvas) {
    const float screenHeight = static_cast<float>(device.OutputSize().height);
    CanvasTraversal::Visit(canvas, [&](Graphic& graphic, const CanvasTraversal::State& state) {
        if (state.alpha <= 0.0f) return;
        UiDrawContext context{device, screenHeight, state.alpha};
        if (!state.clip) {
            graphic.Draw(context);
            return;
        }
        if (state.clip->Empty()) return;
        const UiRect& c = *state.clip;
        // UI rectangles count y upwards from the bottom, clips count it downwards from the top. On
        // a screen 1080 high, a top edge at 150 becomes y = 930.
        device.PushClip({c.x, screenHeight - c.YMax(), c.width, c.height});
        graphic.Draw(context);
        device.PopClip();
    });
}

}  // namespace engine
