#pragma once
// Makes its object bounce when something arrives at it: the scale jumps to a multiple of the
// base and settles back. A ping started during another restarts from the true base, so quick
// arrivals never make the object grow for good.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace velmora {

class ScalePing : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Ping(float pingTime, float startingScale);

    bool pinging = false;
    float pingTime = 0.f;
    float startingScale = 1.f;
    float t = 0.f;
    engine::Vector3 baseScale = engine::Vector3::One();
};

}  // namespace velmora
