/*
 * Keeps a quantity slider in step with the selected resource slot and sends the chosen amount on
 * when the transfer button is clicked. OnEnable subscribes to the slider and to container
 * refreshes, then sets the range and the starting value; OnDisable undoes the subscriptions.
 */
#include "trade/Mobile_QuantitySlider.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace velmora {

int32_t Mobile_QuantitySlider::CurrentValue() const {
    return Slider ? static_cast<int32_t>(std::floor(Slider->Value())) : -1;
}

void Mobile_QuantitySlider::OnEnable() {
    // Leaving early registers nothing, which OnDisable recognises by eventRegistered still being
    // false.
    if (!Slider || !ResourceSlotUI::LastSelected()) return;
    RegisterEvents();
    SetSliderValue();
    // Has to follow SetSliderValue, because it jumps to the maximum set there.
    SetSliderValueToMax();
    RefreshTexts();
}

void Mobile_QuantitySlider::OnDisable() {
    itemMaxQuantity = -1;
    // With -1 stored, the first slider change after the next show counts as new and rewrites the
    // text.
    oldSliderValue = -1;
    if (eventRegistered) UnregisterEvents();
}

void Mobile_QuantitySlider::RegisterEvents() {
    // Registering twice would leave the first pair of listeners behind without a stored id.
    if (eventRegistered) UnregisterEvents();
    const engine::Handle<Mobile_QuantitySlider> self(this);
    if (Slider) {
        sliderListenerId_ = Slider->OnValueChanged().AddListener([self](float value) {
            if (self) self->OnValueChanged(value);
        });
    }
    containerSubscription_ = ResourceSlotUI::AddRefreshListener([self] {
        // Still called once after hiding when the change event was already under way.
        if (self && self->eventRegistered) self->SetSliderValue();
    });
    eventRegistered = true;
}

void Mobile_QuantitySlider::UnregisterEvents() {
    // An id of 0 means that no slider listener was added.
    if (Slider && sliderListenerId_ != 0) Slider->OnValueChanged().RemoveListener(sliderListenerId_);
    sliderListenerId_ = 0;
    // Taken off the container it was put on: by now the selection may be gone or elsewhere.
    ResourceSlotUI::RemoveRefreshListener(containerSubscription_);
    eventRegistered = false;
}

void Mobile_QuantitySlider::SetSliderValue() {
    const ResourceContainer::StoredItem* stack = ResourceSlotUI::LastSelectedItem();
    if (!Slider || !stack) return;
    const int32_t n = stack->amount;
    if (n < 2) {
        if (SliderRoot) SliderRoot->SetActive(false);
        return;
    }
    if (SliderRoot) SliderRoot->SetActive(true);
    Slider->SetMinValue(1.f);
    Slider->SetMaxValue(static_cast<float>(n));
    itemMaxQuantity = n;
    // Runs again on container changes: if a stack of 10 shrinks to 4 while the slider is at 7, the
    // value drops to 4. A growing stack leaves the value alone.
    if (Slider->Value() > static_cast<float>(n)) Slider->SetValue(static_cast<float>(n));
}

void Mobile_QuantitySlider::SetSliderValueToMax() {
    if (Slider) Slider->SetValue(Slider->MaxValue());
}

void Mobile_QuantitySlider::RefreshTexts() {
    if (QuantityText) QuantityText->SetText(std::to_string(CurrentValue()));
}

void Mobile_QuantitySlider::OnValueChanged(float /*value*/) {
    const int32_t now = CurrentValue();
    // Movement within one whole number is ignored: going from 3.2 to 3.9 stays at 3.
    if (now == oldSliderValue) return;
    RefreshTexts();
    oldSliderValue = now;
}

void Mobile_QuantitySlider::OnTransferButtonClicked() {
    if (!Slider || !ResourceSlotUI::LastSelected()) return;
    const int32_t amount = CurrentValue();
    if (amount > 0) ResourceSlotUI::MultipleClicksForLastResourcesSelected(amount);
}

}  // namespace velmora
