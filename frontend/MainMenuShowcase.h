#pragma once
// The main menu with one of its game panels open, for screenshot runs:
//   velmora --screenshot slots.png --scene frontend_slots --frames 40
// Scenes: frontend_slots (the save slots, two voyages under way and one empty slot),
// frontend_new_game (the new-voyage panel on the gold goal), frontend_sandbox (the sandbox
// options). They start games in the profile held in memory and never save it.
namespace velmora {

class MainMenuShowcase {
public:
    static constexpr const char* SLOTS_SCENE = "frontend_slots";
    static constexpr const char* NEW_GAME_SCENE = "frontend_new_game";
    static constexpr const char* SANDBOX_SCENE = "frontend_sandbox";

    static void Register();
};

}  // namespace velmora
