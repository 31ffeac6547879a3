#pragma once
// Notices when the screen turns or changes size, for whatever lays itself out by the screen.
// All of its state is shared: the first listener added makes the one watcher, a persistent
// object named "ScreenWatcher" that checks the screen every frame.
//
// A turn (the orientation changing) fires the orientation event. A new size fires the resolution
// event, except a plain swap of width and height, which is what a turn does to the size.
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiAction.h"

namespace velmora {

class ScreenWatcher : public engine::Component {
public:
    using Event = engine::UiAction<>;

    static ScreenWatcher* Instance() { return instance; }
    // The orientation when last recorded.
    static engine::ScreenOrientation ScreenOrientation() { return orientation; }
    // The screen's size in pixels when last recorded.
    static engine::Vector2 Resolution() { return resolution; }

    // Make the watcher when there is none, then add the action; the id removes it again.
    static int AddOrientationChangeListener(std::function<void()> action);
    static int AddResolutionChangeListener(std::function<void()> action);
    // Nothing happens when the events are gone (no watcher).
    static void RemoveOrientationChangeListener(int id);
    static void RemoveResolutionChangeListener(int id);

    ~ScreenWatcher() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void init();
    void HandleScreenChange();
    static engine::Vector2 ScreenSize();

    static inline ScreenWatcher* instance = nullptr;
    static inline std::unique_ptr<Event> OnResolutionChange;
    static inline std::unique_ptr<Event> OnOrientationChange;
    static inline engine::Vector2 resolution{};
    static inline engine::ScreenOrientation orientation = engine::ScreenOrientation::Landscape;

    // The size the watcher last looked at: a change runs the handler, as a full-screen
    // rectangle being resized would.
    engine::Vector2 watchedSize_{};
};

}  // namespace velmora
