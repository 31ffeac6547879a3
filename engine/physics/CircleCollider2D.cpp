/*
 * Turns a circle's radius, offset and transform into a world-space circle for the overlap tests.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Shape CircleCollider2D::WorldShape() const {
    const Transform* t = GetTransform();
    const Vector3 scale = t->LossyScale();
    Shape shape;
    shape.circle = true;
    shape.center = t->TransformPoint(Vector3(Offset())).XY();
    // Uneven scale still gives a circle: radius 0.5 at scale (2, -3) becomes 1.5.
    shape.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

}  // namespace engine
