#pragma once
// The transform of every UI object: a rectangle placed relative to its parent's rectangle.
//
// Anchors (min and max, 0..1 of the parent's rectangle) give a reference box in the parent; the
// rectangle's size is the reference box's size plus sizeDelta, and its pivot point sits at the
// point of the reference box given by the pivot, moved by anchoredPosition. Equal anchors pin
// the rectangle to one point of the parent; anchors 0 and 1 stretch it with the parent.
//
// The anchor values are the truth: the Transform's local position is derived from them whenever
// they, the own size or the parent's size change (also after re-parenting). Moving the object
// through the plain Transform calls (a world position set or tweened by effects) is kept: the
// anchored position is taken from where it was put. Local UI units are reference-resolution
// units; a canvas scales them to output pixels.
#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // A new active UI object under `parent` (a canvas or another UI object), anchored at the
    // centre with a size of 100 x 100.
    static RectTransform* Create(std::string name, GameObject::ParentRef parent = {});

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Changing the pivot keeps anchoredPosition, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    // Lower-left and upper-right corners relative to the anchors' reference box corners.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors 0..1 and offsets zero: the rectangle covers its parent.
    void StretchToParent();

    // The rectangle in its own local space (the pivot at the origin).
    UiRect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to one parent edge at `inset` from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in UI screen space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners.
    UiRect WorldRect() const;
    // A UI screen point (origin bottom-left, output pixels) in this rectangle's local space.
    Vector2 ScreenPointToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The root canvas this rectangle draws on, or nullptr.
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;

    // Re-parenting a UI object keeps its anchors, pivot, size and anchored position by default,
    // so it lands where its anchors say in the new parent. With worldPositionStays the anchored
    // position is changed instead so the pivot stays where it is on screen. (Through a plain
    // Transform pointer the base rule applies until the canvas's next frame re-applies the
    // anchors.)
    void SetParent(Transform* parent, bool worldPositionStays = false);

    // Recomputes the local position of this rectangle and of everything under it from the
    // anchors. The setters call it; the canvas calls it each frame as a safety net.
    void RefreshTree();

protected:
    void OnTransformParentChanged() override;

private:
    void RefreshSelf();
    void RefreshSelfAt(Vector2 reference);
    // Takes over a position that Transform calls put the object at since the last refresh.
    void AdoptTransformMove();
    void AdoptTransformMoveAt(Vector2 reference);
    bool MovedByTransform() const;
    // The point of the parent's rectangle the anchors and pivot refer the position to.
    Vector2 ReferencePoint() const;
    // The same from the parent's rectangle known already: a refresh of a tree hands each
    // rectangle down to its children instead of every child working out the whole chain above.
    Vector2 ReferencePointIn(const UiRect& parent) const;
    UiRect RectIn(const UiRect& parent) const;
    void RefreshTreeIn(const UiRect& parent);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 applied_{};  // the local position the last refresh wrote
    bool appliedValid_ = false;
    // The parent as a rectangle, looked up once per parent: layout asks for it constantly.
    mutable const Transform* parentSeen_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace engine
