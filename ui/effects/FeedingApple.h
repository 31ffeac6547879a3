#pragma once
// A thrown object: slides to the target's x while rising and falling on an arc EXTRA_HEIGHT
// high, back at its starting height after the flight time; then it goes back to the pool and
// plays its arrival sound.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace velmora {

class FeedingApple : public engine::Component {
public:
    static constexpr float EXTRA_HEIGHT = 160.f;

    void Init(engine::Vector3 targetPos, float flyTime);
    void Update() override;

    float lifeTime = 0.f;
    float flyTime = 0.f;
    float acceleration = 0.f;
    float dy = 0.f;
    std::string rewardClip;  // empty: the eating sound
    // Runs on arrival, before the copy goes back to the pool.
    std::function<void()> onArrived;
};

}  // namespace velmora
