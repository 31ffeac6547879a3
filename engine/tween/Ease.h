#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0 and exactly 1 at 1).
namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, Smoothstep };

// Progress outside 0..1 is clamped first.
float EaseValue(Ease ease, float t);

}  // namespace engine
