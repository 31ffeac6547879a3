/*
 * Runs the shared note panel: it opens for one game, colours its buttons, slides between a
 * listening and a waiting height, and forwards presses to that game. Show stores the receiver
 * along with a lifetime token, and each press passes TakesInput and then Receiver before it
 * reaches the game. A static handle to the panel woken last lets games find it without a
 * reference.
 */
#include "island/music/CarrotMinigameMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "trade/ShipInfoMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"

namespace velmora {

CarrotMinigameMenu* CarrotMinigameMenu::carrotMenu() { return current_.Get(); }

void CarrotMinigameMenu::Awake() {
    current_ = this;
    // The panel starts out of use; the handle is set first, so carrotMenu can find it while it is
    // inactive.
    GetGameObject()->SetActive(false);
}

void CarrotMinigameMenu::OnDestroy() {
    // A newer panel may have taken the handle already, and destroying the old one must not clear
    // it.
    if (current_.Get() == this) current_ = {};
}

engine::RectTransform* CarrotMinigameMenu::ChoiceRect() const {
    GamepadMultiRowMenu* menu = choiceMenu.Get();
    return menu ? dynamic_cast<engine::RectTransform*>(menu->GetTransform()) : nullptr;
}

CarrotMinigameMenu::ButtonPressRegisterer* CarrotMinigameMenu::Receiver() const {
    // The raw pointer is handed out only while the game's token lives. Showing the panel with a
    // null receiver stores an empty token, which counts as expired and gives nullptr too.
    return registerLifetime_.expired() ? nullptr : buttonRegister;
}

void CarrotMinigameMenu::Show(const std::vector<engine::Color>& colors, ButtonPressRegisterer* receiver,
                              float baseDudukPosY) {
    if (baseDudukPosY != -1.0f) activeYPos = baseDudukPosY;
    shown_ = true;
    slide_.Kill();
    MenuManager::OpenWithOverlay(GetGameObject(), ChoiceRect(), choiceMenu.Get(), {0.0f, hiddenYPos}, nullptr,
                                 {0.0f, hiddenYPos}, false, true, false);
    buttonRegister = receiver;
    registerLifetime_ = receiver ? receiver->RegistererLifetime() : std::weak_ptr<const void>{};
    // Colours beyond the buttons or notes are ignored, and buttons beyond the colours keep the
    // tint of the previous showing.
    for (size_t n = 0; n < colors.size(); ++n) {
        if (n < buttons.size())
            if (engine::Button* button = buttons[n].Get())
                if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(colors[n]);
        if (n < noteSprites.size())
            if (engine::Image* note = noteSprites[n].Get()) note->SetColor(colors[n]);
    }
    // The ship panel would cover the buttons.
    for (ShipInfoMenu* shipPanel : engine::SceneManager::FindObjectsOfType<ShipInfoMenu>())
        if (shipPanel->GetGameObject()->Name() == ShipInfoMenu::OBJECT_NAME) shipPanel->Close();
    EnableInput();
}

void CarrotMinigameMenu::EnableInput() { Slide(activeYPos, engine::Ease::OutSine); }

void CarrotMinigameMenu::DisableInput() { Slide(disabledYPos, engine::Ease::InSine); }

void CarrotMinigameMenu::Slide(float y, engine::Ease ease) {
    engine::RectTransform* rect = ChoiceRect();
    if (!rect) return;
    // Only the previous listening slide gives way: the opening slide keeps its end, which lets
    // the panel take input.
    slide_.Kill();
    // Unscaled, so the slide keeps its pace when game time is slowed or stopped.
    slide_ = engine::UiTween::AnchorPos(*rect, {0.0f, y}, INPUT_SLIDE_TIME).SetEase(ease).SetUnscaled();
}

void CarrotMinigameMenu::Hide() {
    if (!shown_) return;
    // Cleared before the closing slide starts, so presses are refused at once and a second Hide
    // does nothing.
    shown_ = false;
    slide_.Kill();
    MenuManager::CloseWithOverlay(GetGameObject(), ChoiceRect(), choiceMenu.Get(), {0.0f, hiddenYPos}, [] {},
                                  HIDE_TIME, false, true);
}

bool CarrotMinigameMenu::TakesInput() const {
    const GamepadMultiRowMenu* menu = choiceMenu.Get();
    return shown_ && menu && menu->IsInteractable();
}

void CarrotMinigameMenu::ButtonPress(int32_t num) {
    if (!TakesInput()) return;
    if (ButtonPressRegisterer* receiver = Receiver()) receiver->RegisterInput(num);
}

void CarrotMinigameMenu::CancelInput() {
    if (!TakesInput()) return;
    if (ButtonPressRegisterer* receiver = Receiver()) receiver->CancelInput();
}

}  // namespace velmora
