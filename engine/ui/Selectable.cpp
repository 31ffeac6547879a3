/*
 * Reduces hover, press and selection flags to one state and paints that state on a target graphic
 * as a tint or an override sprite. Event handlers and setters change their field and then call
 * ApplyState, which asks CurrentState for the result and records it in shown_. LateUpdate compares
 * the current state with shown_, so a change that came without an event still reaches the graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Drops a press in progress, so enabling the control again while the button is held does not
    // bring the pressed look back.
    if (!interactable) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::SetTransition(Transition transition) {
    // Leave no look of the old transition behind.
    if (Graphic* g = TargetGraphic()) {
        g->SetTint(Color::White());
        if (auto* image = dynamic_cast<Image*>(g)) image->SetOverrideSprite(nullptr);
    }
    transition_ = transition;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState();
}

void Selectable::SetSprites(const SpriteState& sprites) {
    sprites_ = sprites;
    ApplyState();
}

Graphic* Selectable::TargetGraphic() const {
    // After SetTargetGraphic has been called, even with null, the object's own graphic is no
    // longer used as a fallback.
    if (targetSet_) return target_.Get();
    return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to a plain look only when it is really replaced; the same one is
    // simply repainted below.
    if (Graphic* old = TargetGraphic(); old && old != graphic) {
        old->SetTint(Color::White());
        if (auto* image = dynamic_cast<Image*>(old)) image->SetOverrideSprite(nullptr);
    }
    target_ = graphic;
    targetSet_ = true;
    ApplyState();
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority. A press dragged off the control fails the second test and shows
    // Selected, since the press also selected it; moving back over it shows Pressed again.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::Current().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left || !IsInteractable()) return;
    pressed_ = true;
    Select();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Unlike the press, the release is accepted while not interactable, so a control blocked in
    // mid-press does not keep pressed_ set.
    if (data.button != PointerEventData::Button::Left) return;
    pressed_ = false;
    ApplyState();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState();
}

void Selectable::Awake() { ApplyState(); }

void Selectable::OnEnable() {
    // OnDisable leaves selected_ alone and the selection may have moved since, so it is read
    // afresh.
    selected_ = EventSystem::Current().SelectedGameObject() == GetGameObject();
    ApplyState();
}

void Selectable::OnDisable() {
    // Without this, an old hover or press would show again on enabling.
    hovered_ = false;
    pressed_ = false;
    ApplyState();
}

void Selectable::LateUpdate() {
    if (CurrentState() != shown_) ApplyState();
}

void Selectable::ApplyState() {
    // Recorded before the early returns, so LateUpdate does not repeat the call every frame when
    // there is nothing to paint.
    shown_ = CurrentState();
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (transition_ == Transition::ColorTint) {
        switch (shown_) {
            case State::Normal: graphic->SetTint(colors_.normal); break;
            case State::Highlighted: graphic->SetTint(colors_.highlighted); break;
            case State::Pressed: graphic->SetTint(colors_.pressed); break;
            case State::Selected: graphic->SetTint(colors_.selected); break;
            case State::Disabled: graphic->SetTint(colors_.disabled); break;
        }
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (!image) return;
        switch (shown_) {
            case State::Normal: image->SetOverrideSprite(nullptr); break;
            case State::Highlighted: image->SetOverrideSprite(sprites_.highlighted); break;
            case State::Pressed: image->SetOverrideSprite(sprites_.pressed); break;
            case State::Selected: image->SetOverrideSprite(sprites_.selected); break;
            case State::Disabled: image->SetOverrideSprite(sprites_.disabled); break;
        }
    }
}

}  // namespace engine
