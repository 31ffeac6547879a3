/*
 * Types a message into a label by advancing a count of shown characters, and slides the box in and
 * out around that. Show() resets the state and starts the slide, Update() reads input and then
 * types, and FinishTyping() unlocks the choice grid and reveals the close button. Close() ends the
 * cycle, but acts as a speed-up while characters remain. typingDone marks that the finishing step
 * has run, while actionTaken marks that closing has begun.
 */
#include "ui/IntroDialogMenu.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/CharacterPortraitView.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/SlidePanel.h"
#include "ui/UiText.h"

namespace velmora {

// The full text is always in the label, so line breaks do not shift as letters appear. The count
// is in characters and is turned into a byte offset, and a negative count shows nothing. For
// "Hello" and 2 the result is "He", the tag, then "llo".
std::string IntroDialogMenu::RevealText(const std::string& text, int shownCharacters) {
    const size_t cut = UiText::PrefixBytes(text, static_cast<size_t>(std::max(0, shownCharacters)));
    return text.substr(0, cut) + HIDDEN_ALPHA_TAG + text.substr(cut);
}

// True at once for an empty text, even before FinishTyping() has run.
bool IntroDialogMenu::TextComplete() const { return activeSymbol >= textLength; }

void IntroDialogMenu::ShrinkFrame(bool shrink) { SlidePanel::ShrinkFrame(choiceMenu.Get(), shrink); }

void IntroDialogMenu::Show(const std::string& charKey, const std::string& headerMsg, const std::string& bodyMsg,
                           const std::string& buttonMsg, MenuManager::OnActionCallback onCloseCallback) {
    charDelay = defaultCharDelay;
    activeSymbol = 0;
    lastCharPostedTime = 0.0f;
    plannedText = bodyMsg;
    textLength = static_cast<int>(UiText::CharacterCount(plannedText));
    typingDone = false;
    GetGameObject()->SetActive(true);
    if (engine::Label* caption = buttonMessage.Get()) caption->SetText(buttonMsg);
    if (engine::GameObject* button = closeButton.Get()) button->SetActive(false);
    onClose = std::move(onCloseCallback);
    actionTaken = false;
    if (engine::Label* h = header.Get()) h->SetText(headerMsg);
    if (engine::Label* m = message.Get()) m->SetText("");
    ShrinkFrame(true);
    if (GamepadMultiRowMenu* grid = choiceMenu.Get()) {
        // The slide's callback runs after this call, so it holds a handle and does nothing if the
        // box has been destroyed by then.
        engine::Handle<IntroDialogMenu> self(this);
        SlidePanel::Open(
            GetGameObject(), grid, HiddenPos,
            [self] {
                IntroDialogMenu* box = self.Get();
                // A short text may be typed out before the slide ends; its close button must
                // then stay usable.
                if (!box || box->typingDone) return;
                // Keeps the grid locked while letters are still appearing; FinishTyping() unlocks
                // it.
                if (GamepadMultiRowMenu* g = box->choiceMenu.Get()) g->SetInteractable(false);
                box->ShrinkFrame(true);
            },
            ShownPos);
    }
    if (charPortrait) charPortrait->Show(charKey);
}

void IntroDialogMenu::Update() {
    // Input is read before typing, so a speed-up already counts in this frame.
    if (!actionTaken && engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName(0))) SpeedUp();
    Type();
}

void IntroDialogMenu::Type() {
    if (typingDone) return;
    // Game time: the typing holds while the game is paused.
    if (activeSymbol < textLength) lastCharPostedTime += engine::Time::DeltaTime();
    bool changed = false;
    // One long frame can release several characters. With a delay of 0.03 and 0.1 seconds saved
    // up, three appear and about 0.01 carries over. Punctuation pushes the timer down by 0.06
    // more, so the next letter comes after 0.09 seconds instead of 0.03.
    while (lastCharPostedTime > charDelay && activeSymbol < textLength) {
        lastCharPostedTime -= charDelay;
        const size_t at = UiText::PrefixBytes(plannedText, static_cast<size_t>(activeSymbol));
        const char c = at < plannedText.size() ? plannedText[at] : '\0';
        // A pause of two more character times after a stop or a comma.
        if (c == '.' || c == ',' || c == '!') lastCharPostedTime -= 2.0f * charDelay;
        ++activeSymbol;
        changed = true;
    }
    if (changed) Redraw();
    // Also reached at once by an empty text, which would otherwise never offer its close.
    if (activeSymbol >= textLength) FinishTyping();
}

void IntroDialogMenu::Redraw() {
    if (engine::Label* m = message.Get()) m->SetText(RevealText(plannedText, activeSymbol));
}

// Setting typingDone makes Type() return early from now on, so this runs once for each Show().
void IntroDialogMenu::FinishTyping() {
    typingDone = true;
    Redraw();
    ShrinkFrame(false);
    if (GamepadMultiRowMenu* grid = choiceMenu.Get()) {
        grid->SetInteractable(true);
        grid->RefreshIndicator();
    }
    if (engine::GameObject* button = closeButton.Get()) button->SetActive(true);
}

void IntroDialogMenu::SpeedUp() {
    // Each call quarters the delay down to a floor: 0.03, 0.0075, 0.001875, then 0.001. Show()
    // restores the default.
    charDelay = std::max(charDelay * 0.25f, 0.001f);
    engine::Log::Info("Speed up? " + std::to_string(charDelay));
}

void IntroDialogMenu::Close() {
    // A second call during the slide-out ends here too, so the slide and its callback are not
    // started twice.
    if (!TextComplete() || actionTaken) {
        SpeedUp();
        return;
    }
    ShrinkFrame(true);
    GamepadMultiRowMenu* grid = choiceMenu.Get();
    if (grid) grid->SetInteractable(false);
    actionTaken = true;
    SlidePanel::Close(GetGameObject(), grid, HiddenPos, onClose);
}

}  // namespace velmora
