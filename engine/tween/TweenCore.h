#pragma once
// The shared state of one running tween or sequence. Game code holds it only through Tween
// handles; the manager and sequences drive it by moving its clock to a time (RenderAt).
#include <functional>
#include <limits>
#include <memory>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Length from the first frame to the end, delay and loops included; infinite for endless loops.
    virtual float TotalLength() const;
    // Moves the tween to time t since it was started (delay included) and applies its values.
    // Returns true when t reaches the end. With callbacks false, none of its callbacks fire.
    virtual bool RenderAt(float t, bool callbacks) = 0;
    virtual bool Alive() const;
    virtual bool HasTarget(const void* target) const;

    // Jumps to the end, firing the completion callback when asked; nothing for a dead target.
    void Finish(bool withCallback);
    // Advances this tween by dt on its own clock and fires its callbacks; true once it is over.
    bool Step(float dt);
    bool Over() const { return finished || killed; }

    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;  // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    const void* target = nullptr;
    std::weak_ptr<const void> lifetime;
    bool hasLifetime = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Time since start, summed in double as the frame clock is: float sums of 1/60 s fall a
    // little short of whole seconds and would end every timer a frame late.
    double position = 0.0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool nested = false;  // owned and driven by a sequence

    // A time is reached once it is within the engine's due-time slack, as routine waits are.
    static bool Reached(float now, float due) { return now + kDueSlack >= due; }

protected:
    static constexpr float kForever = std::numeric_limits<float>::infinity();
    static constexpr float kDueSlack = static_cast<float>(Time::kDueSlack);
};

}  // namespace engine
