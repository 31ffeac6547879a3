/*
 * Polls the screen in Update and turns what changed into two events, one for orientation and one
 * for resolution. Adding the first listener creates the persistent watcher object, the shared
 * last-known values and the events. Destroying that watcher drops its listeners, and the next add
 * starts afresh.
 */
#include "frontend/mobile/ScreenWatcher.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace velmora {

engine::Vector2 ScreenWatcher::ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void ScreenWatcher::init() {
    if (instance) return;
    resolution = ScreenSize();
    orientation = engine::Screen::Orientation();
    OnResolutionChange = std::make_unique<Event>();
    OnOrientationChange = std::make_unique<Event>();
    engine::GameObject* go = engine::GameObject::Create("ScreenWatcher");
    engine::SceneManager::DontDestroyOnLoad(go);
    ScreenWatcher* watcher = go->AddComponent<ScreenWatcher>();
    watcher->watchedSize_ = resolution;
    // Must be set before the new component's Start runs, which destroys any watcher that is not
    // the instance.
    instance = watcher;
}

int ScreenWatcher::AddOrientationChangeListener(std::function<void()> action) {
    init();
    return OnOrientationChange->AddListener(std::move(action));
}

int ScreenWatcher::AddResolutionChangeListener(std::function<void()> action) {
    init();
    return OnResolutionChange->AddListener(std::move(action));
}

void ScreenWatcher::RemoveOrientationChangeListener(int id) {
    // The event is null before the first add and after the watcher is destroyed; removing then
    // does nothing, and does not create a watcher as adding would.
    if (OnOrientationChange) OnOrientationChange->RemoveListener(id);
}

void ScreenWatcher::RemoveResolutionChangeListener(int id) {
    if (OnResolutionChange) OnResolutionChange->RemoveListener(id);
}

void ScreenWatcher::Start() {
    if (instance != this) engine::Object::Destroy(this);
}

void ScreenWatcher::Update() {
    if (instance != this) return;
    const engine::Vector2 size = ScreenSize();
    // Compares with watchedSize_ and not resolution, because a plain turn leaves resolution as it
    // was and would otherwise call the handler on each frame afterwards.
    if (size != watchedSize_ || engine::Screen::Orientation() != orientation) {
        watchedSize_ = size;
        HandleScreenChange();
    }
}

void ScreenWatcher::HandleScreenChange() {
    const engine::ScreenOrientation o = engine::Screen::Orientation();
    if (o != orientation) {
        // Stored before the event, so listeners that read the shared orientation get the new one.
        orientation = o;
        if (OnOrientationChange) OnOrientationChange->Invoke();
    }
    const engine::Vector2 size = ScreenSize();
    // Width and height may swap without counting as a new resolution: 1080 x 1920 turned to 1920 x
    // 1080 matches on both, while a change to 1080 x 2400 leaves 1920 unmatched and raises the
    // event.
    const bool xIsEither = resolution.x == size.x || resolution.x == size.y;
    const bool yIsEither = resolution.y == size.x || resolution.y == size.y;
    if (!(xIsEither && yIsEither)) {
        resolution = size;
        if (OnResolutionChange) OnResolutionChange->Invoke();
    }
}

void ScreenWatcher::OnDestroy() {
    if (instance != this) return;
    // Listeners belong to this watcher's lifetime; the next one starts with empty events.
    OnResolutionChange.reset();
    OnOrientationChange.reset();
    instance = nullptr;
}

ScreenWatcher::~ScreenWatcher() {
    if (instance == this) {
        OnResolutionChange.reset();
        OnOrientationChange.reset();
        instance = nullptr;
    }
}

}  // namespace velmora
