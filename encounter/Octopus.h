#pragma once
// The octopus of the encounter: it rises from the sea, lashes out with one of three tentacle
// attacks after each wrong guess, shows beaten eyes and sinks when the captain wins, and dabs and
// swims off when it wins. One animation plays at a time.
#include <cstdint>

#include "core/Util.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BasicAnimation;

class Octopus : public engine::Component {
public:
    static constexpr float APPEAR_SHIFT_X = 40.0f;
    static constexpr float APPEAR_TIME = 1.25f;
    static constexpr float DAB_WAIT = 0.5f;
    static constexpr float DAB_SWIM_TIME = 6.0f;
    static constexpr float DAB_SWIM_SCREENS = 1.2f;
    static constexpr float SINK_TIME = 1.5f;

    // Jumps a screen below the water, a little to the right, and rises back to its own height.
    void Appear();
    // Attack 1, 2 or 3 by attackIndex mod 3; the callback runs when the attack is over.
    void Attack(int32_t attackIndex, Util::VoidCallback attackDoneCallback);
    // Bound to the end of the three attack animations.
    void OnAttackDone();
    void Dab();
    // A moment after the dab, swims off to the right.
    void FinalizeDab();
    void DefeatStart();
    // After the delay, sinks by half a screen, then calls onFinish.
    void FinalizeDefeat(float delay, Util::VoidCallback onFinish);

    BasicAnimation* defaultAnimation = nullptr;
    BasicAnimation* attack1 = nullptr;
    BasicAnimation* attack2 = nullptr;
    BasicAnimation* attack3 = nullptr;
    BasicAnimation* dab = nullptr;
    engine::GameObject* defeatedEyes = nullptr;
    Util::VoidCallback onAttackDone;

    // The animation playing now; nullptr between them.
    BasicAnimation* Playing() const;

protected:
    void OnDestroy() override;

private:
    // Switches every animation off but the one given.
    void Play(BasicAnimation* animation);

    engine::Sequence move_;
};

}  // namespace velmora
