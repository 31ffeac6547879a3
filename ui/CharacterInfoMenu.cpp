/*
 * Fills the captain panel from the active session and slides it in and out through SlidePanel.
 * actionTaken is the gate: it starts true, Show clears it and Close sets it again, so the button
 * is heard only in between and one showing closes once.
 */
#include "ui/CharacterInfoMenu.h"

#include <cstdint>
#include <string>

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/SlidePanel.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"

namespace velmora {

void CharacterInfoMenu::Show() {
    GetGameObject()->SetActive(true);
    actionTaken = false;
    if (GameSession* session = UiSession::Active()) {
        const ExpGainer& exp = session->captain.captainExp;
        if (engine::Label* level = levelIndicatorText.Get()) {
            level->SetText(
                UiText::Format(TranslationHandler::Translate("level_header"), {std::to_string(exp.getLevel())}));
        }
        if (engine::Label* label = expTextExplanation.Get()) {
            // The casts drop any fraction, so 99.9 out of 150 reads 99/150.
            label->SetText(std::to_string(static_cast<int64_t>(exp.getExp())) + "/" +
                           std::to_string(static_cast<int64_t>(exp.getMaxLevelExp())));
        }
    }
    GamepadMultiRowMenu* grid = characterMenu.Get();
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<CharacterInfoMenu> self(this);
    // The callback may outlive the menu, so it holds a handle and does nothing once the menu is
    // gone.
    SlidePanel::Open(GetGameObject(), grid, HiddenPos, [self] {
        if (CharacterInfoMenu* menu = self.Get()) SlidePanel::ShrinkFrame(menu->characterMenu.Get(), false);
    });
}

void CharacterInfoMenu::Close() {
    if (actionTaken) return;
    actionTaken = true;
    GamepadMultiRowMenu* grid = characterMenu.Get();
    // Turns off the grid's own input handling before the panel starts to move.
    if (grid) grid->SetInteractable(false);
    SlidePanel::Close(GetGameObject(), grid, HiddenPos, nullptr);
}

void CharacterInfoMenu::ShowSkillWindow() {
    if (showSkillWindow) showSkillWindow();
}

void CharacterInfoMenu::Update() {
    if (!actionTaken && engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
}

}  // namespace velmora
