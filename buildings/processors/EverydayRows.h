#pragma once
// Small pieces every everyday building processor uses to build its rows and to end a click:
// translated and formatted captions, label and button rows, closing the option panel.
#include <initializer_list>
#include <string>
#include <string_view>

#include "buildings/BuildingProcessor.h"
#include "core/Util.h"

namespace velmora {

class GameSession;
class ShipData;

class EverydayRows {
public:
    using Option = BuildingProcessor::BuildingOption;
    using Icon = Option::ICON_TYPE;

    // The translation of key with "{0}", "{1}"... filled in.
    static std::string Text(std::string_view key, std::initializer_list<std::string_view> args = {});
    // A label row; its icon is never shown.
    static Option Label(std::string text);
    static Option Button(Icon icon, std::string text, Option::Callback click, Option::HoverCallback hover = nullptr);

    // Closes the active panel and acts once it has slid away; outside the island scene (no panel)
    // the action runs at once.
    static void CloseThen(Util::VoidCallback afterClose);
    static void CloseNoCallback();
    // Shows fresh rows in place.
    static void Refresh(BuildingProcessor::BuildingOptionList rows);

    // The shop's coin sound of a paid action (nothing outside a scene with sound).
    static void PlayPurchaseSound();

    // Moves water into (or, negative, out of) the ship's barrel. In the island scene the drops fly
    // from one drawn thing to the other; the barrel changes at once either way.
    static void MoveWater(ShipData& ship, int32_t amount, int32_t fromTile, int32_t toTile);
    static constexpr int32_t DOCKED_SHIP = -1;

    // The active session's player ship; nullptr without a session.
    static ShipData* PlayerShip();

    // The player's whole gold, as every row reads it.
    static int32_t Gold(const GameSession& session);
};

}  // namespace velmora
