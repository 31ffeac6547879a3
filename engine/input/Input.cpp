/*
 * Collects SDL events and turns them into per-frame input that the game queries by action, key,
 * button or pad. HandleEvent and the SetPad methods record into live state as events arrive;
 * NewFrame copies that into frame state, evaluates the bound actions and clears what lasts one
 * frame. Apart from LiveMousePosition, the key, button, mouse and action queries read what the
 * last NewFrame produced, so events have to be fed in before it. All of it sits in the single
 * InputState returned by State.
 */
#include "engine/input/Input.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// A digital control: what it is now, and whether it went down or up since the last frame.
struct Button {
    // Lasts across frames, while down and up are edges that Roll clears from the live copy.
    bool held = false;
    bool down = false;
    bool up = false;
};

// Both edges can be set between two frames: a quick press and release leaves held false with down
// and up true, which is how Evaluate can still see the tap.
void Press(Button& b, bool down) {
    if (down == b.held) return;  // key repeat and duplicate events change nothing
    b.held = down;
    (down ? b.down : b.up) = true;
}

struct Pad {
    int id = 0;
    PadType type = PadType::Other;
    // Null when the pad was attached without an SDL controller; otherwise the pad owns it, and
    // DetachJoystick or Reset closes it.
    SDL_GameController* controller = nullptr;
    std::array<Button, SDL_CONTROLLER_BUTTON_MAX> live{};
    std::array<Button, SDL_CONTROLLER_BUTTON_MAX> frame{};
    // Has no separate frame copy, but actions sample it only in NewFrame.
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
};

// The positive and negative sides of an action are tracked as two separate buttons, so one action
// can serve both directions of an axis.
struct ActionState {
    float value = 0.0f;
    bool held = false, down = false, up = false;
    bool negHeld = false, negDown = false, negUp = false;
};

// Input set by code for an action. The value stays until it is set again, while the tap lasts for
// one NewFrame.
struct Override {
    float value = 0.0f;
    bool tap = false;
};

struct InputState {
    InputBindings bindings = InputBindings::Defaults();
    std::map<std::string, size_t, std::less<>> index;  // action name -> position in bindings
    // Runs parallel to bindings.Actions(): the same position means the same action, which Reindex
    // has to restore whenever the bindings change.
    std::vector<ActionState> actions;
    std::map<std::string, Override, std::less<>> overrides;
    // Unknown action names already reported, so a query made every frame does not flood the log.
    std::set<std::string, std::less<>> warned;

    std::array<Button, SDL_NUM_SCANCODES> keysLive{}, keys{};
    std::array<Button, kMouseButtonCount> mouseLive{}, mouse{};
    Input::Vec2 mouseLivePos, mousePos, mouseDelta;
    Input::Vec2 wheelLive, wheel;
    std::vector<Pad> pads;

    InputDevice device = InputDevice::None;
    PadType padType = PadType::Other;
    // The device of the most recent event since the last frame, applied at NewFrame.
    InputDevice pendingDevice = InputDevice::None;
    // Applied only when pendingDevice is Gamepad, so the last pad type survives a switch to the
    // keyboard.
    PadType pendingPadType = PadType::Other;

    // If two actions share a name, emplace keeps the first. The states start cleared, so an action
    // whose button is still held reads as a new press on the next frame.
    void Reindex() {
        index.clear();
        for (size_t i = 0; i < bindings.Actions().size(); ++i) index.emplace(bindings.Actions()[i].name, i);
        actions.assign(bindings.Actions().size(), ActionState{});
    }
};

// Built on first use. Reindex has to run here because a fresh InputState has bindings but an empty
// index.
InputState& State() {
    static InputState state = [] {
        InputState s;
        s.Reindex();
        return s;
    }();
    return state;
}

// The pointer goes into the pads vector, so it must not be kept across an attach or detach.
Pad* FindPad(int id) {
    for (Pad& p : State().pads) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// The last call before NewFrame decides the device; earlier ones in the same frame are
// overwritten.
void Touched(InputDevice device, PadType type = PadType::Other) {
    InputState& s = State();
    s.pendingDevice = device;
    if (device == InputDevice::Gamepad) s.pendingPadType = type;
}

PadType FromSdl(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return PadType::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadType::PS4;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadType::Switch;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return PadType::SwitchLeftJoycon;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return PadType::SwitchRightJoycon;
        default: return PadType::Other;
    }
}

int MouseIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT: return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE: return static_cast<int>(MouseButton::Middle);
        case SDL_BUTTON_X1: return static_cast<int>(MouseButton::X1);
        case SDL_BUTTON_X2: return static_cast<int>(MouseButton::X2);
        default: return -1;
    }
}

float AxisFromSdl(int axis, Sint16 raw) {
    // The raw range is uneven: -32768 / 32767 falls just below -1, so the clamp trims it.
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // Triggers rest at 0 and only pull one way.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return std::max(v, 0.0f);
    return v;
}

// Goes through Press so that keys and buttons that were held get an up edge, and the others stay
// untouched. Pads are left alone.
void ReleaseAll(InputState& s) {
    for (Button& b : s.keysLive) Press(b, false);
    for (Button& b : s.mouseLive) Press(b, false);
}

// One source's part of an action's value, and whether it went down (pos/neg side) this frame.
float Contribution(const InputState& s, const InputBindings::Source& src, bool& tapPos, bool& tapNeg) {
    using Kind = InputBindings::Source::Kind;
    // Stays null when a key or mouse code is out of range, and the source then contributes
    // nothing.
    const Button* b = nullptr;
    switch (src.kind) {
        case Kind::Key:
            if (src.code >= 0 && src.code < SDL_NUM_SCANCODES) b = &s.keys[static_cast<size_t>(src.code)];
            break;
        case Kind::Mouse:
            if (src.code >= 0 && src.code < kMouseButtonCount) b = &s.mouse[static_cast<size_t>(src.code)];
            break;
        // Wheel movement has no held state and sets no tap flag; it presses an action only when
        // the summed value reaches the threshold.
        case Kind::WheelX: return s.wheel.x * src.scale;
        case Kind::WheelY: return s.wheel.y * src.scale;
        case Kind::PadButton: {
            if (src.code < 0 || src.code >= SDL_CONTROLLER_BUTTON_MAX) return 0.0f;
            // Only player 0 plays, so every pad's buttons are hers.
            bool held = false;
            for (const Pad& p : s.pads) {
                const Button& pb = p.frame[static_cast<size_t>(src.code)];
                held = held || pb.held;
                if (pb.down) (src.scale > 0 ? tapPos : tapNeg) = true;
            }
            // The same button held on two pads counts once, not twice.
            return held ? src.scale : 0.0f;
        }
        case Kind::PadAxis: {
            if (src.code < 0 || src.code >= SDL_CONTROLLER_AXIS_MAX) return 0.0f;
            float strongest = 0.0f;
            for (const Pad& p : s.pads) {
                const float v = p.axes[static_cast<size_t>(src.code)];
                // The furthest push wins with its sign kept, and pads are not added together: 0.6
                // on one and -0.8 on another gives -0.8.
                if (std::fabs(v) >= Input::kStickDeadZone && std::fabs(v) > std::fabs(strongest)) strongest = v;
            }
            return strongest * src.scale;
        }
    }
    if (!b) return 0.0f;
    if (b->down) (src.scale > 0 ? tapPos : tapNeg) = true;
    return b->held ? src.scale : 0.0f;
}

// The live copy keeps held but loses its edges, so each edge shows up in exactly one frame.
void Roll(Button& frame, Button& live) {
    frame = live;
    live.down = false;
    live.up = false;
}

// Works out one action for the new frame. A source that went down counts as a press even when it
// was let go again before the frame, so quick taps are never lost.
void Evaluate(InputState& s, const InputBindings::Action& action, ActionState& a) {
    bool tapPos = false, tapNeg = false;
    float sum = 0.0f;
    // Opposite sources cancel: a key scaled 1 and one scaled -1 held together give 0. Their tap
    // flags are kept apart and do not cancel.
    for (const auto& src : action.sources) sum += Contribution(s, src, tapPos, tapNeg);
    if (auto it = s.overrides.find(action.name); it != s.overrides.end()) {
        sum += it->second.value;
        // A tap with value 0 counts for the positive side.
        if (it->second.tap) (it->second.value >= 0 ? tapPos : tapNeg) = true;
    }
    // Two sources of the same direction add up to 2 and are cut back to 1.
    const float value = std::clamp(sum, -1.0f, 1.0f);
    const bool held = value >= Input::kButtonThreshold;
    const bool negHeld = value <= -Input::kButtonThreshold;
    // These four lines compare with the previous frame's held flags, so they must run before those
    // are overwritten. A second key pressed while the first still holds the action gives no new
    // down.
    a.down = !a.held && (held || tapPos);
    // A tap that began and ended between frames reports down and up together, with held false. For
    // an action that was already held, only the loss of held counts as up.
    a.up = a.held ? !held : (!held && tapPos);
    a.negDown = !a.negHeld && (negHeld || tapNeg);
    a.negUp = a.negHeld ? !negHeld : (!negHeld && tapNeg);
    a.held = held;
    a.negHeld = negHeld;
    a.value = value;
}

const ActionState* Lookup(std::string_view name) {
    InputState& s = State();
    const auto it = s.index.find(name);
    if (it != s.index.end()) return &s.actions[it->second];
    // The second part of the insert result is true only for a new name, so each unknown name warns
    // once until Reset.
    if (s.warned.insert(std::string(name)).second) {
        Log::Warning("Input: no action named \"" + std::string(name) + "\"");
    }
    return nullptr;
}

// An unknown action reads as false for every flag, after Lookup has given its warning.
template <typename F>
bool ActionFlag(std::string_view name, F f) {
    const ActionState* a = Lookup(name);
    return a && f(*a);
}

bool ValidKey(SDL_Scancode key) { return key >= 0 && key < SDL_NUM_SCANCODES; }
// A negative value would become a huge size_t, so the callers' single upper-bound test rejects
// both ends.
size_t MouseSlot(MouseButton b) { return static_cast<size_t>(b); }

}  // namespace

// Changes only live state and the pad list; keys, buttons, mouse and actions show the result after
// the next NewFrame.
void Input::HandleEvent(const SDL_Event& event) {
    InputState& s = State();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode key = event.key.keysym.scancode;
            if (!ValidKey(key) || event.key.repeat) break;
            Press(s.keysLive[key], event.type == SDL_KEYDOWN);
            // Only a press marks the device as used; letting go of a key does not switch away from
            // a pad.
            if (event.type == SDL_KEYDOWN) Touched(InputDevice::MouseKeyboard);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = MouseIndex(event.button.button);
            if (b < 0) break;
            Press(s.mouseLive[static_cast<size_t>(b)], event.type == SDL_MOUSEBUTTONDOWN);
            // A click carries its own position, so the pointer is right even without a motion
            // event before it.
            s.mouseLivePos = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) Touched(InputDevice::MouseKeyboard);
            break;
        }
        case SDL_MOUSEMOTION:
            s.mouseLivePos = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            Touched(InputDevice::MouseKeyboard);
            break;
        case SDL_MOUSEWHEEL: {
            // SDL reports opposite signs when the system flips scrolling; this turns them back to
            // the normal direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up, because several wheel events can arrive within one frame.
            s.wheelLive.x += event.wheel.preciseX * flip;
            s.wheelLive.y += event.wheel.preciseY * flip;
            Touched(InputDevice::MouseKeyboard);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added device, which is a device index; for a removed one it is the instance
            // id. Pads are therefore stored under the instance id looked up below.
            SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which);
            if (!c) {
                Log::Warning(std::string("Input: cannot open game controller: ") + SDL_GetError());
                break;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (FindPad(id)) {
                // SDL counts opens of the same controller, so this gives back only the extra one.
                SDL_GameControllerClose(c);  // already open: SDL announces pads present at start-up again
                break;
            }
            AttachJoystick(id, FromSdl(SDL_GameControllerGetType(c)), c);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: DetachJoystick(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetPadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            SetPadAxis(event.caxis.which, event.caxis.axis, AxisFromSdl(event.caxis.axis, event.caxis.value));
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has focus never send their release to us.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(s);
            break;
        default: break;
    }
}

// Meant to run once per frame, after that frame's events. The copies must be rolled before
// Evaluate, which reads keys, mouse and pad buttons from them.
void Input::NewFrame() {
    InputState& s = State();
    for (size_t i = 0; i < s.keys.size(); ++i) Roll(s.keys[i], s.keysLive[i]);
    for (size_t i = 0; i < s.mouse.size(); ++i) Roll(s.mouse[i], s.mouseLive[i]);
    for (Pad& p : s.pads) {
        for (size_t i = 0; i < p.live.size(); ++i) Roll(p.frame[i], p.live[i]);
    }
    // Must come before mousePos is overwritten, as the delta is measured from the previous frame's
    // position.
    s.mouseDelta = {s.mouseLivePos.x - s.mousePos.x, s.mouseLivePos.y - s.mousePos.y};
    s.mousePos = s.mouseLivePos;
    s.wheel = s.wheelLive;
    s.wheelLive = {};
    for (size_t i = 0; i < s.actions.size(); ++i) Evaluate(s, s.bindings.Actions()[i], s.actions[i]);
    // Cleared only after every action has been evaluated; the override values themselves stay in
    // force.
    for (auto& [name, o] : s.overrides) o.tap = false;
    // With no device event since the last frame, the active device stays as it was.
    if (s.pendingDevice != InputDevice::None) {
        s.device = s.pendingDevice;
        if (s.device == InputDevice::Gamepad) s.padType = s.pendingPadType;
        s.pendingDevice = InputDevice::None;
    }
}

void Input::Reset() {
    InputState& s = State();
    // The controllers have to be closed first, because replacing the state drops the only stored
    // pointers to them.
    for (Pad& p : s.pads) {
        if (p.controller) SDL_GameControllerClose(p.controller);
    }
    // Bindings, overrides, pads and warnings all go back to their starting state.
    s = InputState{};
    s.Reindex();
}

void Input::SetBindings(InputBindings bindings) {
    InputState& s = State();
    s.bindings = std::move(bindings);
    s.Reindex();
}

// Refers to the stored bindings themselves, so a later SetBindings or Reset changes what the
// reference shows.
const InputBindings& Input::Bindings() { return State().bindings; }

bool Input::GetButton(std::string_view a) { return ActionFlag(a, [](const ActionState& s) { return s.held; }); }
bool Input::GetButtonDown(std::string_view a) { return ActionFlag(a, [](const ActionState& s) { return s.down; }); }
bool Input::GetButtonUp(std::string_view a) { return ActionFlag(a, [](const ActionState& s) { return s.up; }); }
bool Input::GetNegativeButton(std::string_view a) {
    return ActionFlag(a, [](const ActionState& s) { return s.negHeld; });
}
bool Input::GetNegativeButtonDown(std::string_view a) {
    return ActionFlag(a, [](const ActionState& s) { return s.negDown; });
}
bool Input::GetNegativeButtonUp(std::string_view a) {
    return ActionFlag(a, [](const ActionState& s) { return s.negUp; });
}

float Input::GetAxis(std::string_view action) {
    const ActionState* a = Lookup(action);
    return a ? a->value : 0.0f;
}

// Looks at the positive side only; AnyNegativeButtonHeld covers the other.
bool Input::AnyButtonHeld() {
    const auto& actions = State().actions;
    return std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.held; });
}

bool Input::AnyNegativeButtonHeld() {
    const auto& actions = State().actions;
    return std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.negHeld; });
}

bool Input::GetKey(SDL_Scancode key) { return ValidKey(key) && State().keys[key].held; }
bool Input::GetKeyDown(SDL_Scancode key) { return ValidKey(key) && State().keys[key].down; }
bool Input::GetKeyUp(SDL_Scancode key) { return ValidKey(key) && State().keys[key].up; }

// Looks at all keys, whether or not an action is bound to them.
bool Input::AnyKeyHeld() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Button& b) { return b.held; });
}

bool Input::AnyKeyPressed() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Button& b) { return b.down; });
}

bool Input::AnyKeyOrMouseButtonHeld() {
    const auto& mouse = State().mouse;
    return AnyKeyHeld() || std::any_of(mouse.begin(), mouse.end(), [](const Button& b) { return b.held; });
}

bool Input::GetMouseButton(MouseButton b) { return MouseSlot(b) < kMouseButtonCount && State().mouse[MouseSlot(b)].held; }
bool Input::GetMouseButtonDown(MouseButton b) {
    return MouseSlot(b) < kMouseButtonCount && State().mouse[MouseSlot(b)].down;
}
bool Input::GetMouseButtonUp(MouseButton b) { return MouseSlot(b) < kMouseButtonCount && State().mouse[MouseSlot(b)].up; }
Input::Vec2 Input::MousePosition() { return State().mousePos; }
Input::Vec2 Input::MouseDelta() { return State().mouseDelta; }
Input::Vec2 Input::MouseWheel() { return State().wheel; }

// Lists pads in the order they were attached, as a copy that later changes do not affect.
std::vector<int> Input::JoystickIds() {
    std::vector<int> ids;
    for (const Pad& p : State().pads) ids.push_back(p.id);
    return ids;
}

bool Input::JoystickAnyButtonHeld(int id) {
    const Pad* p = FindPad(id);
    return p && std::any_of(p->frame.begin(), p->frame.end(), [](const Button& b) { return b.held; });
}

PadType Input::JoystickPadType(int id) {
    const Pad* p = FindPad(id);
    return p ? p->type : PadType::Other;
}

InputDevice Input::ActiveDevice() { return State().device; }
PadType Input::ActivePadType() { return State().padType; }

// For an id already attached, nothing is stored and the given controller is not taken over.
void Input::AttachJoystick(int id, PadType type, void* controller) {
    if (FindPad(id)) return;
    Pad p;
    p.id = id;
    p.type = type;
    p.controller = static_cast<SDL_GameController*>(controller);
    State().pads.push_back(p);
}

void Input::DetachJoystick(int id) {
    auto& pads = State().pads;
    const auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads.end()) return;
    if (it->controller) SDL_GameControllerClose(it->controller);
    // An action held only by this pad reports up at the next NewFrame, since the pad no longer
    // contributes.
    pads.erase(it);
}

void Input::SetPadButton(int id, int button, bool down) {
    Pad* p = FindPad(id);
    if (!p || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Press(p->live[static_cast<size_t>(button)], down);
    if (down) Touched(InputDevice::Gamepad, p->type);
}

// Axis moves below the button threshold are still stored and can drive an action; they just do not
// make the pad the active device.
void Input::SetPadAxis(int id, int axis, float value) {
    Pad* p = FindPad(id);
    if (!p || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    p->axes[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
    // A resting stick drifts a little; only a real push says the player picked up the pad.
    if (std::fabs(value) >= kButtonThreshold) Touched(InputDevice::Gamepad, p->type);
}

// Follows mouse events at once, so between frames it can be ahead of MousePosition.
Input::Vec2 Input::LiveMousePosition() { return State().mouseLivePos; }

void Input::SetActionOverride(std::string_view action, float value, bool tap) {
    auto& overrides = State().overrides;
    auto it = overrides.find(action);
    if (it == overrides.end()) it = overrides.emplace(std::string(action), Override{}).first;
    // Added to what the devices give and not put in its place: an override of 1 with a source at
    // -1 comes to 0.
    it->second.value = value;
    // Keeps a tap asked for earlier in the frame, even if a later call passes false before
    // NewFrame has used it.
    it->second.tap = it->second.tap || tap;
}

}  // namespace engine
