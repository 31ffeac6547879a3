/*
 * Shows one text notice at a time on an object that is switched off between notices. Show
 * activates it, sets the display clock and starts the fade in; Update advances the clock and asks
 * for Close; Close fades out and switches the object off when that fade ends. Both directions
 * share the one routine handle `fade`, which is how the rest of the code knows that a fade is
 * under way.
 */
#include "ui/ToastPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

// Any key, mouse button or bound pad button of the player, pressed this frame.
bool AnyButtonPressed() {
    using engine::Input;
    if (Input::AnyKeyPressed()) return true;
    for (auto b : {engine::MouseButton::Left, engine::MouseButton::Right, engine::MouseButton::Middle}) {
        if (Input::GetMouseButtonDown(b)) return true;
    }
    for (const auto& action : Input::Bindings().Actions()) {
        if (Input::GetButtonDown(action.name)) return true;
    }
    return false;
}

}  // namespace

ToastPanel* ToastPanel::activeToastPanel() {
    ToastPanel* panel = active_.Get();
    // A panel already marked for destruction counts as none, so callers do not show a notice on
    // it.
    return panel && !panel->IsDestroyPending() ? panel : nullptr;
}

void ToastPanel::Awake() {
    // The panel that woke last takes the place.
    if (!ignoreToast) active_ = this;
    if (!parts.img) parts.img = GetGameObject()->GetComponent<engine::Image>();
    for (engine::RawImage* raw : GetGameObject()->GetComponentsInChildren<engine::RawImage>(true)) {
        parts.childRawImages.emplace_back(raw);
    }
    if (engine::Label* label = parts.text.Get()) {
        // The label's colour is read here, before a fade has touched it; the transparent twin
        // differs in alpha alone.
        parts.normalTextColor = label->GetColor();
        parts.transparentTextColor = parts.normalTextColor;
        parts.transparentTextColor.a = 0.0f;
    }
    GetGameObject()->SetActive(false);
}

void ToastPanel::Start() {
    if (!MoveAtStart) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        engine::UiTween::AnchorPos(*rect, FinalPos, 0.5f).SetUnscaled();
    }
}

bool ToastPanel::IsShown() const { return GetGameObject()->IsActiveSelf(); }

void ToastPanel::Show(const std::string& text, bool isPositive, bool block) {
    (void)isPositive;
    closing = false;
    GetGameObject()->SetActive(true);
    // One more second for every full 15 characters.
    t = -static_cast<float>(UiText::CharacterCount(text) / 15);
    if (engine::Label* label = parts.text.Get()) label->SetText(text);
    // The old fade has to go first: the end of a fade out switches the object off, which would
    // hide the new notice.
    StopRoutine(fade);
    fade = {};
    NoticeFade::Apply(parts, 0.0f);
    // The callback holds a handle instead of `this`, so it does nothing if the panel is gone by
    // then.
    engine::Handle<ToastPanel> self(this);
    fade = StartRoutine(NoticeFade::Run(&parts, true, [self] {
        if (ToastPanel* panel = self.Get()) panel->fade = {};
    }));
    if (engine::Image* img = parts.img.Get()) img->SetRaycastTarget(block);
}

void ToastPanel::Close() {
    // A request during a fade is dropped, not queued. For a notice whose time is up, Update asks
    // again on later frames.
    if (!IsShown() || IsFading()) return;
    // Stays true after the panel is hidden, until the next Show.
    closing = true;
    engine::Handle<ToastPanel> self(this);
    fade = StartRoutine(NoticeFade::Run(&parts, false, [self] {
        ToastPanel* panel = self.Get();
        if (!panel) return;
        panel->fade = {};
        // Cleared here so that an old hover does not hold up the next notice.
        panel->pointerOver = false;
        panel->GetGameObject()->SetActive(false);
    }));
}

void ToastPanel::Update() {
    t += engine::Time::UnscaledDeltaTime();
    if (!autoHide) return;
    // Long texts start below zero: 40 characters set t to -2, so the limit of 1.5 is passed after
    // about 3.5 seconds.
    if (t > TOAST_TIME && !pointerOver) Close();
    // A press closes the notice even while the pointer rests on it.
    if (AnyButtonPressed() && !IsFading()) Close();
}

void ToastPanel::OnPointerEnter(engine::PointerEventData&) {
    engine::Image* img = parts.img.Get();
    // Hovering counts only when Show was asked to block, since that is what makes the image a
    // raycast target.
    pointerOver = img && img->IsRaycastTarget();
}

void ToastPanel::OnPointerExit(engine::PointerEventData&) { pointerOver = false; }

}  // namespace velmora
