/*
 * Brings the ship to its dock, either by a timed flight or at once. Init works out the stopping
 * place and picks the way: for a flight it only sets the starting state, and Start later builds
 * the tween sequence, so Init has to come before Start. While the flight lasts, Update weakens the
 * fan and exhaust in step with the time left. Both ways end in Arrived and then Docked, which
 * reports to the caller.
 */
#include "island/Docking.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/ShipData.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "island/BuildingCoordinateAdjuster.h"
#include "island/ExtraDockingAnim.h"
#include "island/IslandSettings.h"
#include "island/TransformTween.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

namespace {

engine::Transform* CameraTransform() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}

}  // namespace

void Docking::Init(const ShipData& ship, engine::GameObject* dockObject, float cameraPosOnDock,
                   DockingCallback onDocked, bool detach) {
    targetDockObject = engine::Handle<engine::GameObject>(dockObject);
    detachTrap = detach;
    // The stop is the dock's left edge less 0.375 of the ship's width. A dock at x 200 that is 80
    // wide and a ship 40 wide give 200 - 40 - 15 = 145. The detach adjustment and the building's
    // own offset are added to that.
    dockingPositionX = dockObject ? dockObject->GetTransform()->Position().x : 0.0f;
    if (dockObject) {
        if (auto* sprite = dockObject->GetComponent<engine::SpriteRenderer>())
            dockingPositionX -= sprite->WorldSize().x * 0.5f;
    }
    const auto* ownSprite = GetComponent<engine::SpriteRenderer>();
    dockingPositionX -= 0.375f * (ownSprite ? ownSprite->WorldSize().x : 0.0f);
    if (detach) dockingPositionX += extraAdjustment;
    engine::Transform* self = GetTransform();
    if (dockObject) {
        if (auto* adjuster = dockObject->GetComponent<BuildingCoordinateAdjuster>()) {
            dockingPositionX += adjuster->adjustedDrawCoordinates.x;
            engine::Vector3 p = self->Position();
            // Added to the present height, so each call of Init with such a dock shifts the ship
            // again.
            p.y += adjuster->dockingYAdjuster;
            self->SetPosition(p);
        }
    }
    cameraPosOnDockX = cameraPosOnDock;
    callOnDock = std::move(onDocked);

    engine::Transform* camera = CameraTransform();
    if (!ship.docked && IslandSettings::Current().dockingAnimations) {
        inflight = true;
        if (camera) {
            const engine::Vector3 c = camera->Position();
            // The camera starts at the ship's x, as both then travel to the same place in the same
            // time.
            camera->SetPosition({self->Position().x, c.y + CAMERA_RISE, c.z});
        }
        return;
    }
    inflight = false;
    // The same steps as at the end of a flight, without the waits. Docked comes last, so the
    // callback finds ship and camera in their final places.
    Arrived();
    const engine::Vector3 p = self->Position();
    self->SetPosition({dockingPositionX, p.y, 0.0f});
    if (camera) {
        const engine::Vector3 c = camera->Position();
        camera->SetPosition({cameraPosOnDockX, c.y + CAMERA_RISE, c.z});
    }
    Docked();
}

void Docking::Start() {
    if (!inflight) return;
    engine::Transform* self = GetTransform();
    engine::Transform* camera = CameraTransform();
    // The sequence's callbacks go through a handle, which gives nullptr once this component is
    // gone.
    engine::Handle<Docking> handle(this);
    dockingSequence = engine::TweenManager::NewSequence();
    dockingSequence.Append(TransformTween::MoveX(self, dockingPositionX, flightTime).SetEase(engine::Ease::OutSine));
    // Joined, so it runs together with the ship's move rather than after it.
    if (camera) dockingSequence.Join(TransformTween::MoveX(camera, dockingPositionX, flightTime));
    dockingSequence.AppendCallback([handle] {
        if (Docking* docking = handle.Get()) {
            docking->inflight = false;
            docking->Arrived();
        }
    });
    dockingSequence.AppendInterval(DOCKED_PAUSE);
    if (camera) {
        // The height is read after Init has raised the camera, so the settling move keeps the rise
        // and changes only x.
        const engine::Vector3 c = camera->Position();
        const engine::Vector3 settled{cameraPosOnDockX, c.y, c.z};
        dockingSequence.Append(engine::TweenManager::To<engine::Vector3>(
                                   [camera] { return camera->Position(); },
                                   [camera](const engine::Vector3& value) { camera->SetPosition(value); }, settled,
                                   CAMERA_SETTLE_TIME)
                                   .SetTarget(camera));
    }
    dockingSequence.AppendCallback([handle] {
        if (Docking* docking = handle.Get()) docking->Docked();
    });
    dockingSequence.SetTarget(this).SetLifetime(Lifetime());
}

void Docking::Update() {
    if (!inflight) return;
    lifeTime += engine::Time::DeltaTime();
    // The share of the flight still to go, from 1 down to 0. With a flight of 3 s, at 1.5 s it is
    // 0.5: the fan runs at half speed and the exhaust rate is 9. A flight time of zero gives 0 and
    // avoids the division.
    const float left = flightTime > 0.0f ? std::max(0.0f, 1.0f - lifeTime / flightTime) : 0.0f;
    if (fanAnimator) fanAnimator->SetSpeed(left);
    if (ps) {
        // The exhaust is cut for the last second instead of fading to the end: in a 3 s flight the
        // rate falls from about 6 to 0 just after 2 s.
        ps->GetSettings().rate = lifeTime > flightTime - 1.0f ? 0.0f : EXHAUST_RATE * left;
        if (!ps->IsPlaying()) ps->Play();
    }
}

// Stops the sequence, so it does not go on moving the ship or camera after the component is
// destroyed.
void Docking::OnDestroy() { dockingSequence.Kill(); }

void Docking::Arrived() {
    if (ps) {
        ps->GetSettings().rate = 0.0f;
        ps->Stop();
    }
    if (fanAnimator) fanAnimator->Stop();
    // The gangway is shown only if Init was told to detach it and its object still exists.
    if (detachTrap) {
        if (engine::GameObject* gangway = trap.Get()) gangway->SetActive(true);
    }
}

void Docking::Docked() {
    if (docked_) return;
    // Set before the callback runs, so a call that comes back here from inside it does nothing.
    docked_ = true;
    if (extraDockingAnimation) {
        if (auto* own = GetComponent<BasicAnimation>()) own->SetEnabled(false);
        extraDockingAnimation->SwitchOn();
    }
    if (callOnDock) {
        // A copy is called, so the callback may replace callOnDock without destroying the function
        // that is running.
        DockingCallback callback = callOnDock;
        callback();
    }
}

}  // namespace velmora
