/*
 * Turns a box's size, offset and transform into the axis-aligned world box that the overlap tests
 * take.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Shape BoxCollider2D::WorldShape() const {
    const Transform* t = GetTransform();
    const Vector3 scale = t->LossyScale();
    // The absolute value keeps a mirroring (negative) scale from producing negative extents.
    const float hx = std::fabs(size_.x * scale.x) * 0.5f;
    const float hy = std::fabs(size_.y * scale.y) * 0.5f;
    const float r = t->Rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::fabs(std::cos(r));
    const float s = std::fabs(std::sin(r));
    Shape shape;
    shape.center = t->TransformPoint(Vector3(Offset())).XY();
    // Half sizes 2 and 1 turned by 90 degrees give 1 and 2.
    shape.halfExtents = {c * hx + s * hy, s * hx + c * hy};
    return shape;
}

}  // namespace engine
