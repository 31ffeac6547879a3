#pragma once
// An on/off control: a click flips it; its graphic (a check mark) shows while it is on.
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Invokes OnValueChanged when the value changes. Works also while not interactable (code
    // may flip a toggle the player cannot).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiAction<bool>& OnValueChanged() { return onValueChanged_; }

    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    UiAction<bool> onValueChanged_;
};

}  // namespace engine
