#pragma once
// Every scene of the game by name, in one place: the executable and the scene tests register the
// same scenes and install the same services, so a test loads what a player gets.
namespace velmora {

class GameScenes {
public:
    // The model's services the scenes stand on (the goods catalogue, generated maps and ships, the
    // story's letters). Calling it again makes its catalogue the active one again.
    static void InstallServices();
    // The five scenes of the game and the showcase scenes for screenshots.
    static void RegisterAll();
};

}  // namespace velmora
