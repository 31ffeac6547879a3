#pragma once
// Runs every tween once per frame: the frame loop calls Update after the routines. Tweens made
// before Update (in the frame's updates) move in the same frame; tweens made inside a tween's
// callback start with the next Update. Killing or completing tweens from any callback is safe.
//
// A shortcut for a component is a few lines on top of To, for example:
//   Tween DoFade(Image& img, float alpha, float seconds) {
//       return TweenManager::To([&img] { return img.Alpha(); }, [&img](float a) { img.SetAlpha(a); },
//                               alpha, seconds).SetTarget(&img).SetLifetime(img.Lifetime());
//   }
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager {
public:
    // Tweens the value read by getter to end over duration seconds; the start value is read when
    // the tween starts (after its delay). The value type comes from end (write 1.0f, not 1).
    template <typename T>
    static Tween To(std::function<std::type_identity_t<T>()> getter,
                    std::function<void(const std::type_identity_t<T>&)> setter, T end, float duration) {
        auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        core->duration = duration > 0.0f ? duration : 0.0f;
        Add(core);
        return Tween(std::move(core));
    }
    static Sequence NewSequence();

    static void Update(float scaledDt, float unscaledDt);

    // By target: every tween and sequence that animates it (sequences as a whole). Kill with
    // complete jumps to the end and fires completion callbacks; Complete fires them when asked.
    // Both return how many tweens they ended.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target, bool withCallbacks = true);
    static bool IsTweening(const void* target);
    static void KillAll();
    // Drops every tween at once without callbacks: for shutdown and for test hosts' clean slates.
    static void Clear();
    // Tweens and sequences still running (not counting parts of sequences).
    static int ActiveCount();

private:
    static void Add(std::shared_ptr<TweenCore> core);
};

}  // namespace engine
