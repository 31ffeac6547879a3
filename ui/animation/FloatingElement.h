#pragma once
// One drifting decoration of a background band: it moves at its own speed and, once it leaves
// its area, comes back in from the side it moves away from with a new speed.
#include "engine/math/Vector2.h"
#include "ui/animation/ParallaxBackground.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class FloatingElement : public ParallaxBackground::BGElement {
public:
    float PreGenerate(engine::Transform* parent, engine::Vector2 topLeft, engine::Vector2 bottomRight) override;
    void GenerateNew(engine::Transform* parent, engine::Vector2 topLeft, engine::Vector2 bottomRight) override;
    // A new velocity inside the ranges (and, when asked, facing the way it moves).
    void Init();

    float dx = 0.0f;
    float dy = 0.0f;
    float minDx = 0.0f;
    float maxDx = 0.0f;
    float minDy = 0.0f;
    float maxDy = 0.0f;
    bool randomSign = true;
    bool turnsToMatchMoveDirection = false;
    float emptySpaceRangeMin = 0.0f;
    float emptySpaceRangeMax = 0.0f;
    engine::Vector2 topLeftMoveBorder;
    engine::Vector2 bottomRightMoveBorder;
    engine::SpriteRenderer* sr = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace velmora
