/*
 * Shows one panel for two outcomes and lets the button act on the one shown last. Show stores the
 * kind and fills in the texts; BackToMenu reads it to choose between leaving for the main menu and
 * sliding the panel away. Two flags block repeated presses: returning stays set, while closing is
 * released when the slide ends or the screen is shown again.
 */
#include "frontend/DefeatMenu.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/EndScreenReturn.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/SlidePanel.h"
#include "ui/UiText.h"

namespace velmora {

void DefeatMenu::Show(bool gameOver, int32_t bail) {
    if (returning) return;
    // Showing the screen again during its slide-out must not leave the button blocked.
    closing = false;
    GamepadMultiRowMenu* grid = defeatMenu.Get();
    // Paired with the call in the callback, which undoes the shrinking once the panel has arrived
    // and then refreshes the indicator.
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<DefeatMenu> self(this);
    MenuManager::OpenWithOverlay(GetGameObject(), defeatMenuContainer.Get(), grid, HIDDEN_POS, [self] {
        DefeatMenu* menu = self.Get();
        if (!menu) return;
        SlidePanel::ShrinkFrame(menu->defeatMenu.Get(), false);
        if (GamepadMultiRowMenu* g = menu->defeatMenu.Get()) g->RefreshIndicator();
    });
    isGameOver = gameOver;
    std::string message;
    // Game over wins whatever bail is. Otherwise a bail of 0 gives the fully covered text, and 250
    // puts "250" into the loan text.
    if (gameOver) {
        message = TranslationHandler::Translate("defeat_message");
    } else if (bail <= 0) {
        message = UiText::Format(TranslationHandler::Translate("defeat_message_bank_loan_ok"), {});
    } else {
        message = UiText::Format(TranslationHandler::TranslateRichText("defeat_message_bank_loan"),
                                 {std::to_string(bail)});
    }
    if (engine::Label* label = defeatMessage.Get()) label->SetText(message);
    if (engine::Label* label = defeatTitle.Get())
        label->SetText(TranslationHandler::Translate(gameOver ? "defeat_title_game_over" : "defeat_title_bail_out"));
    if (engine::Label* label = backButtonText.Get())
        label->SetText(TranslationHandler::Translate(gameOver ? "defeat_button_main_menu" : "defeat_button_sail_on"));
}

void DefeatMenu::BackToMenu() {
    if (returning || closing) return;
    if (isGameOver) {
        returning = true;
        if (GamepadMultiRowMenu* grid = defeatMenu.Get()) grid->SetInteractable(false);
        engine::Canvas* c = canvas.Get();
        // Without a canvas, FadeToBlack runs the steps at once. They capture nothing of this menu,
        // and the slot is cleared before the save so that the saved profile includes the change.
        EndScreenReturn::FadeToBlack(c ? c->GetRectTransform() : nullptr, [] {
            EndScreenReturn::ClearSlot(EndScreenReturn::Game());
            EndScreenReturn::SaveProfile();
            EndScreenReturn::ShowSavingIndicator();
            EndScreenReturn::LoadMainMenu();
        });
        return;
    }
    closing = true;
    engine::Handle<DefeatMenu> self(this);
    MenuManager::CloseWithOverlay(GetGameObject(), defeatMenuContainer.Get(), defeatMenu.Get(), HIDDEN_POS, [self] {
        if (DefeatMenu* menu = self.Get()) menu->closing = false;
    }, MenuManager::SLIDE_TIME, true, true);
}

}  // namespace velmora
