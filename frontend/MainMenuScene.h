#pragma once
// The root of "MainMenuScene": waits for the profile, starts the menu music and opens the button
// column (play, settings, quit, language, and the links to the game's community). Play starts
// the first game ever straight away; from then on it opens the save slots. When the last load
// failed and an emergency backup exists, the column first offers to restore it.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class Canvas;
class GameObject;
class Label;
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;
class LanguageChoiceMenu;
class Profile;
class SamePositionRandomFloat;
class SessionChoiceMenu;
class SettingsMenu;

class MainMenuScene : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "MainMenuScene";
    static constexpr float MAIN_MENU_X = 0.0f;
    static constexpr float MAIN_MENU_Y = -130.0f;
    static constexpr engine::Vector2 MAIN_MENU_POS{MAIN_MENU_X, MAIN_MENU_Y};
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -1500.0f};
    static constexpr float SHIP_ADJUST_TIME = 0.85f;
    static constexpr float SHIP_SAIL_OFF_X = 240.0f;
    static constexpr float HOVER_DROP = 10.0f;
    static constexpr float HOVER_TIME = 0.25f;
    // Rows of the column that move the picture when hovered.
    static constexpr int HOVER_ROWS = 3;

    // Where the link buttons lead.
    static constexpr const char* CHAT_ADDRESS = "https://velmora.example/chat";
    static constexpr const char* VIDEO_ADDRESS = "https://velmora.example/videos";
    static constexpr const char* NEWS_ADDRESS = "https://velmora.example/news";
    static constexpr const char* STUDIO_ADDRESS = "https://velmora.example/studio";

    // The scene's root, set when it wakes; the save-slot panel returns to the column through it.
    static MainMenuScene* instance();

    // The play button: the ship sails off, the column closes, then the first game starts or the
    // save slots open.
    void SelectSession();
    void OpenSettings();
    void CloseSettings();
    // Slides a panel of the menu away and opens the column again (with the ship back in place
    // when revertShip).
    void BackToMainMenu(engine::GameObject* closedMenuOverlay, engine::RectTransform* menuContainer,
                        GamepadMultiRowMenu* closedMenu, bool revertShip);
    void ChooseLanguage();
    void ExitGame();
    void OpenMenu();
    void RestoreBackup();
    void ButtonSelected(int x, int y);
    void Adjust(int index, int maxIndex);
    void OpenDiscord();
    void OpenYoutube();
    void OpenTwitter();
    void OpenBrackwater();

    // The column is open and takes input: the start-up is over.
    bool IsAcceptingInput() const;
    // Told once, the first time the column takes input in this run (the start-up report).
    static inline std::function<void()> onFirstReady;

    engine::Handle<GamepadMultiRowMenu> mainMenu;
    engine::Handle<GamepadMultiRowMenu> sessionSelectionMenu;
    engine::Handle<SessionChoiceMenu> sessionChoice;
    engine::Handle<SettingsMenu> settingsMenu;
    engine::Handle<LanguageChoiceMenu> languageMenu;
    engine::Handle<engine::Label> languageText;
    std::vector<engine::Handle<SamePositionRandomFloat>> verticalAdjustableElements;
    engine::Handle<engine::Canvas> mainCanvas;
    int prevIndex = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine StartUp(engine::Handle<MainMenuScene> self);
    static engine::Routine PlayMusicWhenReady(engine::Handle<MainMenuScene> self);
    void StartMusic();
    void OpenColumn(bool offerBackup);
    void CloseColumn(std::function<void()> closed);
    void AfterPlayClosedColumn();
    void OpenSlotPanel();
    void OfferBackup();
    void MoveShip(float x, const std::vector<size_t>& toFront);
    static Profile* GameProfile();
    static void OpenAddress(const char* address);

    bool busy_ = false;  // a slide or a scene change is under way
    static inline engine::Handle<MainMenuScene> instance_;
    static inline bool firstReadyTold_ = false;
};

}  // namespace velmora
