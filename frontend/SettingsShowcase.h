#pragma once
// The settings screen over a calm sea, for screenshot runs: the volumes and the buttons to the
// sub-menus, credits and reset; with a stand-in screen so the graphics menu has sizes to list.
//   velmora --screenshot settings.png --scene frontend_settings --frames 30
namespace velmora {

class SettingsShowcase {
public:
    static constexpr const char* SCENE_NAME = "frontend_settings";
    static constexpr const char* GAME_SCENE_NAME = "frontend_settings_game";
    static constexpr const char* GRAPHICS_SCENE_NAME = "frontend_settings_graphics";

    static void Register();
};

}  // namespace velmora
