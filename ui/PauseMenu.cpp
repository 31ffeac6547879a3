/*
 * Runs the pause menu as a chain of slides, each starting the next step from its end callback.
 * Show freezes time and slides the menu in; Close slides it out, restarts time and runs the
 * caller's action. The settings pages swap places with the menu's own page while time stays
 * frozen. actionTaken guards Continue, Close and Quit against presses during the opening and
 * closing slides and after Quit has begun.
 */
#include "ui/PauseMenu.h"

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Fader.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/SettingsScreenView.h"
#include "ui/SlidePanel.h"
#include "ui/UiSounds.h"

namespace velmora {

namespace {

// Gives null when the grid is missing or has no parent; the result is the page that slides when
// settings open or close.
engine::GameObject* ParentObject(GamepadMultiRowMenu* grid) {
    engine::Transform* parent = grid ? grid->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

}  // namespace

void PauseMenu::Show() {
    actionTaken = true;
    engine::Time::SetTimeScale(0.0f);
    GetGameObject()->SetActive(true);
    GamepadMultiRowMenu* grid = menu.Get();
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<PauseMenu> self(this);
    // The callback holds a handle, not this, because the menu may be destroyed before the slide
    // ends.
    SlidePanel::Open(GetGameObject(), grid, SlidePanel::BELOW_SCREEN, [self] {
        PauseMenu* pause = self.Get();
        if (!pause) return;
        SlidePanel::ShrinkFrame(pause->menu.Get(), false);
        if (GamepadMultiRowMenu* g = pause->menu.Get()) g->RefreshIndicator();
        pause->actionTaken = false;
    });
}

void PauseMenu::Continue() {
    // The null action becomes an empty function, which Close skips when the slide ends.
    if (!actionTaken) Close(nullptr);
}

void PauseMenu::Close(OnActionTaken action) {
    // Bound to buttons too: a second press during the slide-out must not close twice.
    if (actionTaken) return;
    GamepadMultiRowMenu* grid = menu.Get();
    if (grid) grid->SetInteractable(false);
    actionTaken = true;
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<PauseMenu> self(this);
    SlidePanel::Close(GetGameObject(), grid, SlidePanel::BELOW_SCREEN, [self, action = std::move(action)] {
        if (PauseMenu* pause = self.Get()) pause->actionTaken = false;
        // Time restarts and the action runs even if the menu no longer exists, and in this order,
        // so the action already finds the game running.
        engine::Time::SetTimeScale(1.0f);
        if (action) action();
    });
}

void PauseMenu::Quit() {
    if (actionTaken) return;
    // Nothing in Quit clears this again, so Continue and Close stay blocked while the scene
    // changes.
    actionTaken = true;
    Fader* fader = Fader::Get();
    if (fader) fader->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    LoadingIndicator::Show(TranslationHandler::Translate("saving"), -1.0f);
    // An installed saveProfile replaces the direct save; the profile is used only when no hook is
    // set.
    if (saveProfile) {
        saveProfile();
    } else if (Profile* profile = Profile::getInstance()) {
        profile->Save(true);
    }
    // Captures nothing and uses only static members, so it can still run after this menu is gone.
    // Time has to be restored here because the time scale is global and would otherwise stay at
    // zero in the next scene.
    auto done = [] {
        if (hideHoverHint) hideHoverHint();
        engine::Time::SetTimeScale(1.0f);
        engine::SceneManager::LoadSceneAsync(MAIN_MENU_SCENE);
        UiSounds::FadeOutMusic(0.5f);
    };
    engine::Canvas* c = canvas.Get();
    if (fader && c) {
        fader->FadeNormalCallback(c->GetRectTransform(), 0.0f, 1.0f, QUIT_FADE_TIME, true, done);
    } else {
        // Without a fader or canvas there is no fade to wait for, so the scene change starts at
        // once.
        done();
    }
}

void PauseMenu::OpenSettings() {
    if (!settingsMenu) return;
    GamepadMultiRowMenu* grid = menu.Get();
    engine::Handle<PauseMenu> self(this);
    // Only the grid's parent slides out here, whereas Show and Close slide the menu's own object.
    SlidePanel::Close(ParentObject(grid), grid, SlidePanel::BELOW_SCREEN, [self] {
        PauseMenu* pause = self.Get();
        if (!pause || !pause->settingsMenu) return;
        SettingsScreenView* settings = pause->settingsMenu;
        GamepadMultiRowMenu* settingsGrid = settings->SettingsMenu();
        SlidePanel::ShrinkFrame(settingsGrid, true);
        SlidePanel::Open(settings->SettingsOverlay(), settingsGrid, SlidePanel::BELOW_SCREEN, [self] {
            PauseMenu* p = self.Get();
            if (!p || !p->settingsMenu) return;
            GamepadMultiRowMenu* g = p->settingsMenu->SettingsMenu();
            SlidePanel::ShrinkFrame(g, false);
            // The close call is handed over only once the settings page has fully arrived. It
            // leads through CloseSettings to BackToMainMenu, which reverses the two slides.
            p->settingsMenu->SetCloseCall([self] {
                if (PauseMenu* again = self.Get()) again->CloseSettings();
            });
            if (g) g->RefreshIndicator();
        });
    });
}

void PauseMenu::CloseSettings() {
    if (!settingsMenu) return;
    BackToMainMenu(settingsMenu->SettingsOverlay(), settingsMenu->SettingsMenu());
}

void PauseMenu::BackToMainMenu(engine::GameObject* closedMenuOverlay, GamepadMultiRowMenu* closedMenu) {
    engine::Handle<PauseMenu> self(this);
    SlidePanel::Close(closedMenuOverlay, closedMenu, SlidePanel::BELOW_SCREEN, [self] {
        PauseMenu* pause = self.Get();
        if (!pause) return;
        GamepadMultiRowMenu* grid = pause->menu.Get();
        SlidePanel::ShrinkFrame(grid, true);
        SlidePanel::Open(ParentObject(grid), grid, SlidePanel::BELOW_SCREEN, [self] {
            PauseMenu* p = self.Get();
            if (!p) return;
            SlidePanel::ShrinkFrame(p->menu.Get(), false);
            if (GamepadMultiRowMenu* g = p->menu.Get()) g->RefreshIndicator();
        });
    });
}

}  // namespace velmora
