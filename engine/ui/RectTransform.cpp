/*
 * Works out where a UI rectangle sits from its anchors, pivot, anchored position and size delta,
 * and writes that as the Transform's local position. Setters that change the shape first adopt a
 * position written by plain Transform calls, then store the new values, then refresh. `applied_`
 * holds the position the last refresh wrote, so a different local position means something else
 * moved the object. Sizes are not stored; Rect() derives them through the parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

UiRect ParentRectOf(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    return parent ? parent->Rect() : UiRect{};
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, GameObject::ParentRef parent) {
    GameObject* go = GameObject::Create<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(go->GetTransform());
    rect->RefreshTree();
    return rect;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent != parentSeen_) {
        parentSeen_ = parent;
        parentRect_ = dynamic_cast<RectTransform*>(const_cast<Transform*>(parent));
    }
    return parentRect_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // This must run before the anchors change, because it measures the outside move from the
    // reference point of the old anchors.
    AdoptTransformMove();
    if (anchorMin_ == anchor) return;
    anchorMin_ = anchor;
    RefreshTree();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    AdoptTransformMove();
    if (anchorMax_ == anchor) return;
    anchorMax_ = anchor;
    RefreshTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    AdoptTransformMove();
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshTree();
}

void RectTransform::SetPivot(Vector2 pivot) {
    AdoptTransformMove();
    if (pivot_ == pivot) return;
    pivot_ = pivot;
    RefreshSelf();
}

// No adoption here: the new value replaces whatever an outside move left. Refreshing this object
// alone is enough, since children are placed in its local space, which a move does not change.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    RefreshSelf();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    AdoptTransformMove();
    if (sizeDelta_ == sizeDelta) return;
    sizeDelta_ = sizeDelta;
    RefreshTree();
}

Vector2 RectTransform::AnchoredPosition() const {
    if (MovedByTransform()) return LocalPosition().XY() - ReferencePoint();
    return anchoredPosition_;
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(pivot_, sizeDelta_); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(Vector2{1.0f, 1.0f} - pivot_, sizeDelta_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    AdoptTransformMove();
    // The opposite corner is read before the size changes, so it stays put. With pivot 0.5 and
    // offsets -50 and 50, a new minimum of -30 gives a size delta of 80 and position 10, and the
    // maximum is still 10 + 40 = 50.
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + Vector2::Scale(pivot_, sizeDelta_);
    RefreshTree();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    AdoptTransformMove();
    const Vector2 min = OffsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + Vector2::Scale(pivot_, sizeDelta_);
    RefreshTree();
}

void RectTransform::StretchToParent() {
    AdoptTransformMove();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {};
    anchoredPosition_ = {};
    RefreshTree();
}

UiRect RectTransform::Rect() const { return RectIn(ParentRectOf(*this)); }

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
    const Vector2 min = -Vector2::Scale(pivot_, size);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptTransformMove();
    const int a = static_cast<int>(axis);
    const float parentSize = AxisValue(ParentRectOf(*this).Size(), a);
    // Solves RectIn() for the size delta: size 250 in a parent of 400 with anchors 0.25 and 0.75
    // stores 250 - 200 = 50.
    SetAxisValue(sizeDelta_, a, size - parentSize * (AxisValue(anchorMax_, a) - AxisValue(anchorMin_, a)));
    RefreshTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptTransformMove();
    const int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    SetAxisValue(anchorMin_, a, anchor);
    SetAxisValue(anchorMax_, a, anchor);
    SetAxisValue(sizeDelta_, a, size);
    const float pivot = AxisValue(pivot_, a);
    // The distance from the edge to the pivot, negative when measured from the far edge. Right
    // edge, inset 10, size 100 and pivot 0.5 give -60, so the rectangle spans -110 to -10 from
    // that edge.
    SetAxisValue(anchoredPosition_, a, fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    RefreshTree();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const UiRect r = Rect();
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    std::array<Vector2, 4> world;
    for (int i = 0; i < 4; ++i) world[i] = TransformPoint(Vector3(local[i])).XY();
    return world;
}

UiRect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return UiRect::FromMinMax(min, max);
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    return InverseTransformPoint(Vector3(screenPoint)).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return Rect().Contains(ScreenPointToLocal(screenPoint));
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t; t = t->Parent()) {
        // The climb goes on after a match, so with nested canvases the outermost one is returned.
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

Vector2 RectTransform::ReferencePoint() const { return ReferencePointIn(ParentRectOf(*this)); }

Vector2 RectTransform::ReferencePointIn(const UiRect& parent) const {
    const Vector2 refMin = parent.Min() + Vector2::Scale(anchorMin_, parent.Size());
    const Vector2 refMax = parent.Min() + Vector2::Scale(anchorMax_, parent.Size());
    return Lerp2(refMin, refMax, pivot_);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    Transform::SetParent(parent, worldPositionStays);
    // Keeping the world position moved the local position; the refresh adopts it.
    RefreshTree();
}

bool RectTransform::MovedByTransform() const {
    // Before the first refresh there is nothing to compare with. Depth is left out of the test
    // below, so a change of z alone does not count as a move.
    if (!appliedValid_) return false;
    const Vector3 current = LocalPosition();
    return current.x != applied_.x || current.y != applied_.y;
}

void RectTransform::AdoptTransformMove() {
    if (MovedByTransform()) AdoptTransformMoveAt(ReferencePoint());
}

void RectTransform::AdoptTransformMoveAt(Vector2 reference) {
    anchoredPosition_ = LocalPosition().XY() - reference;
    applied_ = LocalPosition().XY();
}

void RectTransform::RefreshSelf() { RefreshSelfAt(ReferencePoint()); }

void RectTransform::RefreshSelfAt(Vector2 reference) {
    const Vector2 pivotPoint = reference + anchoredPosition_;
    const Vector3 current = LocalPosition();
    if (current.x != pivotPoint.x || current.y != pivotPoint.y) {
        SetLocalPosition({pivotPoint.x, pivotPoint.y, current.z});
    }
    applied_ = pivotPoint;
    appliedValid_ = true;
}

void RectTransform::RefreshTree() { RefreshTreeIn(ParentRectOf(*this)); }

// Only positions change on the way down, never sizes, so the rectangles handed down stay true.
void RectTransform::RefreshTreeIn(const UiRect& parent) {
    const Vector2 reference = ReferencePointIn(parent);
    // Adoption comes first: RefreshSelfAt() writes the position from `anchoredPosition_` and would
    // undo an outside move not yet taken over.
    if (MovedByTransform()) AdoptTransformMoveAt(reference);
    RefreshSelfAt(reference);
    const UiRect own = RectIn(parent);
    for (Transform* child : Children()) {
        // A plain Transform ends the descent; rectangles directly below it have no ParentRect()
        // and so do not depend on this one's size.
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->RefreshTreeIn(own);
    }
}

void RectTransform::OnTransformParentChanged() {
    // Both are cleared because, with no new parent, ParentRect() finds nullptr equal to
    // `parentSeen_` and returns `parentRect_` as it stands, which would still be the old parent.
    parentSeen_ = nullptr;
    parentRect_ = nullptr;
    ParentRect();
    RefreshTree();
}

}  // namespace engine
