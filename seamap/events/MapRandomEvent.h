#pragma once
// Something drifting on the sea near the player's ship: a storm, a gust of wind, a crate of goods
// or a heap of scrap. Each is a pooled object of the map, placed by the EventFactory; it wakes up
// when the ship's picture (tagged "ship") sails into it and sleeps again when the ship leaves.
// Storms and crates are harvested by holding: the window's interaction button, the pointer on
// the event itself, or the Confirm action.
//
// For its first frames an event checks where it landed: its collider is enlarged, and touching
// anything but the ship (an island, another event) sends it back to the pool at once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class BoxCollider2D;
class Image;
}  // namespace engine

namespace velmora {

class EventInteractionButton;
class MapWindow;

class MapRandomEvent : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class RandomEventType : int32_t { Storm = 0, Scrap = 1, Passenger = 2, Wind = 3, ResourceCrate = 4, Amount = 5 };
    using EventInteraction = std::function<void(MapRandomEvent*)>;

    static constexpr const char* SHIP_TAG = "ship";
    static constexpr float DISAPPEAR_TIME = 1.5f;
    static constexpr float FADE_IN_MIN = 4.0f;
    static constexpr float FADE_IN_MAX = 6.5f;
    // Frames of the landing check.
    static constexpr int32_t SPAWN_CHECK_FRAMES = 3;
    // The interaction button hangs this far below the event's picture.
    static constexpr float BUTTON_GAP = 40.0f;
    // A storm's or a gust's sound plays at most once in this many seconds of real time.
    static constexpr float SOUND_INTERVAL = 10.0f;

    void Init(MapWindow* mapWindow, RandomEventType type, EventInteraction removal);
    // What the pool's hand-out does: fade in, fill up again, start the landing check.
    void Activate();
    // Fades out, then goes back through the removal callback.
    void Disappear();
    // Deactivates the window's interaction button, whichever event it serves.
    void HideInteractionButton();
    static int32_t generateRandomEventIndex();
    void OnSelect() {}
    void OnDeselect() {}

    // One frame of harvesting.
    virtual void Interact() {}
    virtual std::string GetInteractionName() const { return "map_event"; }
    virtual void OnEventEnabled();
    virtual void OnEventDisabled() {}
    virtual void Dissolve() {}
    virtual void InteractStart() {}
    virtual void InteractStop() {}

    // The press and release of the pointer on the event, and of the interaction button.
    void OnPress();
    void OnRelease();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    bool SpawnCheckRunning() const { return resizeFrameDelay > 0; }
    MapWindow* Window() const { return window.Get(); }
    engine::Vector2 MapPosition() const;

    engine::Image* icon = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    engine::Vector2 baseSize;
    bool finished = false;
    float sizeIncreaseForInitialCheck = 1.0f;
    RandomEventType eventType = RandomEventType::Storm;
    EventInteraction removalRequest;
    engine::Handle<MapWindow> window;
    bool eventEnabled = true;
    int32_t resizeFrameDelay = 0;

protected:
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // What each kind draws anew when handed out (charge, boost).
    virtual void Refill() {}
    // Storms and crates: harvesting is under way.
    virtual bool Harvesting() const { return false; }
    // The event leaves the scene's play (deactivated, back to the pool, destroyed).
    virtual void Deactivated() {}
    // Shows the window's interaction button under the picture, serving this event, with its
    // progress bar at the given fill. The button, or nullptr when the window has none.
    EventInteractionButton* PlaceInteractionButton(float progress);
    void RemoveNow();

private:
    engine::Tween fadeIn_;
    engine::Tween fadeOut_;
};

}  // namespace velmora
