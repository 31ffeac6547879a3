#pragma once
// A rectangular trigger area of the given size around the object (plus offset), scaled with it.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : size_(size) { SetOffset(offset); }

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Shape WorldShape() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
