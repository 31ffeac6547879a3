/*
 * Plays the game through its input and reads it back through its UI. `Player` passes presses to a
 * `Hands` and then steps frames, since the game sees input only when a frame runs. Clicks on UI
 * objects are aimed at the object's centre and go ahead only if a raycast there hits the object or
 * something inside it. Failed checks leave a reason in the player, which `PlayRoad` clears before
 * each step and prints, along with the shown labels, when a step fails.
 */
#include "tests/playthrough/Playthrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace playthrough {

namespace {

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->Name();
    for (const engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

// What a player could read: an enabled label with text, not faded out, and on the screen (hidden
// windows wait beside it).
bool Shown(const engine::Label* label) {
    if (!label->IsActiveAndEnabled() || label->Text().empty() || label->GetColor().a <= 0.01f) return false;
    // The label's own colour is not enough: a single faded-out group anywhere above it hides it
    // too.
    for (const engine::Transform* t = label->GetTransform(); t; t = t->Parent()) {
        const auto* group = t->GetGameObject()->GetComponent<engine::CanvasGroup>();
        if (group && group->Alpha() <= 0.01f) return false;
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(label->GetTransform());
    // A label without a rect has no area to compare with the screen, so it counts as shown.
    if (!rect) return true;
    const auto area = rect->WorldRect();
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    const engine::Vector2 c = area.Center();
    // Only the centre decides. A label hanging over the edge is still shown while its middle is on
    // the screen.
    return c.x >= 0.0f && c.y >= 0.0f && c.x <= screen.x && c.y <= screen.y;
}

// Labels in scene order, roots first and depth first below each.
template <typename Visit>
void VisitShownLabels(Visit&& visit) {
    // The visitor returns true to stop the whole walk and false to go on to the next label.
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects()) {
        if (!root->IsActiveInHierarchy()) continue;
        for (engine::Label* label : root->GetComponentsInChildren<engine::Label>(false)) {
            if (Shown(label) && visit(label)) return;
        }
    }
}

std::optional<engine::Vector2> UiCentre(engine::GameObject* go) {
    if (!go || !go->IsActiveInHierarchy()) return std::nullopt;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->GetTransform());
    if (!rect) return std::nullopt;
    return rect->WorldRect().Center();
}

// True when a component on this very object handles clicks; `ClickCaption` uses it to climb from a
// caption to its button.
bool Takes(engine::GameObject* go) {
    for (const auto& component : go->Components())
        if (dynamic_cast<engine::PointerClickHandler*>(component.get())) return true;
    return false;
}

}  // namespace

// ---- the headless host's hands ----

ScriptedHands::~ScriptedHands() {
    // A pad exists only if `PadButton` was called; -1 means none was ever connected.
    if (pad_ >= 0) engine::ScriptedInput::DisconnectJoystick(pad_);
}
void ScriptedHands::MoveMouse(engine::Vector2 window) { engine::ScriptedInput::MoveMouse(window.x, window.y); }
void ScriptedHands::MouseButton(bool down) {
    if (down) {
        engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    } else {
        engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    }
}
void ScriptedHands::Wheel(float notchesUp) { engine::ScriptedInput::ScrollWheel(0.0f, notchesUp); }
void ScriptedHands::Key(SDL_Scancode key, bool down) {
    if (down) {
        engine::ScriptedInput::PressKey(key);
    } else {
        engine::ScriptedInput::ReleaseKey(key);
    }
}
void ScriptedHands::PadButton(SDL_GameControllerButton button, bool down) {
    if (pad_ < 0) pad_ = engine::ScriptedInput::ConnectJoystick();
    if (down) {
        engine::ScriptedInput::PressJoystickButton(pad_, button);
    } else {
        engine::ScriptedInput::ReleaseJoystickButton(pad_, button);
    }
}

// ---- the player ----

Player::Player(Hands& hands, StepFrames step, float frameSeconds)
    : hands_(hands), step_(std::move(step)), frameSeconds_(frameSeconds) {
    engine::UiSystem::EnsureInstalled();
}

void Player::Frames(int frames) { step_(frames); }
// Rounds up to whole frames. The small allowance absorbs float error in the division, so a
// quotient of 30.00001 runs 30 frames and not 31, while 30.5 still runs 31.
void Player::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-4f))); }

// Tests before each frame, so a condition that already holds costs no frame, and once more after
// the last. Two seconds at half a second a frame allow 4 + 1 = 5 frames and 6 tests. The condition
// should be free of side effects, as it may run many times.
bool Player::Within(float seconds, const std::function<bool()>& condition) {
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_)) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

void Player::Press(SDL_Scancode key) { hands_.Key(key, true); }
void Player::Release(SDL_Scancode key) { hands_.Key(key, false); }

void Player::Tap(SDL_Scancode key) {
    hands_.Key(key, true);
    Frames(1);
    hands_.Key(key, false);
    // The frame after the release lets the game see the key up, so a second tap of the same key
    // counts as a new press.
    Frames(1);
}

void Player::Hold(SDL_Scancode key, float seconds) {
    hands_.Key(key, true);
    // A duration of zero runs no frame here, and the key would go down and up between two frames.
    Seconds(seconds);
    hands_.Key(key, false);
    Frames(1);
}

void Player::PadTap(SDL_GameControllerButton button) {
    hands_.PadButton(button, true);
    Frames(1);
    hands_.PadButton(button, false);
    Frames(1);
}

void Player::ClickAt(engine::Vector2 window) {
    // The pointer gets a frame at its new place before the button goes down, so the press starts
    // on what lies under it there.
    hands_.MoveMouse(window);
    Frames(1);
    hands_.MouseButton(true);
    Frames(1);
    hands_.MouseButton(false);
    Frames(1);
}

bool Player::ClickOn(engine::GameObject* target, const std::string& name) {
    const auto centre = UiCentre(target);
    if (!centre) return Check(false, "nothing shown to click at " + name);
    engine::GameObject* top = engine::EventSystem::Current().Raycast(*centre);
    // A hit on a child counts, since a button's caption or picture may lie on top of it. Anything
    // else means a player's click would land elsewhere, so no click is sent.
    if (!top || !(top == target || top->GetTransform()->IsChildOf(target->GetTransform()))) {
        return Check(false, name + " is covered by " + (top ? PathOf(top) : std::string("nothing that takes the pointer")));
    }
    // The raycast works in UI coordinates but the hands take window pixels, hence the conversion.
    ClickAt(engine::EventSystem::UiToWindow(*centre));
    return true;
}

bool Player::Click(std::string_view path) {
    return ClickOn(engine::GameObject::Find(path, false), std::string(path));
}

bool Player::ClickCaption(std::string_view text, bool whole) {
    // Windows slide and fade in: the caption is given a moment to show.
    Within(2.0f, [&] { return ShownLabel(text, whole) != nullptr; });
    // The wait's result is ignored; this lookup both decides and supplies the object. Only the
    // first matching label is tried, even if another with the same text sits on a button.
    engine::GameObject* label = ShownLabel(text, whole);
    if (!label) return Check(false, "no shown label reads \"" + std::string(text) + "\"");
    // Captions usually sit on a child of the button, so the nearest ancestor that handles clicks
    // is the one clicked.
    for (engine::Transform* t = label->GetTransform(); t; t = t->Parent()) {
        if (Takes(t->GetGameObject())) return ClickOn(t->GetGameObject(), "\"" + std::string(text) + "\"");
    }
    return Check(false, "\"" + std::string(text) + "\" at " + PathOf(label) + " is not on anything that takes a click");
}

engine::GameObject* Player::Below(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (engine::Transform* child : root->GetTransform()->Children())
        if (engine::GameObject* found = Below(child->GetGameObject(), name)) return found;
    return nullptr;
}

std::vector<std::string> Player::ShownLabels() const {
    std::vector<std::string> out;
    VisitShownLabels([&](engine::Label* label) {
        out.push_back(PathOf(label->GetGameObject()) + ": " + label->Text());
        return false;
    });
    return out;
}

engine::GameObject* Player::ShownLabel(std::string_view text, bool whole) const {
    engine::GameObject* found = nullptr;
    VisitShownLabels([&](engine::Label* label) {
        // Without `whole`, "Play" also finds "Play again"; with it, only a label reading exactly
        // "Play".
        if (whole ? label->Text() != text : label->Text().find(text) == std::string::npos) return false;
        found = label->GetGameObject();
        return true;
    });
    return found;
}

// Reads the label without the visibility test used by `ShownLabel`, so text that is faded out or
// off the screen is returned too. An empty optional means no object or no label, which differs
// from an empty text.
std::optional<std::string> Player::LabelAt(std::string_view path) const {
    engine::GameObject* go = engine::GameObject::Find(path, false);
    if (!go) return std::nullopt;
    const engine::Label* label = go->GetComponentInChildren<engine::Label>(false);
    if (!label) return std::nullopt;
    return label->Text();
}

std::string Player::Screen() const {
    std::ostringstream out;
    out << "scene \"" << engine::SceneManager::ActiveSceneName() << "\", the screen shows:";
    const std::vector<std::string> labels = ShownLabels();
    if (labels.empty()) out << " (no labels)";
    for (const std::string& line : labels) out << "\n    " << line;
    return out.str();
}

bool Player::Check(bool holds, const std::string& what) {
    // The first failed check wins, so failures that follow from it do not hide the cause.
    if (!holds && reason_.empty()) reason_ = what;
    return holds;
}

bool PlayRoad(const std::string& road, Player& player, const std::vector<RoadStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const RoadStep& step = steps[i];
        player.ClearReason();
        // `HasFailure` covers the whole test so far. The earlier state is kept so that a failure
        // from before this step is not blamed on it; in that case only the step's return value
        // counts.
        const bool failedBefore = ::testing::Test::HasFailure();
        bool passed = false;
        {
            // The trace lives only in this block: expectations failing inside the step carry the
            // road and step name, while the report below, which names them itself, does not repeat
            // it.
            SCOPED_TRACE(road + ", step " + std::to_string(i + 1) + " \"" + step.name + "\"");
            passed = step.play(player);
        }
        const bool expectationsFailed = !failedBefore && ::testing::Test::HasFailure();
        if (passed && !expectationsFailed) continue;
        ADD_FAILURE() << road << ": step " << (i + 1) << " of " << steps.size() << " \"" << step.name << "\" failed"
                      << (player.Reason().empty() ? std::string(" (see the expectations above)")
                                                  : ": " + player.Reason())
                      << "\n  on " << player.Screen();
        return false;
    }
    return true;
}

}  // namespace playthrough
