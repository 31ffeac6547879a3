/*
 * Carries one question from Show to its answer. Show fills in the texts and callbacks and asks for
 * a place on the menu stack; becoming the top menu starts a timer whose end sets available, the
 * flag that both Update and Answer require. Confirm and Cancel meet in Answer, which closes the
 * dialog and then runs the chosen callback.
 */
#include "ui/ModalMenu.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/PlayerInputAxes.h"
#include "ui/UiSounds.h"

namespace velmora {

ModalMenu* ModalMenu::currentMenu() {
    // A dialog already marked for destruction counts as absent, so callers must test for null.
    ModalMenu* menu = current_.Get();
    return menu && !menu->IsDestroyPending() ? menu : nullptr;
}

void ModalMenu::Awake() {
    if (setAsCurrent) current_ = this;
    GetGameObject()->SetActive(false);
}

void ModalMenu::Show(const std::string& _text, const std::string& _yesBtnText, const std::string& _noBtnText,
                     OnButtonPress yesBtn, OnButtonPress noBtn, bool showNoBtn) {
    GetGameObject()->SetActive(true);
    MenuManager::AttemptOpen(this, false);
    if (engine::Label* l = desc.Get()) l->SetText(_text);
    if (engine::Label* l = yesText.Get()) l->SetText(_yesBtnText);
    if (engine::Label* l = noText.Get()) l->SetText(_noBtnText);
    yesBtnPressed = std::move(yesBtn);
    noBtnPressed = std::move(noBtn);
    // Reset here, so a caller that wants the flag has to set it after Show, not before.
    cancelTakesFirst = false;
    if (engine::Button* b = noButton.Get()) b->GetGameObject()->SetActive(showNoBtn);
}

void ModalMenu::StartLockout() {
    // Only one timer may run: a dialog enabled again 0.3 s into the wait starts a full 0.4 s anew.
    lockout_.Kill();
    // Unscaled: the settings opened from the pause menu ask questions while time stands still.
    engine::Handle<ModalMenu> self(this);
    lockout_ = engine::TweenManager::NewSequence();
    lockout_.AppendInterval(INPUT_LOCKOUT).AppendCallback([self] {
        if (ModalMenu* menu = self.Get()) menu->available = true;
    });
    lockout_.SetUnscaled();
}

void ModalMenu::MenuEnable(bool) {
    GetGameObject()->SetActive(true);
    StartLockout();
}

void ModalMenu::MenuDisable(bool minimizing) {
    // Covered, the dialog stays up and answerable; removed, it goes.
    if (minimizing) return;
    // A timer left running would make the hidden dialog available.
    lockout_.Kill();
    GetGameObject()->SetActive(false);
}

void ModalMenu::Update() {
    if (!available) return;
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName(0))) {
        Confirm();
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName())) {
        if (cancelTakesFirst) {
            Confirm();
        } else {
            Cancel();
        }
    }
}

void ModalMenu::Confirm() { Answer(true); }
void ModalMenu::Cancel() { Answer(false); }

void ModalMenu::Answer(bool yes) {
    if (!available) return;
    // Cleared before anything else, so a second press or a call from inside the callback finds the
    // dialog closed to answers and is dropped.
    available = false;
    if (yes) {
        UiSounds::ButtonConfirm();
    } else {
        UiSounds::ButtonCancel();
    }
    MenuManager::AttemptClose(this);
    GetGameObject()->SetActive(false);
    // Copied first: the answer may show the dialog again with new callbacks.
    OnButtonPress answer = yes ? yesBtnPressed : noBtnPressed;
    if (answer) answer();
}

}  // namespace velmora
