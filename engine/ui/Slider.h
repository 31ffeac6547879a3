#pragma once
// A value between a minimum and a maximum set by pressing or dragging along a track; a fill
// rectangle grows with the value and a handle rides on it. With whole numbers the value is
// rounded (half to even) to an integer.
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); OnValueChanged hears real changes only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 along the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiAction<float>& OnValueChanged() { return onValueChanged_; }

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    // The fill is stretched from the track's start to the value; the handle is pinned at it.
    // Either may be absent. The track is the handle's parent (else the fill's, else the slider).
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_.Get(); }
    RectTransform* HandleRect() const { return handle_.Get(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    void SetFromPointer(Vector2 screenPoint);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    Vector2 grabOffset_;  // where on the handle the press landed, so the handle does not jump
    UiAction<float> onValueChanged_;
};

}  // namespace engine
