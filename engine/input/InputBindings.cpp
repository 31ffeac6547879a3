/*
 * Builds and searches the table that turns action names into lists of physical sources. Bind
 * appends to the named action's list and creates the action on first use, so actions stay in the
 * order they were first bound. Lookup is a linear scan by exact, case-sensitive name. Defaults
 * fills a fresh table through the same Bind calls and returns it by value, so changing one copy
 * leaves others alone. No device is read here; the table just says which codes count and with what
 * scale.
 */
#include "engine/input/InputBindings.h"

namespace engine {

// Repeated sources are not filtered out. Since contributions are summed, a stick at 0.3 that is
// bound twice to one action reads 0.6.
void InputBindings::Bind(std::string_view action, Source source) {
    for (Action& a : actions_) {
        if (a.name == action) {
            a.sources.push_back(source);
            return;
        }
    }
    // Growing the vector can move its elements, so a pointer from Find must not be kept across a
    // Bind that adds an action.
    actions_.push_back({std::string(action), {source}});
}

// Emptying the list instead of erasing the entry keeps Find returning non-null for this name. An
// unknown name changes nothing.
void InputBindings::Unbind(std::string_view action) {
    for (Action& a : actions_) {
        if (a.name == action) a.sources.clear();
    }
}

const InputBindings::Action* InputBindings::Find(std::string_view action) const {
    for (const Action& a : actions_) {
        if (a.name == action) return &a;
    }
    // Null means the name was never bound, which differs from an action that has an empty source
    // list.
    return nullptr;
}

InputBindings InputBindings::Defaults() {
    using S = Source;
    InputBindings b;
    // Sticks report down as positive; the game's vertical axes are up-positive.
    b.Bind("Move Horizontal", S::Key(SDL_SCANCODE_RIGHT));
    b.Bind("Move Horizontal", S::Key(SDL_SCANCODE_D));
    // Opposite keys cancel: Right and Left together give 1 - 1 = 0. Right and D together sum to 2,
    // which the clamp brings back to 1.
    b.Bind("Move Horizontal", S::Key(SDL_SCANCODE_LEFT, -1));
    b.Bind("Move Horizontal", S::Key(SDL_SCANCODE_A, -1));
    b.Bind("Move Horizontal", S::PadAxis(SDL_CONTROLLER_AXIS_LEFTX));
    b.Bind("Move Horizontal", S::PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    b.Bind("Move Horizontal", S::PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1));

    b.Bind("Move Vertical", S::Key(SDL_SCANCODE_UP));
    b.Bind("Move Vertical", S::Key(SDL_SCANCODE_W));
    b.Bind("Move Vertical", S::Key(SDL_SCANCODE_DOWN, -1));
    b.Bind("Move Vertical", S::Key(SDL_SCANCODE_S, -1));
    // The scale of -1 flips the stick: pushed up it reports, say, -0.75, and -0.75 * -1 gives
    // 0.75.
    b.Bind("Move Vertical", S::PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1));
    b.Bind("Move Vertical", S::PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP));
    b.Bind("Move Vertical", S::PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1));

    // The second stick, and on the keyboard I, J, K, L or the number pad's arrows (the mouse
    // wheel scrolls views directly).
    b.Bind("Scroll Horizontal", S::PadAxis(SDL_CONTROLLER_AXIS_RIGHTX));
    b.Bind("Scroll Horizontal", S::Key(SDL_SCANCODE_L));
    b.Bind("Scroll Horizontal", S::Key(SDL_SCANCODE_J, -1));
    b.Bind("Scroll Horizontal", S::Key(SDL_SCANCODE_KP_6));
    b.Bind("Scroll Horizontal", S::Key(SDL_SCANCODE_KP_4, -1));
    b.Bind("Scroll Vertical", S::PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, -1));
    b.Bind("Scroll Vertical", S::Key(SDL_SCANCODE_I));
    b.Bind("Scroll Vertical", S::Key(SDL_SCANCODE_K, -1));
    b.Bind("Scroll Vertical", S::Key(SDL_SCANCODE_KP_8));
    b.Bind("Scroll Vertical", S::Key(SDL_SCANCODE_KP_2, -1));

    b.Bind("Confirm", S::Key(SDL_SCANCODE_RETURN));
    b.Bind("Confirm", S::Key(SDL_SCANCODE_KP_ENTER));
    b.Bind("Confirm", S::Key(SDL_SCANCODE_SPACE));
    b.Bind("Confirm", S::PadButton(SDL_CONTROLLER_BUTTON_A));

    b.Bind("Cancel", S::Key(SDL_SCANCODE_ESCAPE));
    b.Bind("Cancel", S::Key(SDL_SCANCODE_BACKSPACE));
    b.Bind("Cancel", S::PadButton(SDL_CONTROLLER_BUTTON_B));

    b.Bind("Pause", S::Key(SDL_SCANCODE_P));
    b.Bind("Pause", S::PadButton(SDL_CONTROLLER_BUTTON_START));

    b.Bind("XSpecial", S::Key(SDL_SCANCODE_X));
    b.Bind("XSpecial", S::PadButton(SDL_CONTROLLER_BUTTON_X));
    b.Bind("YSpecial", S::Key(SDL_SCANCODE_C));
    b.Bind("YSpecial", S::PadButton(SDL_CONTROLLER_BUTTON_Y));
    b.Bind("R1Special", S::Key(SDL_SCANCODE_E));
    b.Bind("R1Special", S::PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    b.Bind("L1Special", S::Key(SDL_SCANCODE_Q));
    b.Bind("L1Special", S::PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    b.Bind("R2Special", S::Key(SDL_SCANCODE_R));
    // A trigger is an axis, so this action takes values between 0 and 1 from the pad, while R
    // gives a full 1.
    b.Bind("R2Special", S::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    b.Bind("L2Special", S::Key(SDL_SCANCODE_F));
    b.Bind("L2Special", S::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));

    b.Bind("New Caravan Objective", S::Key(SDL_SCANCODE_N));
    b.Bind("New Caravan Objective", S::PadButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK));
    b.Bind("CharacterMenu", S::Key(SDL_SCANCODE_TAB));
    b.Bind("CharacterMenu", S::PadButton(SDL_CONTROLLER_BUTTON_BACK));

    // Actions may share a source. J also drives Scroll Horizontal to -1, and the pad's A button
    // also triggers Confirm; the table does not choose between them.
    b.Bind("Attack", S::Key(SDL_SCANCODE_J));
    b.Bind("Attack", S::PadButton(SDL_CONTROLLER_BUTTON_A));
    b.Bind("Special", S::Key(SDL_SCANCODE_K));
    b.Bind("Special", S::PadButton(SDL_CONTROLLER_BUTTON_B));
    b.Bind("Pickup", S::Key(SDL_SCANCODE_L));
    b.Bind("Pickup", S::PadButton(SDL_CONTROLLER_BUTTON_Y));
    b.Bind("Formation Change", S::Key(SDL_SCANCODE_H));
    b.Bind("Formation Change", S::PadButton(SDL_CONTROLLER_BUTTON_X));
    return b;
}

}  // namespace engine
