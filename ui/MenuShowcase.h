#pragma once
// Scenes that show one panel of the menu framework each, over a plain sea, for screenshot runs:
//   velmora --screenshot week.png --scene menus_week --frames 40
// Scenes: menus_modal, menus_toast, menus_faction, menus_loading, menus_dialog, menus_tip,
// menus_pause, menus_week, menus_captain.
namespace velmora {

class MenuShowcase {
public:
    static void Register();
};

}  // namespace velmora
