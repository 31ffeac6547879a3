#pragma once
// The road every end screen takes back to the main menu: the screen goes black over its canvas
// with the music fading, the slot is marked (goal reached) or emptied (game over), the whole
// profile is saved once, forced, and the main menu scene loads by name.
#include <functional>

namespace engine {
class RectTransform;
}

namespace velmora {

class GameSession;

class EndScreenReturn {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float MUSIC_FADE_TIME = 0.5f;

    // Fader colour opaque black, the music fading out over 0.5 s and a click-blocking cover
    // faded from 0 to 1 over the canvas in 1 s of real time; then done. Without a canvas (or a
    // fader) done runs at once.
    static void FadeToBlack(engine::RectTransform* canvas, std::function<void()> done);

    // The active game: the profile's active slot (or the one tests put in its place).
    static GameSession* Game();
    // The game's own goal counts as reached from now on; the slot stays started, so continuing
    // it resumes the game with its goal done. Nothing without a game or a goal.
    static void MarkGoalReached(GameSession* game);
    // The slot reads as empty from now on.
    static void ClearSlot(GameSession* game);

    // The forced save of the whole profile that ends a game.
    static void SaveProfile();
    // The loading indicator with "saving", shown until the next scene hides it.
    static void ShowSavingIndicator();
    // Starts loading the main menu scene (an unknown scene is the scene manager's to report).
    static void LoadMainMenu();
};

}  // namespace velmora
