/*
 * Edits the settings inside the profile directly and redraws itself from them after each change.
 * Enabling the menu fetches the profile that the sliders then write to, and closing it requests
 * the save. The full reset is a chain of two dialogs built by one helper, where the answer to go
 * on in the first opens the second, and only the second reaches the reset itself.
 */
#include "frontend/SettingsMenu.h"

#include <cmath>
#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/CreditsMenu.h"
#include "frontend/GameSettingsMenu.h"
#include "frontend/GraphicSettingsMenu.h"
#include "ui/ModalMenu.h"
#include "ui/MusicHandler.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

void SetVolumeLabel(engine::Label* label, const char* key, float volume) {
    if (!label) return;
    label->SetText(UiText::Format(TranslationHandler::Translate(key), {std::to_string(SettingsMenu::VolumePercent(volume))}));
}

}  // namespace

// An empty profileSource tests as false, which selects the game's own profile.
Profile* SettingsMenu::FetchProfile() { return profileSource ? profileSource() : Profile::getInstance(); }

// With the default rounding mode, 0.125 gives 12.5 and shows as 12, and 0.625 gives 62.5 and shows
// as 62. A plain cast would cut off every fraction, so a product just under a whole number would
// show one too low.
int SettingsMenu::VolumePercent(float volume) { return static_cast<int>(std::nearbyint(volume * 100.0f)); }

void SettingsMenu::OnEnable() {
    // Fetched before the refresh, which shows no values without a profile.
    profile = FetchProfile();
    isOpen = true;
    RefreshSettings();
}

void SettingsMenu::Init(OnClose call) { closeCall = std::move(call); }

void SettingsMenu::Close() {
    isOpen = false;
    // Falls back to a fresh lookup if the menu was never enabled. The save is requested before
    // closeCall, so it doesn't depend on what the opener does next.
    if (Profile* p = profile ? profile : FetchProfile()) p->SaveOn(Profile::SaveTrigger::SETTINGS_CLOSED);
    if (closeCall) closeCall();
}

void SettingsMenu::ChangeSoundVolume() {
    // The new value has to be stored first, because the calls below work from the settings.
    // RefreshSettings then puts the same value back on the slider without notice, so this handler
    // isn't called again.
    if (profile && soundSlider) profile->settings.soundVolume = soundSlider->Value();
    MusicHandler::RefreshMusicSounds();
    UiSounds::ButtonConfirm();
    RefreshSettings();
}

void SettingsMenu::ChangeMusicVolume() {
    if (profile && musicSlider) profile->settings.musicVolume = musicSlider->Value();
    MusicHandler::RefreshMusicSounds();
    UiSounds::ButtonConfirm();
    RefreshSettings();
}

void SettingsMenu::RefreshSettings() {
    const GraphicSettingsMenu* graphics = graphicMenu.Get();
    const GameSettingsMenu* game = gameMenu.Get();
    // Worked out from the panels themselves, and ahead of the profile check, so it is brought up
    // to date even when there is no profile to show.
    isSubOpen = (graphics && graphics->GetGameObject()->IsActiveInHierarchy()) ||
                (game && game->GetGameObject()->IsActiveInHierarchy());
    if (!profile) return;
    const Settings& settings = profile->settings;
    // Without notice, so showing the settings never counts as the player changing them.
    if (engine::Slider* s = soundSlider.Get()) s->SetValueWithoutNotify(settings.soundVolume);
    if (engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(settings.musicVolume);
    SetVolumeLabel(soundText.Get(), "sound_volume", settings.soundVolume);
    SetVolumeLabel(musicText.Get(), "music_volume", settings.musicVolume);
    if (engine::Label* title = settingsTitle.Get()) title->SetText(TranslationHandler::Translate("settings_title"));
}

void SettingsMenu::ConfirmFullDataReset() {
    AskReset("full_reset_confirmation", "reset_no", "reset_yes", &SettingsMenu::ReallyConfirmReset);
}

void SettingsMenu::ReallyConfirmReset() {
    AskReset("full_reset_confirmation_really", "reset_no_really", "reset_yes_really", &SettingsMenu::DoFullReset);
}

void SettingsMenu::AskReset(const char* textKey, const char* safeKey, const char* goOnKey, void (SettingsMenu::*goOn)()) {
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    engine::Handle<SettingsMenu> self(this);
    // Texts and callbacks go in pairs: the first text belongs to the first callback, the second to
    // goOn. Swapping only one pair would put the reset behind the safe label.
    dialog->Show(TranslationHandler::Translate(textKey), TranslationHandler::Translate(safeKey),
                 TranslationHandler::Translate(goOnKey),
                 [self] {
                     if (SettingsMenu* s = self.Get()) s->ReEnableSettings();
                 },
                 [self, goOn] {
                     // Runs the next step only if this menu still exists, so a dialog that
                     // outlives it resets nothing.
                     if (SettingsMenu* s = self.Get()) (s->*goOn)();
                 },
                 true);
    // The safe answer sits on the first button, so backing out of the dialog must take it too.
    dialog->cancelTakesFirst = true;
}

void SettingsMenu::DoFullReset() {
    Profile* p = profile ? profile : FetchProfile();
    if (!p) return;
    p->Reset();
    // Must follow Reset, or the old data would be saved. The scene is loaded last, so the main
    // menu is built from the cleared profile.
    p->SaveOn(Profile::SaveTrigger::SETTINGS_RESET);
    engine::SceneManager::LoadScene(MAIN_MENU_SCENE);
}

void SettingsMenu::OpenCredits() {
    if (CreditsMenu* c = credits.Get()) c->Open();
}

void SettingsMenu::OpenGameSettings() {
    if (GameSettingsMenu* g = gameMenu.Get()) g->Open();
    // Set by hand here; the next RefreshSettings works it out again from the panels.
    isSubOpen = true;
}

void SettingsMenu::OpenGraphicSettings() {
    if (GraphicSettingsMenu* g = graphicMenu.Get()) g->Open();
    isSubOpen = true;
}

}  // namespace velmora
