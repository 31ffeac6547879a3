#pragma once
// Position (with a z for draw depth), rotation about z in degrees and scale of a game object,
// relative to its parent; the parent and ordered children live here too. Subclasses (the UI's
// rectangles) add their own layout on top.
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // World values, derived through the parents.
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (exact while rotated parents scale uniformly).
    Vector3 LossyScale() const;

    // Local point -> world point, and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Transform* Parent() const { return parent_; }
    // Moves under a new parent (nullptr: a root of its scene), appended as the last child.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Child by name, or by a path of names from this transform ("Panel/Button"); inactive
    // children are searched too. nullptr when missing.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // Subclasses that lay children out hear about hierarchy changes here.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class World;

    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
