/*
 * Draws a frame from two lists: the enabled renderers kept by Renderer2D, sorted anew for each
 * world pass, and the overlay callbacks held here in draw order. RenderFrame is Draw followed by
 * EndFrame, so whoever calls Draw directly has to end the frame. Overlays and the fallback colour
 * live in one function-local static.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct OverlayEntry {
    int id;
    int order;
    RenderSystem::Overlay draw;
};

struct State {
    std::vector<OverlayEntry> overlays;
    int nextId = 1;
    Color fallbackClear = Color::Black();
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

std::vector<Renderer2D*> RenderSystem::SortedRenderers() {
    // The sort keys are read once per renderer, so comparisons need no transform or layer lookups.
    struct Keyed {
        int layer;
        int order;
        float z;
        uint64_t created;
        Renderer2D* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(Renderer2D::Enabled().size());
    for (Renderer2D* r : Renderer2D::Enabled()) {
        const float z = r->GetTransform() ? r->GetTransform()->Position().z : 0.0f;
        keyed.push_back({r->SortingLayerIndex(), r->SortingOrder(), z, r->CreationIndex(), r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        // Creation indexes are unique, so ties cannot flicker between frames even though std::sort
        // is not stable.
        return a.created < b.created;
    });
    std::vector<Renderer2D*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.renderer);
    return out;
}

void RenderSystem::RenderWorld(RenderDevice& device) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (Renderer2D* r : SortedRenderers()) r->Draw(device, *camera);
}

void RenderSystem::RenderFrame(RenderDevice& device) {
    Draw(device);
    device.EndFrame();
}

void RenderSystem::Draw(RenderDevice& device) {
    const Camera* camera = Camera::Main();
    device.BeginFrame(camera ? camera->BackgroundColor() : GetState().fallbackClear);
    RenderWorld(device);
    // Copy: an overlay may add or remove overlays while drawing.
    const std::vector<OverlayEntry> overlays = GetState().overlays;
    // An overlay added during this loop first draws next frame, and one removed during it is still
    // called in this one.
    for (const OverlayEntry& o : overlays) o.draw(device);
    Cursor::Draw(device);
}

int RenderSystem::AddOverlay(int order, Overlay overlay) {
    State& s = GetState();
    const int id = s.nextId++;
    // Finds the first entry with a larger order: a new 0 among -1, 0 and 5 goes after the old 0
    // and before 5.
    const auto at = std::upper_bound(s.overlays.begin(), s.overlays.end(), order,
                                     [](int o, const OverlayEntry& e) { return o < e.order; });
    s.overlays.insert(at, {id, order, std::move(overlay)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(GetState().overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::SetFallbackClearColor(const Color& color) { GetState().fallbackClear = color; }

}  // namespace engine
