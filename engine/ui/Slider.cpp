/*
 * Converts between a value in a range, a fraction from 0 to 1 and a place along a track. Value
 * changes pass through Set, which clamps, stores, moves the fill and handle anchors and then tells
 * listeners. Pointer input runs the other way: SetFromPointer turns a screen point into a fraction
 * and hands it to SetNormalizedValue. A press on the handle stores grabOffset_, which the
 * following drags subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float min) {
    min_ = min;
    // Setting the same value again pulls it into the new range and notifies if that moved it.
    Set(value_, true);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The bounds are sorted because std::clamp needs low <= high, which may fail between two
    // setter calls. From 0..1 with value 0, SetMinValue(5) clamps to 1..5 and gives 1;
    // SetMaxValue(10) then gives 5.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, because a new range alone moves the fraction. Listeners
    // are called last and find value and visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // Only the slider's axis is written; the other axis keeps its anchors. At n = 0.25 the
        // fill spans 0..0.25, or 0.75..1 when reversed.
        SetAxisValue(min, axis, Reversed() ? 1.0f - n : 0.0f);
        SetAxisValue(max, axis, Reversed() ? 1.0f : n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - n : n;
        SetAxisValue(min, axis, at);
        SetAxisValue(max, axis, at);
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = handle_.Get(); handle && handle->ParentRect()) return handle->ParentRect();
    if (RectTransform* fill = fill_.Get(); fill && fill->ParentRect()) return fill->ParentRect();
    return dynamic_cast<RectTransform*>(GetTransform());
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform* track = Track();
    if (!track) return;
    const int axis = Axis();
    const UiRect rect = track->Rect();
    const float length = AxisValue(rect.Size(), axis);
    // A track without length would make the division below meaningless.
    if (length <= 0.0f) return;
    const Vector2 local = track->ScreenPointToLocal(screenPoint) - grabOffset_;
    // On a track running from -200 to 200, a local 40 gives (40 + 200) / 400 = 0.6.
    float n = std::clamp((AxisValue(local, axis) - AxisValue(rect.Min(), axis)) / length, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerEventData::Button::Left || !IsInteractable()) return;
    // An offset left from an earlier handle grab would shift a press on the bare track.
    grabOffset_ = {};
    RectTransform* handle = handle_.Get();
    RectTransform* track = Track();
    if (handle && track && handle->ContainsScreenPoint(data.position)) {
        // Keep the grab point under the pointer: measure from the handle's pivot in track space.
        const Vector2 pointer = track->ScreenPointToLocal(data.position);
        const Vector2 pivot = track->ScreenPointToLocal(handle->Position().XY());
        grabOffset_ = pointer - pivot;
        // Grabbing the handle leaves the value as it is; only a drag changes it.
        return;
    }
    SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left || !IsInteractable()) return;
    SetFromPointer(data.position);
}

void Slider::Awake() {
    Selectable::Awake();
    // Places fill and handle for the initial value without telling listeners.
    Set(value_, false);
}

}  // namespace engine
