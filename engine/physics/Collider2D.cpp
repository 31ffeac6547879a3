/*
 * Answers overlap questions on world shapes and ties colliders to the TriggerSystem. Geometric
 * queries rebuild the shape from the transform at the time of the call, while IsTouching reads the
 * pairs the trigger system has recorded, so the two can disagree between trigger stages. OnEnable
 * registers a collider and OnDisable removes it, and the static point query searches just the
 * registered ones.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/TriggerSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

bool BoxContains(const Collider2D::Shape& box, Vector2 p) {
    return std::fabs(p.x - box.center.x) < box.halfExtents.x && std::fabs(p.y - box.center.y) < box.halfExtents.y;
}

}  // namespace

// Touching edges do not count: neighbouring tiles of a grid must not trigger each other.
bool Collider2D::Overlaps(const Collider2D& other) const { return ShapesOverlap(WorldShape(), other.WorldShape()); }

bool Collider2D::ShapesOverlap(const Shape& a, const Shape& b) {
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        // Comparing squares avoids a square root. Radii 1 and 2 at distance 3 give 9 < 9, which is
        // false, so touching circles stay apart.
        return (a.center - b.center).SqrLength() < r * r;
    }
    if (!a.circle && !b.circle) {
        return std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x &&
               std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y;
    }
    const Shape& circle = a.circle ? a : b;
    const Shape& box = a.circle ? b : a;
    // The point of the box closest to the circle's centre. With the centre inside the box it is
    // the centre itself, so the distance is 0 and a positive radius overlaps.
    const Vector2 nearest{Clamp(circle.center.x, box.center.x - box.halfExtents.x, box.center.x + box.halfExtents.x),
                          Clamp(circle.center.y, box.center.y - box.halfExtents.y, box.center.y + box.halfExtents.y)};
    return (circle.center - nearest).SqrLength() < circle.radius * circle.radius;
}

bool Collider2D::OverlapsPoint(Vector2 p) const {
    const Shape s = WorldShape();
    if (s.circle) return (p - s.center).SqrLength() < s.radius * s.radius;
    return BoxContains(s, p);
}

bool Collider2D::IsTouching(const Collider2D& other) const { return TriggerSystem::Get().AreTouching(*this, other); }

std::vector<Collider2D*> Collider2D::OverlapPoint(Vector2 worldPoint) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : TriggerSystem::Get().Colliders()) {
        // A collider waiting to be destroyed can still be registered, so it is filtered out here
        // as in Step.
        if (!c->IsDestroyPending() && c->OverlapsPoint(worldPoint)) found.push_back(c);
    }
    return found;
}

void Collider2D::OnEnable() { TriggerSystem::Get().Add(this); }

void Collider2D::OnDisable() { TriggerSystem::Get().Remove(this); }

}  // namespace engine
