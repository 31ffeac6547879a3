#pragma once
// A scroll view: content larger than its viewport, moved by dragging or the wheel, clipped to
// the viewport. The content must be a direct child of the viewport. Movement is clamped: the
// content always covers the viewport; content smaller than the viewport rests at its pivot's
// side (a content pivoted at its top stays at the top).
//
// Normalised positions are 0..1 per axis: 0 shows the content's left or bottom end, 1 its right
// or top end.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // Defaults to the scroll view's own rectangle; a RectMask is added to it for the clipping.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    // UI units moved per wheel notch.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }
    // Keeps moving after a drag is let go, slowing by this fraction of speed left per second;
    // off by default.
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    // Hears the normalised position whenever it changes (moves, or the content's size changes).
    UiAction<Vector2>& OnValueChanged() { return onValueChanged_; }

    // Applies the clamp and reports changes now rather than at the end of the frame.
    void Refresh();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UiRect ContentBounds() const;  // in viewport-local units
    UiRect ViewBounds() const;
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);
    // Moves the content by a viewport-local delta on the enabled axes, then clamps.
    void MoveContent(Vector2 delta);
    Vector2 ClampOffset() const;
    void Clamp();
    void Notify();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float sensitivity_ = 30.0f;
    bool inertia_ = false;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Vector2 dragStartPointer_;  // viewport-local
    Vector2 dragStartContent_;
    Vector2 velocity_;
    Vector2 lastContentPosition_;
    Vector2 lastNotified_{-1.0f, -1.0f};
    UiAction<Vector2> onValueChanged_;
};

}  // namespace engine
