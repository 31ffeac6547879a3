/*
 * Fills a band with random templates from left to right, then moves the whole band with the
 * camera. Init walks currentX from fromX to toX, advancing by the space each element reports plus
 * the gap. The copies become children of this transform, so Update moves them all by setting one
 * position. A band with no templates stays empty.
 */
#include "ui/animation/ParallaxBackground.h"

#include <algorithm>
#include <cmath>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace velmora {

void ParallaxBackground::Awake() {
    if (!targetCamera) targetCamera = engine::Camera::Main();
}

void ParallaxBackground::Init(engine::Vector2 _topLeft, engine::Vector2 _bottomRight, bool assignColorFilter,
                              const engine::Color& colorFilter, float gap) {
    topLeft = _topLeft;
    bottomRight = _bottomRight;
    // The span widens for rates above 0.5: a rate of 1 doubles both edges, while 0.25 leaves the
    // factor at 1.
    const float m = std::max(std::fabs(relativeToCameraMovementX * 2.0f), 1.0f);
    fromX = topLeft.x * m;
    toX = bottomRight.x * m;
    currentX = fromX;
    if (backgrounds.empty()) return;
    const float z = GetTransform()->Position().z;
    while (currentX < toX) {
        const auto& prefab =
            backgrounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(backgrounds.size())))];
        const float y = engine::Random::Range(getBottomY(), getTopY());
        engine::GameObject* copy = VelmoraPoolManager::Create(prefab, engine::Vector3(currentX, y, z), 0.0f);
        auto* element = copy ? copy->GetComponent<BGElement>() : nullptr;
        if (!element) {
            engine::Log::Warning("ParallaxBackground.Init - a background template has no element");
            return;
        }
        if (assignColorFilter) {
            if (auto* sr = copy->GetComponent<engine::SpriteRenderer>()) sr->SetColor(colorFilter);
        }
        copy->GetTransform()->SetParent(GetTransform());
        // The element's own borders are the unwidened area, with the overridden heights where set.
        const float step = element->PreGenerate(GetTransform(), {topLeft.x, getTopY()}, {bottomRight.x, getBottomY()}) + gap;
        // An element that takes no room would fill the band for ever.
        if (!(step > 0.0f)) {
            engine::Log::Warning("ParallaxBackground.Init - an element takes no room");
            return;
        }
        currentX += step;
    }
}

void ParallaxBackground::Update() {
    if (!targetCamera) return;
    const engine::Vector3 camera = targetCamera->GetTransform()->Position();
    engine::Transform* t = GetTransform();
    // Computed from the camera's position and not accumulated, so no error builds up: a camera x
    // of 200 at rate 0.25 puts the band at 50.
    t->SetPosition(engine::Vector3(camera.x * relativeToCameraMovementX, camera.y * relativeToCameraMovementY,
                                   t->Position().z));
}

}  // namespace velmora
