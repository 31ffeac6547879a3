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
        for (auto& spark : sparks)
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
    const size_t count = sparks.size();
    for (size_t i = 0; i < count; ++i) {
        engine::Image* image = sparks[i].Get();
        if (!image) continue;
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform()))
            rect->SetAnchoredPosition({reach * std::cos(angle), reach * std::sin(angle) - sag});
        image->SetAlpha(alpha);
    }
    // The bang: bright at once, gone within the first fifth of the life.
    if (engine::Image* image = flash.Get()) image->SetAlpha(std::max(0.0f, 1.0f - share * 5.0f));
}

}  // namespace velmora
