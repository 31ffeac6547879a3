#pragma once
// The week clock's hand: a dot going clockwise round the dial once a week, from the top.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace velmora {

class WeekClockIndicator : public engine::Component {
public:
    static constexpr float RADIUS = 48.f;

    void Update() override;
    // Where the hand's tip is a fraction p (0 to 1) into the week, each coordinate rounded half
    // to even.
    static engine::Vector2 HandPosition(float weekFraction);

    engine::RectTransform* weekClockImage = nullptr;
};

}  // namespace velmora
