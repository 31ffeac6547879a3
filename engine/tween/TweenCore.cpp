/*
 * Drives a tween's clock: Step adds frame time and renders at the new position, while Finish moves
 * the clock straight to the end. Both set the flags that Over reads.
 */
#include "engine/tween/TweenCore.h"

namespace engine {

float TweenCore::TotalLength() const { return loops < 0 ? kForever : delay + duration * static_cast<float>(loops); }

bool TweenCore::Alive() const { return !hasLifetime || !lifetime.expired(); }

bool TweenCore::HasTarget(const void* t) const { return t != nullptr && target == t; }

void TweenCore::Finish(bool withCallback) {
    if (Over()) return;
    if (!Alive()) {
        killed = true;
        return;
    }
    // An endless tween has no end to jump to: it stops where the current loop ends.
    float end = TotalLength();
    if (end == kForever) {
        const float local = static_cast<float>(position) - delay;
        // With delay 0.5, duration 2 and position 5.5, local is 5, two loops are done and the end
        // becomes 0.5 + 2 * 3 = 6.5.
        const float loopsDone = duration > 0.0f ? static_cast<float>(static_cast<long long>(local / duration)) + 1.0f : 1.0f;
        end = delay + duration * loopsDone;
    }
    position = end;
    RenderAt(end, withCallback);
    finished = true;
    if (withCallback && onComplete) onComplete();
}

bool TweenCore::Step(float dt) {
    if (Over() || paused) return Over();
    position += dt > 0.0f ? static_cast<double>(dt) : 0.0;
    const bool done = RenderAt(static_cast<float>(position), true);
    if (onUpdate && !killed) onUpdate();
    // Over is asked again because the setter or onUpdate may have ended the tween meanwhile.
    if (done && !Over()) {
        finished = true;
        if (onComplete) onComplete();
    }
    return Over();
}

}  // namespace engine
