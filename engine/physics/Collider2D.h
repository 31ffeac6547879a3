#pragma once
// A trigger area on the plane. While two colliders on different objects overlap, both objects'
// components have heard OnTriggerEnter2D; when they part, or one is disabled, deactivated or
// destroyed, both hear OnTriggerExit2D. Overlaps are checked in the frame's trigger stage; the
// exit for a collider that goes away is sent at once.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // The area in world space: a circle, or an axis-aligned box (a rotated box is covered by the
    // box around it).
    struct Shape {
        bool circle = false;
        Vector2 center;
        Vector2 halfExtents;
        float radius = 0.0f;
    };

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    virtual Shape WorldShape() const = 0;
    bool Overlaps(const Collider2D& other) const;
    static bool ShapesOverlap(const Shape& a, const Shape& b);
    bool OverlapsPoint(Vector2 worldPoint) const;
    // Currently counted as overlapping (entered and not yet exited).
    bool IsTouching(const Collider2D& other) const;

    // Enabled trigger colliders on active objects that contain the point, in creation order.
    static std::vector<Collider2D*> OverlapPoint(Vector2 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
};

}  // namespace engine
