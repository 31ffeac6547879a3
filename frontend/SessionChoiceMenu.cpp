/*
 * Shows the profile's save slots and decides what a press on one leads to. Refresh rebuilds the
 * gamepad rows and the summaries from the profile, and has to run again whenever a slot changes. A
 * slot not yet started leads to the mode panel, while a started one is continued only after a
 * question. The dialog's answers arrive later, so their callbacks hold a handle to this panel and
 * check it before use.
 */
#include "frontend/SessionChoiceMenu.h"

#include <string>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "frontend/GameStarter.h"
#include "frontend/MainMenuScene.h"
#include "frontend/ModeSetupMenu.h"
#include "frontend/PanelSlide.h"
#include "frontend/SceneChange.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/UiSounds.h"
#include "ui/hud/InfoPanels.h"

namespace velmora {

namespace {

GameSession* Slot(Profile* profile, int32_t idx) {
    // The range is checked before the cast, since a negative index would turn into a huge one. The
    // result can still be null for an empty slot, and it stays owned by the profile.
    if (!profile || idx < 0 || idx >= Profile::MAX_SESSIONS) return nullptr;
    return profile->sessions[static_cast<size_t>(idx)].get();
}

// A slot whose session is missing counts as not started.
bool Started(Profile* profile, int32_t idx) {
    const GameSession* game = Slot(profile, idx);
    return game && game->gameStarted;
}

}  // namespace

void SessionChoiceMenu::OnEnable() { Refresh(); }

void SessionChoiceMenu::Refresh() {
    Profile* profile = Profile::getInstance();
    GamepadMultiRowMenu* grid = profileSelectionMenu.Get();
    // The grid is emptied first, otherwise each refresh would add the same buttons again.
    if (grid) grid->ClearButtons(false, false);
    for (const auto& button : addProfileButtons) {
        if (grid && button) grid->Add(button.Get(), 0);
    }
    bool anyErase = false;
    for (size_t i = 0; i < deleteProfileButtons.size(); ++i) {
        engine::Button* erase = deleteProfileButtons[i].Get();
        if (!erase) continue;
        const bool started = Started(profile, static_cast<int32_t>(i));
        // An erase button is shown, and reachable by gamepad, only for a started slot. With slots
        // 0 and 2 started, row 1 holds two buttons.
        erase->GetGameObject()->SetActive(started);
        if (started && grid) {
            grid->Add(erase, 1);
            anyErase = true;
        }
    }
    // The close button takes row 1 when there is nothing to erase, so the gamepad never has to
    // cross an empty row.
    if (grid && closeButton) grid->Add(closeButton.Get(), anyErase ? 2 : 1);
    for (size_t i = 0; i < profileDataDisplay.size(); ++i) {
        if (ProfileInfoDisplay* display = profileDataDisplay[i].Get()) {
            display->Refresh(Slot(profile, static_cast<int32_t>(i)));
        }
    }
    if (grid) grid->RefreshIndicator();
}

void SessionChoiceMenu::SelectGame(int32_t idx) {
    if (leaving_) return;
    Profile* profile = Profile::getInstance();
    if (!profile || idx < 0 || idx >= Profile::MAX_SESSIONS) return;
    // Remembered before the question is asked, because Continue takes no argument and reads the
    // slot from here.
    activeGame = idx;
    UiSounds::ButtonConfirm();
    if (!Started(profile, idx)) {
        engine::Log::Info("Starting a new game " + std::to_string(idx));
        // The mode panel must know the slot before it slides in, as the new game is started in the
        // slot it holds.
        if (ModeSetupMenu* mode = modeSelectionMenu.Get()) mode->activeGameIndex = idx;
        InitModeSelection();
        return;
    }
    // Slot can't be null here, since Started has just returned true for the same index. The flag
    // only changes the wording of the question; both versions lead to Continue.
    const bool deprecated = Slot(profile, idx)->hasFlag("CO");
    engine::Log::Info("Continuing the game " + std::to_string(idx) + " is it deprecated? " +
                      (deprecated ? "True" : "False"));
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    engine::Handle<SessionChoiceMenu> self(this);
    dialog->Show(deprecated ? TranslationHandler::TranslateRichText("continue_deprecated_game")
                            : TranslationHandler::Translate("continue_previous_game"),
                 TranslationHandler::Translate("button_yes"), TranslationHandler::Translate("button_no"),
                 [self] {
                     if (SessionChoiceMenu* menu = self.Get()) menu->Continue();
                 },
                 nullptr, true);
}

void SessionChoiceMenu::Continue() {
    Profile* profile = Profile::getInstance();
    // Checked again because time has passed since SelectGame: the profile may be gone or another
    // answer may already have started the fade.
    if (leaving_ || !profile) return;
    leaving_ = true;
    profile->SetSession(activeGame);
    MenuManager::AttemptClose(profileSelectionMenu.Get());
    // Read after SetSession, so that activeSession is the chosen slot and not the one played
    // before. Without a session the navigation screen is used.
    const int32_t screen = profile->activeSession ? profile->activeSession->currentScreen : GameSession::NAVIGATION;
    SceneChange::FadeAndLoad(mainCanvas.Get(), GameStarter::SceneForScreen(screen));
}

void SessionChoiceMenu::DeleteSlot(int32_t idx) {
    if (leaving_ || idx < 0 || idx >= Profile::MAX_SESSIONS) return;
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    engine::Handle<SessionChoiceMenu> self(this);
    // The slot number is copied into the callback, so the answer applies to the slot that was
    // asked about, whatever activeGame holds by then. The profile is looked up afresh for the same
    // reason.
    dialog->Show(TranslationHandler::Translate("erase_slot_start_new_game"), TranslationHandler::Translate("button_yes"),
                 TranslationHandler::Translate("button_no"),
                 [self, idx] {
                     SessionChoiceMenu* menu = self.Get();
                     Profile* profile = Profile::getInstance();
                     if (!menu || !profile) return;
                     GameStarter::EraseSlot(*profile, idx);
                     // Rereads the slots, so the summaries, the erase buttons and the gamepad rows
                     // match what is left.
                     menu->Refresh();
                 },
                 nullptr, true);
}

void SessionChoiceMenu::BackToMain() {
    if (leaving_) return;
    MainMenuScene* menu = MainMenuScene::instance();
    GamepadMultiRowMenu* grid = profileSelectionMenu.Get();
    if (!menu || !grid) return;
    menu->BackToMainMenu(PanelSlide::OverlayOf(grid), PanelSlide::ContainerOf(grid), grid, true);
}

void SessionChoiceMenu::InitModeSelection() {
    Profile* profile = Profile::getInstance();
    engine::Log::Info(std::string("Started first game?") + (profile && profile->startedFirstGame ? "True" : "False"));
    ModeSetupMenu* mode = modeSelectionMenu.Get();
    // The mode panel is tested first because its grid is read through it; with no panel, null is
    // passed on.
    PanelSlide::Swap(profileSelectionMenu.Get(), mode ? mode->menu.Get() : nullptr, nullptr);
}

}  // namespace velmora
