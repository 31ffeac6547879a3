#pragma once
// The player's ship arriving at an island: it flies in from the left with its fan slowing and
// its exhaust thinning, the camera following, and docks at the first building; or, with docking
// animations off or the ship already docked, it is simply there. Either way it reports once
// that it has docked.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class FrameAnimator;
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace velmora {

class ExtraDockingAnim;
class ShipData;

class Docking : public engine::Component {
public:
    using DockingCallback = std::function<void()>;

    // The camera rises this far above its scene position when the ship docks.
    static constexpr float CAMERA_RISE = 40.0f;
    static constexpr float EXHAUST_RATE = 18.0f;
    static constexpr float DOCKED_PAUSE = 0.5f;
    static constexpr float CAMERA_SETTLE_TIME = 1.0f;

    void Init(const ShipData& ship, engine::GameObject* dockObject, float cameraPosOnDock, DockingCallback onDocked,
              bool detach);
    bool IsDocked() const { return docked_; }

    engine::Handle<engine::GameObject> targetDockObject;
    engine::FrameAnimator* fanAnimator = nullptr;
    engine::ParticleEmitter* ps = nullptr;
    float extraAdjustment = 0.0f;
    ExtraDockingAnim* extraDockingAnimation = nullptr;
    engine::Handle<engine::GameObject> trap;
    float flightTime = 3.0f;
    float lifeTime = 0.0f;
    float cameraPosOnDockX = 0.0f;
    float dockingPositionX = 0.0f;
    bool inflight = false;
    DockingCallback callOnDock;
    bool detachTrap = false;
    engine::Sequence dockingSequence;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What follows the fly-in, or replaces it: no exhaust, fan still, the gangway down.
    void Arrived();
    // The idle animation once docked, then the callback, once.
    void Docked();

    bool docked_ = false;
};

}  // namespace velmora
