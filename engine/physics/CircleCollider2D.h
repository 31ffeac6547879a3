#pragma once
// A round trigger area around the object (plus offset); the radius grows with the larger scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vector2 offset = {}) : radius_(radius) { SetOffset(offset); }

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
