/*
 * Lists the languages that have a text file and carries out the player's choice. SelectLanguage
 * stores the language through the profile, or in a static when there is no profile yet, and then
 * calls Close. Close runs the caller's action and loads the loading scene again, whose Awake picks
 * the kept language up.
 */
#include "frontend/LanguageChoiceMenu.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/SlidePanel.h"

namespace velmora {

namespace {

// The file's own line "language_name", read without loading the language.
std::string OwnName(const std::filesystem::path& file) {
    pugi::xml_document doc;
    // A file that cannot be parsed gives an empty name, as does a missing name line, and the
    // caller then shows the code.
    if (!doc.load_file(file.c_str())) return {};
    const pugi::xml_node line = doc.child("lang").find_child_by_attribute("line", "key", "language_name");
    return line ? line.text().as_string() : std::string();
}

}  // namespace

std::vector<LanguageChoiceMenu::Language> LanguageChoiceMenu::AvailableLanguages() {
    std::vector<Language> languages;
    std::error_code ec;
    const std::filesystem::path folder = TranslationHandler::ResourceFolder() / "language";
    // If the folder cannot be opened, the error code form yields an end iterator, so the list
    // comes back empty instead of an exception being thrown.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".xml") continue;
        Language language;
        language.code = entry.path().stem().string();
        // Only codes the translation table would load as themselves.
        if (TranslationHandler::NormaliseCode(language.code) != language.code) continue;
        language.name = OwnName(entry.path());
        if (language.name.empty()) language.name = language.code;
        languages.push_back(std::move(language));
    }
    // Directory order is unspecified, so sorting by code keeps the list the same on every system.
    std::sort(languages.begin(), languages.end(),
              [](const Language& a, const Language& b) { return a.code < b.code; });
    return languages;
}

void LanguageChoiceMenu::Show(std::function<void()> onDone) {
    GamepadMultiRowMenu* grid = menu.Get();
    MenuManager::OpenWithOverlay(GetGameObject(), container.Get(), grid, SlidePanel::BELOW_SCREEN, nullptr,
                                 {0.0f, 0.0f}, true, false, false);
    onDoneCallback = std::move(onDone);
}

void LanguageChoiceMenu::SelectLanguage(const std::string& lang) {
    if (done) return;
    if (Profile* profile = Profile::getInstance()) {
        // Keeps it for the run, shows it and saves it (forced).
        profile->ChooseLanguage(lang);
    } else {
        // The static outlives the scene change, so the reloaded loading scene finds the choice
        // there.
        Profile::preliminaryLanguage = lang;
        TranslationHandler::getInstance().SetLanguage(lang);
    }
    engine::Log::Info("Setting language " + lang);
    Close();
}

void LanguageChoiceMenu::Close() {
    if (done) return;
    // Set before the action runs, so an action that leads back here cannot load the scene twice.
    // Nothing in this class clears it again.
    done = true;
    if (onDoneCallback) onDoneCallback();
    engine::SceneManager::LoadScene(LOADING_SCENE);
}

bool LanguageChoiceMenu::IsShowing() const { return GetGameObject()->IsActiveInHierarchy(); }

}  // namespace velmora
