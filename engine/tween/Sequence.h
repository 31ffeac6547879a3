#pragma once
// Tweens and callbacks laid out on one timeline. Append places a tween after everything so far,
// Join runs it alongside the last appended one, Insert places it at a time; intervals and
// callbacks fill the timeline the same way. A sequence runs on its own clock (its unscaled flag
// decides for all its parts) and ends silently when any part's target dies.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // A tween joins one sequence only, before it has started; others are refused with a warning.
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // Length of the timeline without the sequence's own delay.
    float TimelineLength() const;
};

}  // namespace engine
