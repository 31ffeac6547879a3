#pragma once
// The objects, sizes, pictures and wiring of "MainMenuScene". Paths:
//   Backdrop/Scenery/{Island,Ship,Waves,DeepWaves,Title}   the harbour picture; the ship and the
//                                                          two wave strips float
//   Canvas/MainMenu/Panel/{Play,Settings,Quit,Language,Chat,Videos,News,Studio}
//   Canvas/SettingsMenu, Canvas/LanguageChoiceMenu, and the game panels of NewGameLayout
//   MainMenuScene                                          the root component
namespace velmora {

class MainMenuScene;

class MainMenuLayout {
public:
    // Where the column stands: left of the picture's ship, by its anchor on the screen.
    static constexpr float COLUMN_ANCHOR_X = 0.27f;

    static MainMenuScene* Build();
};

}  // namespace velmora
