#pragma once
// Walks its figure along a list of waypoints: full speed at the start, slowing near each point
// to no less than half speed, and growing back to full speed over two seconds after standing.
// A hold-up stops it for a while; at the end of the list it calls back every frame it stays
// there, or goes back to the object pool when nobody asked to hear about the end.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "island/Waypoint.h"

namespace engine {
class GameObject;
}

namespace velmora {

class WaypointPath;

class WaypointFollower : public engine::Component {
public:
    // Receives the walker's object.
    using OnLastWaypointCallback = std::function<void(engine::GameObject* walker)>;

    // Points closer than this count as reached.
    static constexpr float REACH_DISTANCE = 2.0f;

    // Starts walking a copy of the list at that speed; an earlier walk or hold-up is dropped.
    void Init(const WaypointList& list, float walkSpeed, OnLastWaypointCallback callback);
    void Init(const WaypointPath& path, float walkSpeed, OnLastWaypointCallback callback);
    // Stands still for that long with the frame animation off, then calls the callback once.
    void HoldUp(float seconds, OnLastWaypointCallback callback);
    // Forgets the walk: the figure stands where it is and nothing is called.
    void Stop();

    bool IsWalking() const { return currentPathWaypoints.has_value(); }
    // Past the last point of the list.
    bool HasArrived() const;

    std::optional<WaypointList> currentPathWaypoints;
    int32_t wayIndex = 0;
    float maxspeed = 0.0f;
    float baseSpeed = 80.0f;
    float speed = 0.0f;
    bool wasVisible = false;
    float distToNext = 0.0f;
    OnLastWaypointCallback lastWptCallback;
    float holdupTime = 0.0f;
    OnLastWaypointCallback holdupCallback;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAnimationOn(bool on);
    // The point walked to now; skips points that are gone. nullptr past the end.
    Waypoint* CurrentPoint();
    float DistanceTo(const Waypoint& point) const;

    // Set by HoldUp until its callback ran, so even a hold-up of no time ends with its callback.
    bool holdingUp = false;
    // Counts Init and Stop calls, so a reach callback that starts a new walk is not advanced past
    // the new walk's first point.
    uint32_t walkNumber = 0;
};

}  // namespace velmora
