/*
 * Turns action names into the texts that hints display. GetButtonIconName picks pad glyphs or key
 * names by each player's active controller, and JoinPerPlayer strings the results together.
 */
#include "ui/PlayerInputAxes.h"

#include <SDL_keyboard.h>

#include "core/ControllerEngine.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"

namespace velmora {

namespace {

// Slashes go only between entries: two players give "a/b", one gives "a", and zero gives an empty
// string.
std::string JoinPerPlayer(int32_t players, const std::function<std::string(int32_t)>& one) {
    std::string joined;
    for (int32_t p = 0; p < players; ++p) {
        if (p > 0) joined += "/";
        joined += one(p);
    }
    return joined;
}

// Sources are tried in their listed order and those that are not keys are skipped. An unknown
// action, or one without a key, gives an empty string.
std::string FirstKeyName(const std::string& keyName) {
    const engine::InputBindings::Action* action = engine::Input::Bindings().Find(keyName);
    if (!action) return "";
    for (const auto& source : action->sources) {
        if (source.kind == engine::InputBindings::Source::Kind::Key) {
            return SDL_GetScancodeName(static_cast<SDL_Scancode>(source.code));
        }
    }
    return "";
}

}  // namespace

// Actions outside these five have no glyph and give an empty string.
std::string PlayerInputAxes::GetXboxKeyNames(const std::string& keyName) {
    if (keyName == GetHMovementAxis()) return TranslationHandler::Translate("d_pad");
    if (keyName == GetFireButtonName()) return "<sprite name=\"xbox_a\">";
    if (keyName == GetSpecialButtonName()) return "<sprite name=\"xbox_b\">";
    if (keyName == GetPickupButton()) return "<sprite name=\"xbox_y\">";
    if (keyName == GetFormationChangeButton()) return "<sprite name=\"xbox_x\">";
    return "";
}

std::string PlayerInputAxes::GetSwitchKeyNames(const std::string& keyName, int32_t players) {
    // Movement returns a single text whatever the number of players.
    if (keyName == GetHMovementAxis()) return TranslationHandler::Translate("switch_keyname_dpad");
    return JoinPerPlayer(players, [&](int32_t) { return GetSwitchKeyBasedOnGUID(keyName); });
}

std::string PlayerInputAxes::GetButtonIconName(const std::string& keyName, int32_t players) {
    return JoinPerPlayer(players, [&](int32_t p) -> std::string {
        ControllerEngine* engine = ControllerEngine::existingInstance();
        // With no controller engine, every player is treated as using mouse and keyboard.
        const auto type = engine ? engine->activeControllerType(p) : ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD;
        if (type == ControllerEngine::CONTROL_TYPE::GAMEPAD) return GetXboxKeyNames(keyName);
        if (keyName == GetHMovementAxis()) {
            // A lone player may use both key sets, so both are named. With two players the first
            // gets "wasd" and the second "arrow_keys", and the join puts the slash between them.
            if (players == 1) {
                return TranslationHandler::Translate("wasd") + "/" + TranslationHandler::Translate("arrow_keys");
            }
            return TranslationHandler::Translate(p == 0 ? "wasd" : "arrow_keys");
        }
        return FirstKeyName(keyName);
    });
}

}  // namespace velmora
