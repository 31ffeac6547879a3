/*
 * Slides the cloud left each frame and wraps it to the right when it is past the left limit and
 * IsVisible finds it outside the camera's view. Awake caches the renderer and the start time from
 * which the bob in Update is counted.
 */
#include "ui/animation/SlowMovingCloud.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

void SlowMovingCloud::Awake() {
    sr = GetComponent<engine::SpriteRenderer>();
    // Clouds are built with their scene, so their bob counts from the scene's start.
    loadedAt = engine::Time::TimeSinceStart();
}

bool SlowMovingCloud::IsVisible() const {
    const engine::Camera* camera = engine::Camera::Main();
    // A missing sprite or camera counts as invisible, so the x test alone then decides the wrap.
    if (!sr || !sr->GetSprite() || !camera) return false;
    const auto corners = sr->WorldCorners();
    // The corners are reduced to an upright box for the overlap test, which also covers a rotated
    // sprite.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::fmin(minX, c.x);
        maxX = std::fmax(maxX, c.x);
        minY = std::fmin(minY, c.y);
        maxY = std::fmax(maxY, c.y);
    }
    return camera->WorldView().Overlaps(engine::RectF{minX, minY, maxX - minX, maxY - minY});
}

void SlowMovingCloud::Update() {
    const float dt = engine::Time::DeltaTime();
    const auto sinceLoad = static_cast<float>(engine::Time::TimeSinceStart() - loadedAt);
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->Position() + engine::Vector3(-speed * dt, dt * dy * std::sin(sinceLoad), 0.0f);
    const int width = engine::Screen::Width();
    // At a width of 1920 the limit is x = -960 and the cloud re-enters at x = 1280.
    if (p.x < static_cast<float>(-(width / 2)) && !IsVisible()) {
        const engine::Camera* camera = engine::Camera::Main();
        const float h = camera ? camera->EffectiveOrthographicSize() : 0.0f;
        p = engine::Vector3(static_cast<float>((2 * width) / 3), engine::Random::Range(-h, h), 0.0f);
    }
    t->SetPosition(p);
}

}  // namespace velmora
