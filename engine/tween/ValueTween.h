#pragma once
// A tween of one value through a getter and setter. Any type works that either has a static
// T::Lerp(from, to, t) or supports from + (to - from) * t, so floats, colours and vectors all do.
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <typename T>
T TweenLerp(const T& from, const T& to, float t) {
    if constexpr (requires { T::Lerp(from, to, t); }) {
        return T::Lerp(from, to, t);
    } else {
        return from + (to - from) * t;
    }
}

template <typename T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    bool RenderAt(float t, bool) override {
        if (!Reached(t, delay)) return false;
        if (!started) {
            started = true;
            from_ = getter_();  // taken when the tween starts, after its delay
        }
        const float local = std::max(t - delay, 0.0f);
        if (duration <= 0.0f) {
            setter_(end_);
            return true;
        }
        const bool endless = loops < 0;
        const float total = endless ? kForever : duration * static_cast<float>(loops);
        if (Reached(local, total)) {
            // The last loop of a yoyo with an even count ends back at the start.
            const bool backAtStart = loopType == LoopType::Yoyo && loops % 2 == 0;
            setter_(backAtStart ? from_ : end_);
            return true;
        }
        const float loopIndex = std::floor(local / duration);
        float progress = (local - loopIndex * duration) / duration;
        if (loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) progress = 1.0f - progress;
        const float eased = EaseValue(ease, progress);
        setter_(eased >= 1.0f ? end_ : TweenLerp(from_, end_, eased));
        return false;
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T end_;
    T from_{};
};

}  // namespace engine
