/*
 * Builds a root canvas with two full-size rectangles and the two managers that fit the interface
 * to the device. The resolution manager sits on the canvas object and is given the canvas and both
 * rectangles, which start out the same size. Pointers to both managers are returned.
 */
#include "frontend/layout/SafeAreaLayout.h"

#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/mobile/PaddingAdapterManager.h"
#include "frontend/mobile/ResolutionManager.h"

namespace velmora {

SafeAreaLayout::Parts SafeAreaLayout::Build() {
    Parts parts;
    // The managers wake with their rectangles already wired.
    engine::BuildScope scope;
    engine::Canvas* canvas = engine::Canvas::CreateRoot(CANVAS_NAME, SORTING_ORDER);
    engine::RectTransform* global = engine::RectTransform::Create(GLOBAL_NAME, canvas->GetGameObject());
    global->StretchToParent();
    engine::RectTransform* safe = engine::RectTransform::Create(SAFE_AREA_NAME, canvas->GetGameObject());
    safe->StretchToParent();
    parts.resolution = canvas->GetGameObject()->AddComponent<ResolutionManager>();
    parts.resolution->Canvas = canvas;
    parts.resolution->GlobalRT = global;
    parts.resolution->SafeAreaRT = safe;
    // This manager gets an object of its own, apart from the canvas.
    parts.padding = engine::GameObject::Create(PADDING_NAME)->AddComponent<PaddingAdapterManager>();
    return parts;
}

}  // namespace velmora
