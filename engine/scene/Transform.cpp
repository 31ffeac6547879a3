/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * the parent chain on each call, with nothing cached. Going to world space, each level scales,
 * then rotates, then moves; the inverse undoes these in the opposite order, from the root down.
 * Reparenting and sibling lists go through World.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Positive degrees turn x towards y: (1, 0) by 90 gives about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale cannot be undone; treat the axis as collapsed rather than dividing by zero.
float SafeDivide(float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; }

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 position) { localPosition_ = position; }
void Transform::SetLocalRotation(float degrees) { localRotation_ = degrees; }
void Transform::SetLocalScale(Vector3 scale) { localScale_ = scale; }

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 out = p;
    for (const Transform* t = this; t; t = t->parent_) {
        // With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0,
        // 2), then (5, 2).
        const Vector2 xy = Rotate({out.x * t->localScale_.x, out.y * t->localScale_.y}, t->localRotation_);
        out = Vector3(xy.x, xy.y, out.z * t->localScale_.z) + t->localPosition_;
    }
    return out;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion reaches the root first, so each level gets a point already in its parent's
    // space.
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 d = local - localPosition_;
    const Vector2 xy = Rotate(d.XY(), -localRotation_);
    return {SafeDivide(xy.x, localScale_.x), SafeDivide(xy.y, localScale_.y), SafeDivide(d.z, localScale_.z)};
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::Rotation() const {
    float r = 0.0f;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    // Under a parent at 30, a world angle of 90 is stored as 60; angles are not wrapped.
    localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = Vector3::One();
    for (const Transform* t = this; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Read before Reparent, because all three depend on the old parent.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = LossyScale();
    if (!World::Get().Reparent(this, parent)) return;
    if (!worldPositionStays) return;
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 is stored as 0.5.
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the parent, so a transform is not its own child.
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const { return World::FindPath(children_, path, true); }

int Transform::GetSiblingIndex() const {
    // The cast is needed just to call SiblingList; the list is only read here.
    auto& list = World::Get().SiblingList(const_cast<Transform*>(this));
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = World::Get().SiblingList(this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal: among four siblings the last slot is 3, so the 4 passed by
    // SetAsLastSibling becomes 3.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
    if (parent_) parent_->OnTransformChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(World::Get().SiblingList(this).size())); }

}  // namespace engine
