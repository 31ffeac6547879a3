/*
 * Turns the screen's safe area into anchors on SafeAreaRT and derives the four unsafe bands from
 * those anchors and the canvas size. Start launches a routine that waits a frame, applies the area
 * and subscribes to ScreenWatcher, whose events lead back to ApplySafeArea. The bands are computed
 * on each call rather than stored, so they follow the anchors and the canvas as they are at that
 * moment.
 */
#include "frontend/mobile/ResolutionManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "frontend/mobile/ScreenWatcher.h"

namespace velmora {

void ResolutionManager::Awake() {
    if (instance && instance != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Install(this);
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void ResolutionManager::Start() {
    if (instance != this) return;
    StartRoutine(StartUp(this));
}

engine::Routine ResolutionManager::StartUp(ResolutionManager* self) {
    // The canvas has fitted itself to the screen by the next frame.
    co_await engine::NextFrame{};
    self->ApplySafeArea();
    // The listeners hold a handle instead of the raw pointer, so a call arriving once the manager
    // is gone gets null and does nothing.
    engine::Handle<ResolutionManager> handle(self);
    self->orientationListener_ = ScreenWatcher::AddOrientationChangeListener([handle] {
        if (ResolutionManager* manager = handle.Get()) manager->OrientationChanged();
    });
    self->resolutionListener_ = ScreenWatcher::AddResolutionChangeListener([handle] {
        if (ResolutionManager* manager = handle.Get()) manager->ResolutionHasChanged();
    });
    // Records the orientation the screen has now, since the listener reports only later turns;
    // this also applies the area a second time.
    self->OrientationChanged();
}

void ResolutionManager::OrientationChanged() {
    CurrentOrientation = ScreenWatcher::ScreenOrientation();
    ApplySafeArea();
}

void ResolutionManager::ResolutionHasChanged() { ApplySafeArea(); }

void ResolutionManager::ApplySafeArea() {
    const engine::RectF safe = engine::Screen::SafeArea();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    engine::RectTransform* rect = SafeAreaRT.Get();
    // A zero width or height would end in a division by zero. The anchors are then left alone, but
    // SafeAreaChanged is still raised.
    if (rect && width > 0.f && height > 0.f) {
        // The screen counts rows from the top, anchors from the bottom.
        const float bottom = height - safe.Bottom();
        // On a 1000 x 2000 screen with a safe area from row 100 to row 1950, bottom is 50 and the
        // vertical anchors run from 0.025 to 0.95.
        rect->SetAnchors({safe.x / width, bottom / height}, {safe.Right() / width, (bottom + safe.h) / height});
    }
    // Set before the event so that listeners asking HasSafeArea are not turned away by this flag.
    IsSetup = true;
    SafeAreaChanged.Invoke();
    engine::Log::Info(APPLY_LOG);
}

engine::Vector2 ResolutionManager::CanvasSize() const {
    const engine::Canvas* canvas = Canvas.Get();
    const engine::RectTransform* rect = canvas ? canvas->GetRectTransform() : nullptr;
    return rect ? rect->Size() : engine::Vector2{};
}

float ResolutionManager::UnsafeTopHeight() const {
    const engine::RectTransform* rect = SafeAreaRT.Get();
    // A top anchor of 0.95 on a canvas 1600 units high gives a band of 80; an anchor above 1 would
    // give a negative band, which is raised to 0.
    return rect ? std::max(0.f, (1.f - rect->AnchorMax().y) * CanvasSize().y) : 0.f;
}

float ResolutionManager::UnsafeBotHeight() const {
    const engine::RectTransform* rect = SafeAreaRT.Get();
    return rect ? std::max(0.f, rect->AnchorMin().y * CanvasSize().y) : 0.f;
}

float ResolutionManager::UnsafeLeftWidth() const {
    const engine::RectTransform* rect = SafeAreaRT.Get();
    return rect ? std::max(0.f, rect->AnchorMin().x * CanvasSize().x) : 0.f;
}

float ResolutionManager::UnsafeRightWidth() const {
    const engine::RectTransform* rect = SafeAreaRT.Get();
    return rect ? std::max(0.f, (1.f - rect->AnchorMax().x) * CanvasSize().x) : 0.f;
}

void ResolutionManager::StopListening() {
    ScreenWatcher::RemoveOrientationChangeListener(orientationListener_);
    ScreenWatcher::RemoveResolutionChangeListener(resolutionListener_);
    orientationListener_ = 0;
    resolutionListener_ = 0;
}

void ResolutionManager::OnDestroy() {
    // A duplicate removed in Awake leaves here, so the live instance keeps its listeners and its
    // place.
    if (instance != this) return;
    StopListening();
    Uninstall(this);
    instance = nullptr;
}

ResolutionManager::~ResolutionManager() {
    Uninstall(this);
    if (instance == this) instance = nullptr;
}

}  // namespace velmora
