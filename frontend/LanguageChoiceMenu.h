#pragma once
// The list of languages the game has texts for, shared by the loading scene (when neither the
// save file nor the system names a language) and the main menu. Choosing one keeps it for the
// run, saves it and starts the whole start-up road again, so every screen is built in it.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;

class LanguageChoiceMenu : public engine::Component {
public:
    static constexpr const char* LOADING_SCENE = "LoadingScene";

    struct Language {
        std::string code;  // the file name: "en" for language/en.xml
        std::string name;  // the language's own name for itself, from its file
    };
    // Every language with a text file, by code; a file without a name line shows its code.
    static std::vector<Language> AvailableLanguages();

    // Slides the list in over its overlay; onDone (may be empty) runs when a language is chosen.
    void Show(std::function<void()> onDone);
    void SelectLanguage(const std::string& lang);
    // Once only: the done action, then the loading scene again from its start.
    void Close();
    bool IsShowing() const;

    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::RectTransform> container;
    std::function<void()> onDoneCallback;
    bool done = false;
};

}  // namespace velmora
