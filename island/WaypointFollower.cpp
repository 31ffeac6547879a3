/*
 * Moves a figure along its list of points, one frame at a time. Init sets up the walk; Update then
 * regains speed, serves a running hold-up, and otherwise steps towards CurrentPoint, fires that
 * point's callback once within reach and advances wayIndex. When no point is left, Update calls
 * the end callback or hands the figure back to the pool. Callbacks may start or stop a walk from
 * inside Update, so Update returns right after them or compares walkNumber before touching the
 * walk again.
 */
#include "island/WaypointFollower.h"

#include <algorithm>

#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "island/WaypointPath.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

namespace {

// Walkers move in the picture plane; z stays theirs, as it only decides what is drawn in front.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2(a.x - b.x, a.y - b.y).Length();
}

}  // namespace

void WaypointFollower::Awake() { maxspeed = baseSpeed; }

void WaypointFollower::Init(const WaypointList& list, float walkSpeed, OnLastWaypointCallback callback) {
    ++walkNumber;
    currentPathWaypoints = list;
    wayIndex = 0;
    maxspeed = walkSpeed;
    speed = walkSpeed;
    lastWptCallback = std::move(callback);
    wasVisible = false;
    // A figure back from the pool must not finish a hold-up of its previous walk.
    holdupTime = 0.0f;
    holdupCallback = nullptr;
    holdingUp = false;
    Waypoint* first = CurrentPoint();
    distToNext = first ? DistanceTo(*first) : 0.0f;
}

void WaypointFollower::Init(const WaypointPath& path, float walkSpeed, OnLastWaypointCallback callback) {
    Init(path.pathWaypoints, walkSpeed, std::move(callback));
}

// The countdown runs in Update, which does nothing without a walk, and a later Init drops the
// hold-up, so a walk has to be set before this is called.
void WaypointFollower::HoldUp(float seconds, OnLastWaypointCallback callback) {
    holdupTime = seconds;
    holdupCallback = std::move(callback);
    holdingUp = true;
    SetAnimationOn(false);
}

void WaypointFollower::Stop() {
    ++walkNumber;
    currentPathWaypoints.reset();
    wayIndex = 0;
    speed = 0.0f;
    lastWptCallback = nullptr;
    holdupTime = 0.0f;
    holdupCallback = nullptr;
    holdingUp = false;
}

bool WaypointFollower::HasArrived() const {
    return currentPathWaypoints && wayIndex >= static_cast<int32_t>(currentPathWaypoints->size());
}

void WaypointFollower::SetAnimationOn(bool on) {
    if (auto* animation = GetComponent<BasicAnimation>()) animation->SetEnabled(on);
}

Waypoint* WaypointFollower::CurrentPoint() {
    if (!currentPathWaypoints) return nullptr;
    const auto count = static_cast<int32_t>(currentPathWaypoints->size());
    // Moves wayIndex itself past points that are gone, so HasArrived turns true once only such
    // points were left.
    while (wayIndex < count) {
        if (Waypoint* point = (*currentPathWaypoints)[static_cast<size_t>(wayIndex)].Get()) return point;
        ++wayIndex;
    }
    return nullptr;
}

float WaypointFollower::DistanceTo(const Waypoint& point) const {
    return FlatDistance(GetTransform()->Position(), point.Position());
}

void WaypointFollower::Update() {
    if (!currentPathWaypoints) return;
    const float dt = engine::Time::DeltaTime();
    if (speed < maxspeed) speed = std::min(speed + maxspeed * 0.5f * dt, maxspeed);

    if (holdingUp) {
        // Overrides the gain made above, so the walker sets off again from zero; with maxspeed 80
        // it then regains 40 a second.
        speed = 0.0f;
        holdupTime -= dt;
        if (holdupTime > 0.0f) return;
        holdupTime = 0.0f;
        holdingUp = false;
        SetAnimationOn(true);
        // Moved out and cleared before the call, so the callback can order another hold-up without
        // having it wiped afterwards.
        OnLastWaypointCallback callback = std::move(holdupCallback);
        holdupCallback = nullptr;
        if (callback) callback(GetGameObject());
        return;
    }

    Waypoint* point = CurrentPoint();
    if (!point) {
        if (lastWptCallback) {
            // A copy: the callback may start a new walk and so replace itself.
            OnLastWaypointCallback callback = lastWptCallback;
            callback(GetGameObject());
        } else if (!VelmoraPoolManager::Return(GetGameObject())) {
            // Not a pooled figure: it stays where it arrived instead of trying again every frame.
            Stop();
        }
        return;
    }

    engine::Transform* transform = GetTransform();
    const float distance = DistanceTo(*point);
    // The last tenth of a leg is the slowing stretch, 20 units for a leg of 200. The gain at the
    // top of Update offsets half of the braking, so 80 falls to 40 in about a second.
    if (distance < distToNext / 10.0f && speed > 1.0f) {
        // Slows towards half speed; a walker already slower (just after a hold-up) is not sped up.
        const float floor = std::min(speed, maxspeed * 0.5f);
        speed = std::max(speed - maxspeed * dt, floor);
    }

    const engine::Vector3 here = transform->Position();
    const engine::Vector3 target = point->Position();
    const float stepLength = speed * dt;
    // Lands exactly on the point instead of overshooting, and catches a distance of zero before
    // the division below.
    if (distance <= stepLength) {
        transform->SetPosition({target.x, target.y, here.z});
    } else if (distance > 0.0f) {
        const float t = stepLength / distance;
        transform->SetPosition({here.x + (target.x - here.x) * t, here.y + (target.y - here.y) * t, here.z});
    }

    if (DistanceTo(*point) >= REACH_DISTANCE) return;
    const uint32_t walk = walkNumber;
    // Called through a copy, as the callback may replace the one stored in the point.
    if (Waypoint::OnReached reached = point->reachWaypointCallback) reached(GetGameObject());
    if (walk != walkNumber) return;
    ++wayIndex;
    if (Waypoint* next = CurrentPoint()) distToNext = DistanceTo(*next);
}

}  // namespace velmora
