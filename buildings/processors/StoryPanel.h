#pragma once
// Small steps the story buildings' rows share: rows, closing the option panel before acting,
// notices and cost hints, and the session and ship they act on.
#include <span>
#include <string>

#include "buildings/BuildingProcessor.h"
#include "core/ResourceCostHint.h"
#include "core/Util.h"

namespace velmora {

class GameSession;
class ShipData;

class StoryPanel {
public:
    using Option = BuildingProcessor::BuildingOption;
    using Icon = Option::ICON_TYPE;

    // A text-only row; text is already translated.
    static Option Label(Icon icon, std::string text);
    // The text-only "come back in so many days" row of a building that is recharging.
    static Option ComeBackIn(Icon icon, int32_t days);
    static Option Button(Icon icon, std::string text, Option::Callback click, Option::HoverCallback hover = nullptr);

    // Runs the action once the option panel has slid away; at once when no panel is up.
    static void AfterClosing(Util::VoidCallback action);
    static void CloseNoCallback();
    // The translated notice.
    static void Notice(const std::string& key);
    static void CostHint(const std::string& header, const std::string& text,
                         std::span<const ResourceCostHint::ResourceCostRecord> costs);
    // A portrait with its text (translated here).
    static void Character(const std::string& portrait, const std::string& textKey);

    static GameSession* Session();
    static ShipData* Ship();
    static bool HasFlag(const char* flag);
    // Pays when the player's currencies and hold cover every line; false (and nothing paid)
    // otherwise.
    static bool TryPay(std::span<const ResourceCostHint::ResourceCostRecord> costs);
};

}  // namespace velmora
