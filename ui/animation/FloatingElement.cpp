/*
 * Draws a random velocity, moves the element by it each frame and brings it back in once it has
 * crossed the border it is heading for. PreGenerate sets the area through GenerateNew, which calls
 * Init, and then reports the width to the band. Update keeps using the stored borders and calls
 * Init again before it picks an entry side, because that side depends on the new velocity.
 */
#include "ui/animation/FloatingElement.h"

#include <cmath>

#include "core/Util.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

void FloatingElement::Awake() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void FloatingElement::Init() {
    dx = engine::Random::Range(minDx, maxDx);
    dy = engine::Random::Range(minDy, maxDy);
    if (randomSign) {
        dx *= static_cast<float>(Util::RandomSign());
        dy *= static_cast<float>(Util::RandomSign());
    }
    if (turnsToMatchMoveDirection) {
        GetTransform()->SetLocalScale(dx < -0.5f ? engine::Vector3(-1.0f, 1.0f, 0.0f) : engine::Vector3(1.0f, 1.0f, 0.0f));
    }
}

float FloatingElement::PreGenerate(engine::Transform* parent, engine::Vector2 topLeft, engine::Vector2 bottomRight) {
    GenerateNew(parent, topLeft, bottomRight);
    // Without a sprite the width counts as 0 and only the random gap is returned.
    const float width = sr && sr->GetSprite() ? sr->GetSprite()->Width() : 0.0f;
    return width + engine::Random::Range(emptySpaceRangeMin, emptySpaceRangeMax);
}

void FloatingElement::GenerateNew(engine::Transform*, engine::Vector2 topLeft, engine::Vector2 bottomRight) {
    topLeftMoveBorder = topLeft;
    bottomRightMoveBorder = bottomRight;
    Init();
}

void FloatingElement::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->LocalPosition() + engine::Vector3(dx * dt, dy * dt, 0.0f);
    // Only the border in the direction of motion counts, so an element that starts outside on its
    // entry side is not reset while it drifts in.
    const bool left = (dx > 0.0f && p.x > bottomRightMoveBorder.x) || (dx < 0.0f && p.x < topLeftMoveBorder.x) ||
                      (dy > 0.0f && p.y > topLeftMoveBorder.y) || (dy < 0.0f && p.y < bottomRightMoveBorder.y);
    if (left) {
        Init();
        bool fromTopLeft;
        if (dx > 0.5f) {
            fromTopLeft = true;
        } else if (dx < -0.5f) {
            fromTopLeft = false;
        } else {
            fromTopLeft = Util::RandomSign() == 1;
        }
        const engine::Vector2 corner = fromTopLeft ? topLeftMoveBorder : bottomRightMoveBorder;
        p = engine::Vector3(corner.x, corner.y, p.z);
        // A mostly level element enters at a random height; a steeper one starts in the corner
        // itself.
        if (std::fabs(dy) < 1.0f) p.y = engine::Random::Range(bottomRightMoveBorder.y, topLeftMoveBorder.y);
    }
    t->SetLocalPosition(p);
}

}  // namespace velmora
