#pragma once
// The slider inside a hint that lets a touch player move several units of the selected slot with
// one transfer button. It lives while its hint is shown: showing it ranges the slider over the
// selected stack (starting at the whole stack) and follows that container's changes; hiding it
// drops both subscriptions again.
#include <cstdint>

#include "engine/scene/Component.h"
#include "trade/ResourceSlotUI.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace velmora {

class Mobile_QuantitySlider : public engine::Component {
public:
    // The slider value rounded down to a whole number; -1 without a slider.
    int32_t CurrentValue() const;

    // Bound to the hint's transfer button.
    void OnTransferButtonClicked();
    void OnValueChanged(float value);

    void RegisterEvents();
    // Ranges the slider over the selected stack; hides it for a stack below two.
    void SetSliderValue();
    void SetSliderValueToMax();
    void RefreshTexts();
    void UnregisterEvents();

    engine::Slider* Slider = nullptr;  // may be absent
    engine::GameObject* SliderRoot = nullptr;
    engine::Label* QuantityText = nullptr;  // may be absent
    bool eventRegistered = false;
    int32_t itemMaxQuantity = -1;
    int32_t oldSliderValue = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sliderListenerId_ = 0;
    ResourceSlotUI::RefreshSubscription containerSubscription_;
};

}  // namespace velmora
