#include "frontend/FireworkBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

float FireworkBurst::Spread(float lifeShare) {
    const float p = std::clamp(lifeShare, 0.0f, 1.0f);
    // Fast out of the shell, slowing as it opens.
    return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);
}

float FireworkBurst::Alpha(float lifeShare) {
    const float p = std::clamp(lifeShare, 0.0f, 1.0f);
    if (p <= FADE_START) return 1.0f;
    return 1.0f - (p - FADE_START) / (1.0f - FADE_START);
}

void FireworkBurst::OnEnable() {
    age = 0.0f;
    if (!colors.empty()) {
        const engine::Color color = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
        for (const auto* ring : {&sparks, &innerSparks})
            for (const auto& spark : *ring)
                if (engine::Image* image = spark.Get()) image->SetColor(color);
        if (engine::Image* image = flash.Get()) image->SetColor(color);
    }
    Place();
}

void FireworkBurst::Update() {
    age += engine::Time::UnscaledDeltaTime();
    if (age >= LIFETIME) {
        // A copy the pool did not make (a burst placed by hand) just goes out.
        if (!VelmoraPoolManager::Return(GetGameObject())) GetGameObject()->SetActive(false);
        return;
    }
    Place();
}

void FireworkBurst::Place() {
    const float share = age / LIFETIME;
    const float reach = RADIUS * Spread(share);
    const float sag = SAG * share * share;
    const float alpha = Alpha(share);
    PlaceRing(sparks, reach, sag, alpha, 0.0f);
    PlaceRing(innerSparks, reach * INNER_REACH, sag, alpha, 0.5f);
    // The bang: bright at once, gone within the first fifth of the life.
    if (engine::Image* image = flash.Get()) image->SetAlpha(std::max(0.0f, 1.0f - share * 5.0f));
}

void FireworkBurst::PlaceRing(const std::vector<engine::Handle<engine::Image>>& ring, float reach, float sag,
                              float alpha, float angleOffset) {
    const size_t count = ring.size();
    for (size_t i = 0; i < count; ++i) {
        engine::Image* image = ring[i].Get();
        if (!image) continue;
        // angleOffset in steps between two sparks, so the inner ring fills the outer one's gaps.
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + angleOffset) /
                            static_cast<float>(count);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform()))
            rect->SetAnchoredPosition({reach * std::cos(angle), reach * std::sin(angle) - sag});
        image->SetAlpha(alpha);
    }
}

}  // namespace velmora
