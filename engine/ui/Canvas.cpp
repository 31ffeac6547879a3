/*
 * Keeps a registry of enabled canvases and fits the root ones to the screen. OnEnable adds a
 * canvas and OnDisable removes it. Changes to the scale settings or the screen size end in
 * Refresh, which works out the scale and rectangle again, while the sorting order is read only
 * when Ordered builds its list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

std::vector<Canvas*>& Registry() {
    // These are plain pointers, so a canvas must leave through OnDisable before it is destroyed.
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vector2& ScreenSizeStorage() {
    static Vector2 size{1920.0f, 1080.0f};
    return size;
}

long long nextEnableSequence = 0;

}  // namespace

Canvas* Canvas::CreateRoot(std::string name, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(std::move(name));
    auto* canvas = rect->GetGameObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->Refresh();
    return canvas;
}

void Canvas::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Warning("Canvas.SetReferenceResolution - resolution must be positive, kept the old one");
        return;
    }
    referenceResolution_ = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    Refresh();
}

void Canvas::SetConstantScaleFactor(float factor) {
    // A factor of zero or less keeps the old one, because Refresh divides by the scale.
    if (factor > 0.0f) constantFactor_ = factor;
    Refresh();
}

float Canvas::ScaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
    const Vector2 screen = ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms makes the mix geometric: a 3840 x 1080 screen against 1920 x 1080 gives
    // logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

bool Canvas::IsRootCanvas() const {
    // Starts at the parent so that the canvas does not find itself.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        if (t->GetGameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Refresh() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    const Vector2 screen = ScreenSize();
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in units before scaling: 3840 x 2160 at scale 2 gives 1920 x 1080.
    rect->SetSizeDelta(screen / scale);
    // Under a non-UI parent the anchors' reference is the parent's origin; undo it so the canvas
    // still covers the screen.
    const Vector3 parentOrigin = rect->Parent() ? rect->Parent()->Position() : Vector3{};
    // The pivot is the centre and the anchors sit at the corner, so the position is half the
    // screen.
    rect->SetAnchoredPosition(screen * 0.5f - parentOrigin.XY());
}

Vector2 Canvas::ScreenSize() { return ScreenSizeStorage(); }

void Canvas::SetScreenSize(Vector2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // An unchanged size stops here, so setting it each frame refreshes nothing.
    if (ScreenSizeStorage() == size) return;
    ScreenSizeStorage() = size;
    for (Canvas* canvas : Registry()) canvas->Refresh();
}

std::vector<Canvas*> Canvas::Ordered() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry()) {
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableSequence_ < b->enableSequence_;
    });
    return roots;
}

void Canvas::Awake() {
    if (!GetRectTransform()) Log::Error("Canvas.Awake - the canvas object " + Name() + " has no RectTransform");
}

void Canvas::OnEnable() {
    // Enabling again takes a new number, which moves the canvas above others of equal sorting
    // order.
    enableSequence_ = ++nextEnableSequence;
    Registry().push_back(this);
    Refresh();
    UiSystem::EnsureInstalled();
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

}  // namespace engine
