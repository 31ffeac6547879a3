#pragma once
// What every road through the game shares: a player's hands that press keys, move and click the
// mouse and press a pad's buttons, eyes that read the screen (the labels shown, the scene), and a
// runner that plays a road's steps in order and, when one fails, names the step, the scene and
// everything that was written on the screen, so a broken road is found from the log alone.
//
// The hands come in two kinds with one interface: the engine's scripted input on the headless
// host, and SDL's own event queue in a real window. Steps only ever use the hands to change the
// game; they read the model to check it.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace playthrough {

// How presses reach the game. Positions are window pixels (y down), as the mouse reports them.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void MoveMouse(engine::Vector2 window) = 0;
    virtual void MouseButton(bool down) = 0;
    virtual void Wheel(float notchesUp) = 0;
    virtual void Key(SDL_Scancode key, bool down) = 0;
    // The first press of a pad's button plugs the pad in (the game picks it up as a player's).
    virtual void PadButton(SDL_GameControllerButton button, bool down) = 0;
};

// The engine's scripted input: what the headless host reads in its next frame.
class ScriptedHands final : public Hands {
public:
    ~ScriptedHands() override;
    void MoveMouse(engine::Vector2 window) override;
    void MouseButton(bool down) override;
    void Wheel(float notchesUp) override;
    void Key(SDL_Scancode key, bool down) override;
    void PadButton(SDL_GameControllerButton button, bool down) override;

private:
    int pad_ = -1;
};

// A player at the game: hands, frames and eyes. Every wait is in frames of game time, never in
// the machine's time.
class Player {
public:
    using StepFrames = std::function<void(int frames)>;
    Player(Hands& hands, StepFrames step, float frameSeconds);

    void Frames(int frames);
    void Seconds(float seconds);
    // Frames until the condition holds; false when `seconds` of frames passed without it.
    bool Within(float seconds, const std::function<bool()>& condition);

    // ---- hands ----
    // A key down for one frame and up for the next.
    void Tap(SDL_Scancode key);
    void Hold(SDL_Scancode key, float seconds);
    void Press(SDL_Scancode key);
    void Release(SDL_Scancode key);
    void PadTap(SDL_GameControllerButton button);
    // The mouse moved there (a frame), pressed (a frame) and released (a frame).
    void ClickAt(engine::Vector2 window);
    // A UI object by its scene path, clicked at its centre; false (with the reason kept for the
    // report) when it is missing, hidden or covered there by something else.
    bool Click(std::string_view path);
    // The shown button whose caption contains the text, or is it when whole (waiting up to two seconds for it to show);
    // the same failures as Click.
    bool ClickCaption(std::string_view text, bool whole = false);
    // An object found by other means (an island's icon, a building's row), named for the report.
    bool ClickOn(engine::GameObject* target, const std::string& name);

    // ---- eyes ----
    // The first object of that name at or below the root (active or not); nullptr if none.
    static engine::GameObject* Below(engine::GameObject* root, std::string_view name);
    // Every label shown, "path: text", in scene order.
    std::vector<std::string> ShownLabels() const;
    // The first shown label containing the text (reading just that, when whole).
    engine::GameObject* ShownLabel(std::string_view text, bool whole = false) const;
    bool Shows(std::string_view text, bool whole = false) const { return ShownLabel(text, whole) != nullptr; }
    std::optional<std::string> LabelAt(std::string_view path) const;
    // The scene, and what its screen shows: the report of a failed step.
    std::string Screen() const;

    // ---- checks ----
    // True when it holds; otherwise the fact is kept as the step's reason and false returned.
    bool Check(bool holds, const std::string& what);
    const std::string& Reason() const { return reason_; }
    void ClearReason() { reason_.clear(); }

    Hands& hands() { return hands_; }

private:
    Hands& hands_;
    StepFrames step_;
    float frameSeconds_;
    std::string reason_;
};

// One step of a road: its name, and what the player does and checks (false when it failed).
struct RoadStep {
    std::string name;
    std::function<bool(Player&)> play;
};

// Plays the steps in order and stops at the first that fails, with a test failure naming the
// road, the step, its reason (or the failed expectations in it) and the screen as it stood.
// True when every step passed.
bool PlayRoad(const std::string& road, Player& player, const std::vector<RoadStep>& steps);

}  // namespace playthrough
