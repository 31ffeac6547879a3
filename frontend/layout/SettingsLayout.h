#pragma once
// The objects, sizes, pictures and wiring of the settings screen and its two sub-menus. Paths
// below the canvas:
//   SettingsMenu/Panel/{Title,SoundText,SoundSlider,MusicText,MusicSlider,Game,Graphics,Credits,Reset,Back}
//   GameSettingsMenu/Panel/{UpgradeCosts,Docking,WeeklySummary,FixedScroll}{Text,Toggle},
//   GameSettingsMenu/Panel/{MouseWheel,IslandScroll}{Text,Slider}, GameSettingsMenu/Panel/Back
//   GraphicSettingsMenu/Panel/{FramerateCap,Display,Resolution,Cursor}{Text,Slider},
//   GraphicSettingsMenu/Panel/{DisplayValue,ResolutionValue,Apply,FullScreen,Back}
// The three windows (and the credits, when built here) sit just below the scene's yes/no dialog,
// so the reset questions show above them.
namespace engine {
class Canvas;
}

namespace velmora {

class CreditsMenu;
class SettingsMenu;

class SettingsLayout {
public:
    // Slider ranges of the scene.
    static constexpr float MIN_SENSITIVITY = 1.0f;
    static constexpr float MAX_SENSITIVITY = 10.0f;

    // With no credits given, the credits screen is built here too.
    static SettingsMenu* BuildSettingsMenu(engine::Canvas* canvas, CreditsMenu* credits = nullptr);
};

}  // namespace velmora
