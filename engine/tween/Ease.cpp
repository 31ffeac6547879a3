/*
 * Computes eased progress with one closed formula per curve, after cutting off both ends so that
 * they come out as exactly 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            // Two parabolas meet at 0.5: t = 0.25 gives 0.125, while t = 0.75 gives u = 0.5 and so
            // 0.875.
            if (t < 0.5f) return 2.0f * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::Smoothstep: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

}  // namespace engine
