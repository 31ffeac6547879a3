/*
 * Flies a pooled object along an arc by splitting the motion: a tween drives world x while Update
 * steps y.
 */
#include "ui/effects/FeedingApple.h"

#include "core/VelmoraPoolManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "ui/effects/EffectSounds.h"

namespace velmora {

void FeedingApple::Init(engine::Vector3 targetPos, float time) {
    lifeTime = 0.f;
    flyTime = time;
    engine::Transform* transform = GetTransform();
    // A tween left from an earlier flight would fight the new one over x.
    engine::TweenManager::Kill(transform);
    engine::TweenManager::To<float>([transform] { return transform->Position().x; },
                                    [transform](const float& x) {
                                        // Reads the current y and z so the tween keeps the height
                                        // Update has set.
                                        engine::Vector3 p = transform->Position();
                                        transform->SetPosition({x, p.y, p.z});
                                    },
                                    targetPos.x, flyTime)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(transform)
        .SetLifetime(GetGameObject()->Lifetime());
    // Rise and fall each take half the flight. For 1 s: h = 0.5, acceleration = 320 / 0.25 = 1280,
    // dy = 640, peaking near 160.
    const float h = flyTime / 2.f;
    acceleration = h > 0.f ? 2.f * EXTRA_HEIGHT / (h * h) : 0.f;
    dy = h * acceleration;
}

void FeedingApple::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Vector3 p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x, p.y + dy * dt, p.z});
    dy -= acceleration * dt;
    lifeTime += dt;
    if (lifeTime >= flyTime) {
        // Emptied before the call, so a callback that sets a new onArrived keeps it.
        std::function<void()> arrived = std::move(onArrived);
        onArrived = nullptr;
        if (arrived) arrived();
        VelmoraPoolManager::Return(GetGameObject());
        EffectSounds::Play(rewardClip.empty() ? std::string("eatSound") : rewardClip, 1.f, 1.f, 1.f);
    }
}

}  // namespace velmora
