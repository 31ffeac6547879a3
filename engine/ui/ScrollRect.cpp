/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position, driven by
 * drags, the wheel, leftover speed or a normalized position. Each of these ends in Refresh(),
 * which clamps before it notifies, so listeners see the settled position. The bounds being
 * compared share one space only when the content is a direct child of the viewport. LateUpdate()
 * measures speed during a drag, plays it out afterwards and refreshes again, which also catches
 * content resized in between.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Sizes closer than this count as equal, so float noise does not flip a position between 0 and 1.
constexpr float kEpsilon = 0.001f;
}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    Refresh();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (viewport && !viewport->GetGameObject()->GetComponent<RectMask>()) viewport->GetGameObject()->AddComponent<RectMask>();
    Refresh();
}

UiRect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (!content) return {};
    const UiRect r = content->Rect();
    const Vector3 p = content->LocalPosition();
    const Vector3 s = content->LocalScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

UiRect ScrollRect::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    return viewport ? viewport->Rect() : UiRect{};
}

float ScrollRect::NormalizedAxis(int axis) const {
    const UiRect c = ContentBounds();
    const UiRect v = ViewBounds();
    const float cMin = AxisValue(c.Min(), axis);
    const float vMin = AxisValue(v.Min(), axis);
    const float hidden = AxisValue(c.Size(), axis) - AxisValue(v.Size(), axis);
    // Content that fits leaves no range to divide by, so the answer is 1 when it starts before the
    // viewport and 0 otherwise.
    if (hidden <= kEpsilon) return vMin > cMin + kEpsilon ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const UiRect c = ContentBounds();
    const UiRect v = ViewBounds();
    const float hidden = AxisValue(c.Size(), axis) - AxisValue(v.Size(), axis);
    // The inverse of NormalizedAxis(): 0.25 with 200 hidden puts the content's minimum 50 before
    // the viewport's. Only the difference to the present minimum is added below, so anchors and
    // pivot need no handling.
    const float newMin = AxisValue(v.Min(), axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    SetAxisValue(position, axis, AxisValue(position, axis) + newMin - AxisValue(c.Min(), axis));
    content->SetAnchoredPosition(position);
    Refresh();
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = content_.Get();
    if (!content) return;
    if (!horizontal_) delta.x = 0.0f;
    if (!vertical_) delta.y = 0.0f;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    Refresh();
}

Vector2 ScrollRect::ClampOffset() const {
    Vector2 offset;
    const RectTransform* content = content_.Get();
    if (!content) return offset;
    const UiRect c = ContentBounds();
    const UiRect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) continue;
        float cMin = AxisValue(c.Min(), axis);
        float cMax = AxisValue(c.Max(), axis);
        const float vMin = AxisValue(v.Min(), axis);
        const float vMax = AxisValue(v.Max(), axis);
        const float diff = (vMax - vMin) - (cMax - cMin);
        if (diff > 0.0f) {
            // Short content is treated as viewport-sized around its pivot, so it rests at the
            // pivot's side instead of being pushed against both edges.
            const float pivot = AxisValue(content->Pivot(), axis);
            // A viewport of 100 and content of 40 with pivot 1 move only cMin, by 60, so the
            // content comes to rest with its upper edge on the viewport's.
            cMin -= diff * pivot;
            cMax += diff * (1.0f - pivot);
        }
        float move = 0.0f;
        // The content now counts as at least viewport-sized, so only one of its edges can leave a
        // gap.
        if (cMin > vMin) move = vMin - cMin;
        else if (cMax < vMax) move = vMax - cMax;
        SetAxisValue(offset, axis, move);
    }
    return offset;
}

void ScrollRect::Clamp() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 offset = ClampOffset();
    if (offset.x != 0.0f || offset.y != 0.0f) {
        content->SetAnchoredPosition(content->AnchoredPosition() + offset);
        // Speed ends only on the axis that was pushed back; the other keeps coasting.
        if (offset.x != 0.0f) velocity_.x = 0.0f;
        if (offset.y != 0.0f) velocity_.y = 0.0f;
    }
}

void ScrollRect::Notify() {
    const Vector2 now = NormalizedPosition();
    if (now == lastNotified_) return;
    // Stored before the callback runs, so a listener that refreshes the view at the same position
    // stops at the check above instead of being called again.
    lastNotified_ = now;
    onValueChanged_.Invoke(now);
}

void ScrollRect::Refresh() {
    Clamp();
    Notify();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (data.button != PointerEventData::Button::Left || !content || !viewport) return;
    dragging_ = true;
    velocity_ = {};
    // From where the press began, so the content stays under the pointer through the threshold.
    dragStartPointer_ = viewport->ScreenPointToLocal(data.pressPosition);
    dragStartContent_ = content->AnchoredPosition();
    lastContentPosition_ = dragStartContent_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (!dragging_ || data.button != PointerEventData::Button::Left || !content || !viewport) return;
    // Measured from the start of the drag, not summed per event. Once the content is held at a
    // limit, it follows again only when the pointer is back where it grabbed it.
    const Vector2 moved = viewport->ScreenPointToLocal(data.position) - dragStartPointer_;
    Vector2 target = dragStartContent_ + moved;
    if (!horizontal_) target.x = content->AnchoredPosition().x;
    if (!vertical_) target.y = content->AnchoredPosition().y;
    content->SetAnchoredPosition(target);
    Refresh();
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerEventData::Button::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    Vector2 wheel = data.scrollDelta;
    // A wheel that turns the wrong way for a one-axis view still scrolls it.
    if (vertical_ && !horizontal_ && std::fabs(wheel.x) > std::fabs(wheel.y)) wheel.y = wheel.x;
    // The sign flips so that wheel up shows what lies to the left: a y of 1 becomes an x of -1,
    // and the content moves right.
    if (horizontal_ && !vertical_ && std::fabs(wheel.y) > std::fabs(wheel.x)) wheel.x = -wheel.y;
    // Wheel up shows what lies above: the content moves down. Wheel right moves it left.
    MoveContent({-wheel.x * sensitivity_, -wheel.y * sensitivity_});
}

void ScrollRect::Awake() {
    if (RectTransform* viewport = Viewport(); viewport && !viewport->GetGameObject()->GetComponent<RectMask>()) {
        viewport->GetGameObject()->AddComponent<RectMask>();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 frameVelocity = (content->AnchoredPosition() - lastContentPosition_) / dt;
        // The blend evens out jumpy input: a frame of 0.02 s takes a fifth of the new speed, and
        // one of 0.1 s or more takes all of it.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10.0f));
    } else if (!dragging_ && inertia_ && dt > 0.0f && velocity_.SqrLength() > 1.0f) {
        MoveContent(velocity_ * dt);
        // Raising the rate to dt keeps the decay independent of the frame rate: over one second
        // the factors multiply to the rate itself.
        velocity_ *= std::pow(decelerationRate_, dt);
    } else if (!dragging_) {
        // Reached with inertia off, at a speed of 1 or less, or when no time has passed; clearing
        // here ends the slow tail of a coast.
        velocity_ = {};
    }
    lastContentPosition_ = content->AnchoredPosition();
    Refresh();
}

}  // namespace engine
