/*
 * Keeps an on/off flag and enables or disables a graphic to match; left clicks flip it through
 * SetIsOn, the path that notifies listeners.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // Done before the listeners run, so they find the graphic already matching.
    ShowGraphic();
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
