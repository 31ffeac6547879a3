#pragma once
// The names of the player's input actions and axes. Every input reader of the game asks here
// instead of writing a name, so a renamed binding changes in one place.
#include <array>
#include <functional>
#include <cstdint>
#include <string>

namespace velmora {

class PlayerInputAxes {
public:
    // Axis values closer to rest than this count as no push.
    static constexpr float DEAD_ZONE = 0.33f;
    static constexpr const char* AXIS_SUBMIT = "Submit";

    static constexpr int32_t TOTAL_CONTROLS = 6;
    static constexpr int32_t HORIZONTAL = 0;
    static constexpr int32_t VERTICAL = 1;
    static constexpr int32_t FIRE = 2;
    static constexpr int32_t SPECIAL = 3;
    static constexpr int32_t REPOSITION = 4;
    static constexpr int32_t PICKUP = 5;
    // Six per player; the misspelt "Speacial" is the name the bindings carry.
    static constexpr std::array<const char*, 12> AXIS_NAMES = {
        "P1_Horizontal", "P1_Vertical", "P1_Fire", "P1_Speacial", "P1_Reposition", "P1_Pickup",
        "P2_Horizontal", "P2_Vertical", "P2_Fire", "P2_Speacial", "P2_Reposition", "P2_Pickup"};

    static std::string GetHMovementAxis() { return "Move Horizontal"; }
    static std::string GetVMovementAxis() { return "Move Vertical"; }
    static std::string GetHScrollAxis() { return "Scroll Horizontal"; }
    static std::string GetVScrollAxis() { return "Scroll Vertical"; }
    // One player plays, so the number is not needed.
    static std::string GetConfirmButtonName(int32_t playerNum = 0) {
        (void)playerNum;
        return "Confirm";
    }
    static std::string GetCancelButtonName() { return "Cancel"; }
    static std::string GetPauseButtonName() { return "Pause"; }
    static std::string GetXSpecialButtonName() { return "XSpecial"; }
    static std::string GetYSpecialButtonName() { return "YSpecial"; }
    static std::string GetR1SpecialName() { return "R1Special"; }
    static std::string GetR2SpecialName() { return "R2Special"; }
    static std::string GetL1SpecialName() { return "L1Special"; }
    static std::string GetL2SpecialName() { return "L2Special"; }
    static std::string GetNewCaravanButtonHotkey() { return "New Caravan Objective"; }
    static std::string GetCharacterMenuButtonName() { return "CharacterMenu"; }
    static std::string GetFireButtonName(int32_t = 0) { return "Attack"; }
    static std::string GetSpecialButtonName(int32_t = 0) { return "Special"; }
    static std::string GetPickupButton(int32_t = 0) { return "Pickup"; }
    static std::string GetFormationChangeButton(int32_t = 0) { return "Formation Change"; }

    // Button glyph texts for hints.
    static std::string GetXboxKeyNames(const std::string& keyName);
    // "N/A" per player, joined by "/", except the d-pad text for movement.
    static std::string GetSwitchKeyNames(const std::string& keyName, int32_t players);
    static std::string GetSwitchKeyBasedOnGUID(const std::string& keyName) {
        (void)keyName;
        return "N/A";
    }
    // Per player, joined by "/": the key of the first keyboard binding (or the movement keys'
    // text) on mouse and keyboard, the pad glyph on a pad.
    static std::string GetButtonIconName(const std::string& keyName, int32_t players);
};

}  // namespace velmora
