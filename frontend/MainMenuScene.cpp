/*
 * Runs the main menu: start-up, the button column, and the ways into the slot panel, the settings,
 * the language list and the exit. StartUp waits for the profile and then starts the music and
 * opens the column. Moving between panels is a chain of slides in which each step runs from the
 * previous one's callback. The flag busy_ is raised when a chain begins and lowered when the last
 * panel has arrived, so clicks in between are ignored. Callbacks hold handles instead of raw
 * pointers, because the scene may be gone when they run.
 */
#include "frontend/MainMenuScene.h"

#include <string>
#include <utility>

#include "core/Profile.h"
#include "core/Settings.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GameStarter.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/PanelSlide.h"
#include "frontend/ProfileWait.h"
#include "frontend/SceneChange.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/SettingsMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/SlidePanel.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"
#include "ui/animation/SamePositionRandomFloat.h"
#include "ui/layout/AudioLayout.h"

namespace velmora {

namespace {

// After this long the element's turn to be drawn on top comes (half of the ship's move).
void AfterHalfShipMove(std::function<void()> action) {
    engine::TweenManager::NewSequence()
        .AppendInterval(MainMenuScene::SHIP_ADJUST_TIME / 2.0f)
        .AppendCallback(std::move(action))
        .SetUnscaled();
}

}  // namespace

MainMenuScene* MainMenuScene::instance() { return instance_.Get(); }

Profile* MainMenuScene::GameProfile() { return Profile::getInstance(); }

void MainMenuScene::Awake() {
    LoadingIndicator::Hide();
    engine::Log::Info("Resolution: " + std::to_string(engine::Screen::Width()) + ":" +
                      std::to_string(engine::Screen::Height()));
    instance_ = this;
    SlidePanel::ShrinkFrame(mainMenu.Get(), true);
    if (engine::Label* label = languageText.Get()) {
        label->SetText(UiText::Format(TranslationHandler::Translate("current_language"),
                                      {TranslationHandler::getInstance().GetLanguage()}));
    }
}

void MainMenuScene::Start() { StartRoutine(StartUp(engine::Handle<MainMenuScene>(this))); }

void MainMenuScene::OnDestroy() {
    // Cleared only if it still points here, so a newer menu that has already registered itself is
    // not wiped out by the old one's end.
    if (instance_.Get() == this) instance_.Reset();
}

// The routine takes a handle and resolves it only after the waiting, because the menu may be
// destroyed in between.
engine::Routine MainMenuScene::StartUp(engine::Handle<MainMenuScene> self) {
    co_await engine::NextFrame{};
    float waited = 0.0f;
    bool ready = false;
    while (!ready) {
        // Real time is summed and handed to the profile check, so a change of game speed does not
        // affect the wait.
        waited += engine::Time::UnscaledDeltaTime();
        ready = ProfileWait::Ready(waited) != nullptr;
        // One more frame once the profile is found ready.
        co_await engine::NextFrame{};
    }
    MainMenuScene* menu = self.Get();
    if (!menu) co_return;
    menu->StartMusic();
    menu->OpenMenu();
    if (Profile* profile = GameProfile()) {
        // The stored frame cap is applied here because the profile's settings can only be relied
        // on once the wait is over.
        GraphicSettingsMenu::Screen().SetTargetFrameRate(profile->settings.GetFrameRateCap());
    }
}

void MainMenuScene::StartMusic() {
    MusicHandler* player = MusicHandler::currentHandler();
    Profile* profile = GameProfile();
    if (!player) return;
    // The settings are connected first, so that the volume adjustment that follows works with this
    // profile's values.
    if (profile) player->Connect(profile->settings);
    player->ReadjustMusicSounds();
    MusicHolder* holder = MusicHolder::instance();
    if (holder && holder->mainmenuSoundtrack) {
        player->PlayMusic(holder->mainmenuSoundtrack, 1.0f, true, 0.5f);
    } else if (holder) {
        // The song is still being rendered by the start-up preload: the menu does not wait for it.
        StartRoutine(PlayMusicWhenReady(engine::Handle<MainMenuScene>(this)));
    }
}

// Asks for the song once a frame and ends when it plays, or when the menu or the music holder is
// gone. The song is kept in the holder, so a later StartMusic finds it there and starts it
// directly.
engine::Routine MainMenuScene::PlayMusicWhenReady(engine::Handle<MainMenuScene> self) {
    while (self.Get()) {
        MusicHolder* holder = MusicHolder::instance();
        if (!holder) co_return;
        if (!holder->mainmenuSoundtrack) holder->mainmenuSoundtrack = AudioLayout::ReadySong(AudioLayout::SONG_MAIN_MENU);
        if (holder->mainmenuSoundtrack) {
            if (MusicHandler* player = MusicHandler::currentHandler()) {
                player->PlayMusic(holder->mainmenuSoundtrack, 1.0f, true, 0.5f);
            }
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Being visible is not enough: the column must also be the menu manager's current menu and
// interactable. A dialog that has become the current menu therefore blocks the column's buttons.
bool MainMenuScene::IsAcceptingInput() const {
    GamepadMultiRowMenu* grid = mainMenu.Get();
    MenuManager* manager = MenuManager::currentManager();
    return grid && manager && manager->getCurrentMenu() == grid && grid->IsInteractable() &&
           grid->GetGameObject()->IsActiveInHierarchy();
}

void MainMenuScene::OpenMenu() { OpenColumn(true); }

// The backup notice is offered only on the opening after start-up; coming back from another panel
// passes false, so the notice is not repeated.
void MainMenuScene::OpenColumn(bool offerBackup) {
    GamepadMultiRowMenu* grid = mainMenu.Get();
    if (!grid) return;
    busy_ = true;
    engine::Handle<MainMenuScene> self(this);
    PanelSlide::Open(
        grid,
        [self, offerBackup] {
            MainMenuScene* menu = self.Get();
            if (!menu) return;
            // Lowered before the backup offer and the readiness check, as the column has arrived
            // and its buttons may work from here on.
            menu->busy_ = false;
            if (offerBackup) menu->OfferBackup();
            // The flag is static, so the readiness call is made once per run and not once per
            // menu. If the backup dialog has taken over the input, the call waits for a later
            // opening of the column.
            if (!firstReadyTold_ && menu->IsAcceptingInput()) {
                firstReadyTold_ = true;
                engine::Log::Info("MainMenuScene.OpenMenu - The main menu takes input");
                if (onFirstReady) onFirstReady();
            }
        },
        MAIN_MENU_POS);
    for (int row = 0; row < HOVER_ROWS; ++row) {
        engine::GameObject* button = grid->GetButtonObject(0, row);
        auto* place = button ? button->GetComponent<MultirowMenuButton>() : nullptr;
        if (!place) continue;
        // Set anew on every opening. Rows without a button are skipped, so the column may have
        // fewer than HOVER_ROWS.
        place->buttonHovered = [self](int x, int y) {
            if (MainMenuScene* menu = self.Get()) menu->ButtonSelected(x, y);
        };
    }
}

void MainMenuScene::OfferBackup() {
    Profile* profile = GameProfile();
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!profile || !profile->restoreBackup || !dialog) return;
    engine::Handle<MainMenuScene> self(this);
    auto restore = [self] {
        if (MainMenuScene* menu = self.Get()) menu->RestoreBackup();
    };
    // Either answer restores: the notice only tells the player what happened.
    dialog->Show(TranslationHandler::Translate("crash_happened_backup_found"),
                 TranslationHandler::Translate("restore_backup_yes"), TranslationHandler::Translate("restore_backup_no"),
                 restore, restore, false);
}

void MainMenuScene::RestoreBackup() {
    Profile* profile = GameProfile();
    if (!profile) return;
    // The profile is loaded again only after the backup has been put back. A failure in either
    // step ends in the same log message.
    if (profile->RestoreEmergencyBackup() && profile->Load()) {
        engine::Log::Info("Emergency backup restored");
    } else {
        engine::Log::Info("Backup file corrupt, could not restore it");
    }
}

void MainMenuScene::CloseColumn(std::function<void()> closed) {
    // This method does not lower the flag. The callback passed in has to lead to a step that does,
    // or to leaving the scene.
    busy_ = true;
    PanelSlide::Close(mainMenu.Get(), std::move(closed));
}

void MainMenuScene::MoveShip(float x, const std::vector<size_t>& toFront) {
    if (verticalAdjustableElements.empty()) return;
    if (SamePositionRandomFloat* ship = verticalAdjustableElements[0].Get()) {
        ship->AdjustBasePosBy(x, 0.0f, SHIP_ADJUST_TIME);
    }
    // Handles are copied now because the lift happens half a move later, when elements may already
    // be destroyed. Indexes past the end of the list are ignored.
    std::vector<engine::Handle<SamePositionRandomFloat>> lifted;
    for (size_t index : toFront) {
        if (index < verticalAdjustableElements.size()) lifted.push_back(verticalAdjustableElements[index]);
    }
    AfterHalfShipMove([lifted] {
        for (const auto& element : lifted) {
            // Each lifted element goes on top of the one before, so with {1, 2} element 2 ends up
            // in front of element 1, and both in front of the ship.
            if (SamePositionRandomFloat* e = element.Get()) e->GetTransform()->SetAsLastSibling();
        }
    });
}

void MainMenuScene::SelectSession() {
    if (busy_ || !IsAcceptingInput()) return;
    UiSounds::ButtonConfirm();
    // The ship is the one lifted here, so that it sails off in front of the other elements.
    MoveShip(SHIP_SAIL_OFF_X, {0});
    engine::Handle<MainMenuScene> self(this);
    CloseColumn([self] {
        if (MainMenuScene* menu = self.Get()) menu->AfterPlayClosedColumn();
    });
}

// Runs once the column has slid out, with busy_ still raised. A returning player gets the slot
// panel, whose arrival lowers the flag.
void MainMenuScene::AfterPlayClosedColumn() {
    Profile* profile = GameProfile();
    if (!profile) return;
    if (profile->startedFirstGame) {
        OpenSlotPanel();
        return;
    }
    // The first game ever needs no choices: a story campaign with its tutorial, at once.
    GameStarter::StartFirstGame(*profile);
    UiSounds::ButtonConfirm();
    // The flag busy_ stays raised through the fade, so the menu takes no second choice while the
    // scene is being left.
    SceneChange::FadeAndLoad(mainCanvas.Get(), GameStarter::ISLAND_SCENE);
}

void MainMenuScene::OpenSlotPanel() {
    engine::Handle<MainMenuScene> self(this);
    PanelSlide::Open(sessionSelectionMenu.Get(), [self] {
        if (MainMenuScene* menu = self.Get()) menu->busy_ = false;
    });
}

// Works in two stages: the column slides out, then the settings window slides in. The handle is
// resolved again in each stage, because the scene can end between them.
void MainMenuScene::OpenSettings() {
    if (busy_ || !IsAcceptingInput()) return;
    UiSounds::ButtonConfirm();
    engine::Handle<MainMenuScene> self(this);
    CloseColumn([self] {
        MainMenuScene* menu = self.Get();
        SettingsMenu* settings = menu ? menu->settingsMenu.Get() : nullptr;
        if (!settings) return;
        // The settings window is its own overlay.
        GamepadMultiRowMenu* grid = settings->menu.Get();
        // The frame is shrunk for the length of the slide and put back in the callback once the
        // window stands still.
        SlidePanel::ShrinkFrame(grid, true);
        SlidePanel::Open(settings->GetGameObject(), grid, HIDDEN_POS, [self] {
            MainMenuScene* m = self.Get();
            SettingsMenu* s = m ? m->settingsMenu.Get() : nullptr;
            if (!s) return;
            m->busy_ = false;
            SlidePanel::ShrinkFrame(s->menu.Get(), false);
            if (GamepadMultiRowMenu* g = s->menu.Get()) g->RefreshIndicator();
            // Gives the settings window its way back to this menu. It is set only after the slide,
            // when CloseSettings would no longer be turned away by busy_.
            s->closeCall = [self] {
                if (MainMenuScene* again = self.Get()) again->CloseSettings();
            };
        });
    });
}

void MainMenuScene::CloseSettings() {
    SettingsMenu* settings = settingsMenu.Get();
    if (!settings || busy_) return;
    UiSounds::ButtonConfirm();
    GamepadMultiRowMenu* grid = settings->menu.Get();
    // The last argument is false because opening the settings never moved the ship.
    BackToMainMenu(settings->GetGameObject(), PanelSlide::ContainerOf(grid), grid, false);
}

// The reverse chain: the open panel slides out, and only then does the column slide in. The flag
// stays raised across both slides and is lowered when the column arrives.
void MainMenuScene::BackToMainMenu(engine::GameObject* closedMenuOverlay, engine::RectTransform* menuContainer,
                                   GamepadMultiRowMenu* closedMenu, bool revertShip) {
    busy_ = true;
    // Lifting elements 1 and 2 undoes the order set when the ship sailed off, putting it behind
    // them again.
    if (revertShip) MoveShip(0.0f, {1, 2});
    SlidePanel::ShrinkFrame(closedMenu, true);
    engine::Handle<MainMenuScene> self(this);
    MenuManager::CloseWithOverlay(closedMenuOverlay, menuContainer, closedMenu, HIDDEN_POS,
                                  [self] {
                                      if (MainMenuScene* menu = self.Get()) menu->OpenColumn(false);
                                  },
                                  MenuManager::SLIDE_TIME, true, true);
}

void MainMenuScene::ChooseLanguage() {
    if (busy_) return;
    LanguageChoiceMenu* list = languageMenu.Get();
    if (!list) return;
    UiSounds::ButtonConfirm();
    // The action runs from the list's Close, just before the loading scene is loaded again.
    list->Show([] { TranslationHandler::getInstance().SetLanguage(Profile::preliminaryLanguage); });
}

void MainMenuScene::ExitGame() {
    if (busy_) return;
    busy_ = true;
    // The save has to come before Quit. The flag raised above is not lowered again, so a second
    // click cannot repeat the exit.
    if (Profile* profile = GameProfile()) profile->SaveOn(Profile::SaveTrigger::MAIN_MENU_EXIT);
    UiSounds::ButtonConfirm();
    Profile::Quit();
}

// Only the row matters, as the hover handlers are set for a single column.
void MainMenuScene::ButtonSelected(int x, int y) { Adjust(y, y); }

void MainMenuScene::Adjust(int index, int maxIndex) {
    (void)maxIndex;
    const size_t n = verticalAdjustableElements.size();
    for (size_t i = 0; i < n; ++i) {
        SamePositionRandomFloat* element = verticalAdjustableElements[i].Get();
        if (!element) continue;
        // The drop grows with the row and with the element's place in the list, which gives a
        // sense of depth. With four elements and row 2, the first moves down by half of HOVER_DROP
        // and the last by twice HOVER_DROP; row 0 gives no drop.
        const float dy = -HOVER_DROP * static_cast<float>(index) * static_cast<float>(i + 1) / static_cast<float>(n);
        element->AdjustBasePosBy(0.0f, dy, HOVER_TIME);
    }
    prevIndex = index;
}

void MainMenuScene::OpenAddress(const char* address) {
    UiSounds::ButtonConfirm();
    engine::UrlOpener::Open(address);
}

void MainMenuScene::OpenDiscord() { OpenAddress(CHAT_ADDRESS); }
void MainMenuScene::OpenYoutube() { OpenAddress(VIDEO_ADDRESS); }
void MainMenuScene::OpenTwitter() { OpenAddress(NEWS_ADDRESS); }
void MainMenuScene::OpenBrackwater() { OpenAddress(STUDIO_ADDRESS); }

}  // namespace velmora
