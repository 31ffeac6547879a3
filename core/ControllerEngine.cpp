/*
 * Polls the input devices each frame and keeps, per player, the control type in use and the
 * joystick owned. Keyboard and mouse are looked at first and win over a pad in the same frame. A
 * change of type goes through AssignNewControlType, which stores it and then announces it on the
 * message bus, while the cursor's visibility and lock are set beside it to suit the device.
 */
#include "core/ControllerEngine.h"

#include <algorithm>
#include <utility>

#include "core/ObserverEngine.h"
#include "engine/input/Input.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace velmora {
namespace {

// A function-local static is created on first use, so a query can be set at any point of start-up
// without depending on the order in which globals are built.
std::function<bool()>& FullScreenQuery() {
    static std::function<bool()> query;
    return query;
}

bool IsConnected(int32_t joystickId) {
    const std::vector<int> ids = engine::Input::JoystickIds();
    return std::find(ids.begin(), ids.end(), joystickId) != ids.end();
}

// A key or button held, or pressed and let go again since the last frame (a quick tap counts).
bool KeyboardOrMouseUsed() {
    if (engine::Input::AnyKeyOrMouseButtonHeld() || engine::Input::AnyKeyPressed()) return true;
    for (int b = 0; b < engine::kMouseButtonCount; ++b) {
        if (engine::Input::GetMouseButtonDown(static_cast<engine::MouseButton>(b))) return true;
    }
    return false;
}

}  // namespace

void ControllerEngine::SetFullScreenQuery(std::function<bool()> query) { FullScreenQuery() = std::move(query); }

// An empty query means none was set, and the screen is asked instead.
bool ControllerEngine::IsFullScreen() { return FullScreenQuery() ? FullScreenQuery()() : engine::Screen::IsFullScreen(); }

void ControllerEngine::FreeCursor() {
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockMode(IsFullScreen() ? engine::CursorLockMode::Confined : engine::CursorLockMode::None);
}

void ControllerEngine::Awake() {
    engine::Cursor::SetLockMode(IsFullScreen() ? engine::CursorLockMode::Confined : engine::CursorLockMode::None);
    // Starting undetermined means the first device used counts as a change and is announced.
    activeControllerTypes.fill(CONTROL_TYPE::UNDETERMINED);
    // Needed because value-initialised entries are 0, which is XBOX and not OTHER.
    activeGamepadTypes.fill(GAMEPAD_TYPE::OTHER);
    players.fill(Player{});
    SingletonTemplate::Awake();
}

// Only the instance that is not a duplicate is carried over to later scenes.
void ControllerEngine::Start() {
    if (!IsDuplicate()) engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void ControllerEngine::Update() { PollForControllerChange(0); }

ControllerEngine::CONTROL_TYPE ControllerEngine::activeControllerType(int32_t player) const {
    return ValidPlayer(player) ? activeControllerTypes[static_cast<size_t>(player)] : CONTROL_TYPE::UNDETERMINED;
}

ControllerEngine::GAMEPAD_TYPE ControllerEngine::activeGamepadType(int32_t player) const {
    return ValidPlayer(player) ? activeGamepadTypes[static_cast<size_t>(player)] : GAMEPAD_TYPE::OTHER;
}

int32_t ControllerEngine::AssignedJoystick(int32_t player) const {
    return ValidPlayer(player) ? players[static_cast<size_t>(player)].joystickId : -1;
}

// Handles one player's frame: keyboard or mouse first, then the pad's ownership, then the pad's
// use. A player without a pad can only switch by pressing a button on a free one.
void ControllerEngine::PollForControllerChange(int32_t player) {
    if (!ValidPlayer(player)) return;
    if (KeyboardOrMouseUsed()) {
        AssignNewControlType(player, CONTROL_TYPE::MOUSE_AND_KEYBOARD);
        // Runs on every frame with such input, not just on a change, so a switch to or from full
        // screen reaches the cursor lock at the next key or click.
        FreeCursor();
        return;
    }
    Player& p = players[static_cast<size_t>(player)];
    // A pad that was pulled out is nobody's any more; the next press of any pad claims it.
    if (p.joystickId >= 0 && !IsConnected(p.joystickId)) p.joystickId = -1;
    if (p.joystickId < 0) {
        if (!engine::Input::JoystickIds().empty() && AssignFreeController(player)) SwitchToGamepad(player);
        // Claiming a pad already switched the type, so the press needs no second look below.
        return;
    }
    // Actions count only while a pad is the device in use: a scroll wheel bound to an action
    // must not flip the game into pad mode.
    const bool padAction = engine::Input::ActiveDevice() == engine::InputDevice::Gamepad &&
                           (engine::Input::AnyButtonHeld() || engine::Input::AnyNegativeButtonHeld());
    if (engine::Input::JoystickAnyButtonHeld(p.joystickId) || padAction) SwitchToGamepad(player);
}

void ControllerEngine::SwitchToGamepad(int32_t player) {
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetLockMode(engine::CursorLockMode::Locked);
    AssignNewControlType(player, CONTROL_TYPE::GAMEPAD);
}

void ControllerEngine::AssignNewControlType(int32_t player, CONTROL_TYPE type) {
    if (!ValidPlayer(player)) return;
    const size_t index = static_cast<size_t>(player);
    // Lets the callers run every frame while listeners hear only of real changes.
    if (activeControllerTypes[index] == type) return;
    activeControllerTypes[index] = type;
    // Every pad is recorded as XBOX. The value stays when the player returns to the keyboard, so
    // that message still carries the last pad type.
    if (type == CONTROL_TYPE::GAMEPAD) activeGamepadTypes[index] = GAMEPAD_TYPE::XBOX;

    ObserverEngine::ObserverMessage message(CONTROLLER_CHANGE);
    message.data[NEW_CONTROLLER_TYPE] = static_cast<int32_t>(activeControllerTypes[index]);
    message.data[NEW_GAMEPAD_TYPE] = static_cast<int32_t>(activeGamepadTypes[index]);
    // Sent after the fields are set, so a listener that asks activeControllerType gets the new
    // value. Without a bus the change is stored but not announced.
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(CONTROLLER_CHANNEL, message);
}

// Looks only at pads with a button down, in the order the input system lists them. A pad owned by
// another player is passed over and the search goes on.
bool ControllerEngine::AssignFreeController(int32_t player) {
    if (!ValidPlayer(player)) return false;
    Player& p = players[static_cast<size_t>(player)];
    for (int id : engine::Input::JoystickIds()) {
        if (!engine::Input::JoystickAnyButtonHeld(id)) continue;
        const bool ownedByPlayer = p.joystickId == id;
        const bool ownedByOther = std::any_of(players.begin(), players.end(),
                                              [&](const Player& other) { return &other != &p && other.joystickId == id; });
        if (ownedByPlayer) return true;
        if (ownedByOther) continue;
        p.joystickId = id;
        return true;
    }
    return false;
}

}  // namespace velmora
