/*
 * Moves the captain a little each frame towards the camera's x and the ground line, within borders
 * taken from the first and last drawn buildings. Nothing happens until Init has supplied the
 * island renderer and the ground height. Each frame ends either standing, with the animation off,
 * or walking, with it on.
 */
#include "island/CaptainFigure.h"

#include <cmath>
#include <vector>

#include "buildings/IslandRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

void CaptainFigure::Init(IslandRenderer* renderer, float groundY) {
    animation = GetComponent<BasicAnimation>();
    iRenderer = renderer;
    basePos = groundY;
    initialised = true;
}

void CaptainFigure::SetAnimationOn(bool on) {
    if (animation) animation->SetEnabled(on);
}

void CaptainFigure::Update() {
    if (!initialised || !iRenderer) return;
    // The ends of the drawn chain; buildings not drawn (no object) do not count.
    engine::GameObject* first = nullptr;
    engine::GameObject* last = nullptr;
    // The borders are found afresh each frame, so they follow the chain as buildings are added or
    // removed. A single building serves as both ends.
    for (engine::GameObject* building : iRenderer->islandList()) {
        if (!building) continue;
        if (!first) first = building;
        last = building;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!first || !camera) {
        SetAnimationOn(false);
        return;
    }
    const float firstX = first->GetTransform()->Position().x;
    const float lastX = last->GetTransform()->Position().x;
    const float left = firstX - LEFT_BORDER;
    const float right = lastX + RIGHT_BORDER;

    engine::Transform* transform = GetTransform();
    const engine::Vector3 here = transform->Position();
    // With ends at x 100 and 400 the captain may be between 50 and 401, both excluded. Outside
    // that strip the captain stands still and is not led back.
    if (!(here.x > left && here.x < right)) {
        SetAnimationOn(false);
        return;
    }

    const float cameraX = camera->GetTransform()->Position().x;
    const bool cameraLeft = cameraX < here.x;
    const bool roomToWalk = cameraLeft ? std::fabs(here.x - left) > MIN_MOVE_DISTANCE
                                       : std::fabs(here.x - right) > MIN_MOVE_DISTANCE;
    if (!(std::fabs(cameraX - here.x) > MIN_MOVE_DISTANCE && roomToWalk)) {
        SetAnimationOn(false);
        return;
    }

    SetAnimationOn(true);
    const engine::Vector2 offset(cameraX - here.x, basePos - here.y);
    const float distance = offset.Length();
    const float step = CAPTAIN_SPEED * engine::Time::DeltaTime();
    // The last step lands exactly on the target instead of passing it. At speed 50 a frame of 0.02
    // s moves 1 unit.
    engine::Vector3 next(cameraX, basePos, here.z);
    if (distance > step) {
        next = {here.x + offset.x / distance * step, here.y + offset.y / distance * step, here.z};
    }
    // Only a frame longer than 0.1 s can step over a border, since walking needs more than 5 units
    // of room. The captain is put back inside it, at 86 or 400 for ends at 100 and 400: a spot on
    // the border itself would fail the strict test above and hold the captain there.
    if (next.x <= left) next = {firstX - LEFT_STAND, basePos, here.z};
    if (next.x >= right) next = {lastX, basePos, here.z};
    transform->SetPosition(next);
}

}  // namespace velmora
