#pragma once
// Row and hand-over helpers shared by the quest-giving processors of the shipyards, the trade
// guild and the post office: translated rows, closing the panel before acting, portraits, and
// offering quests in the island scene's offer window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/QuestOfferSlot.h"
#include "world/quests/Quest.h"

namespace velmora {

class GameSession;

class ProcessorRows {
public:
    using Option = BuildingProcessor::BuildingOption;
    using Icon = Option::ICON_TYPE;

    // A button with a translated caption.
    static Option Button(Icon icon, const std::string& key, Option::Callback click,
                         Option::HoverCallback hover = nullptr);
    // A label row with a translated caption.
    static Option Text(Icon icon, const std::string& key);

    // Closes the option panel and acts once it has slid away; acts at once without a panel.
    static void CloseThen(std::function<void()> action);
    // A hover that shows a character portrait with a translated line.
    static Option::HoverCallback Portrait(const std::string& character, const std::string& textKey);

    // Offers a quest made for this one click. Nothing is offered when the generator made none,
    // so the window never opens empty.
    static void OfferNew(QuestGenerator::QuestPtr quest);
    // Offers a quest the caller keeps (shared with the accept callback, which takes it).
    static void OfferShared(const std::shared_ptr<QuestGenerator::QuestPtr>& quest);
    // Offers a class-wide offer; accepting hands it over through the slot.
    static void OfferFromSlot(QuestOfferSlot& slot);

    // A story quest row: closes the panel, then offers the quest made for the click, with the
    // character's portrait and introduction on hover.
    using StoryGenerator = std::function<QuestGenerator::QuestPtr(int32_t island, int32_t tile, GameSession&)>;
    static Option StoryQuestRow(const IslandTileStruct& record, const std::string& nameKey,
                                const std::string& character, const std::string& introKey, StoryGenerator generate);
    // "check_mail": opens the first unread letter.
    static Option CheckMailRow();

    // "start_ship_upgrade": closes the panel, then opens the module menu with these kinds.
    static Option ShipUpgradeRow(Icon icon, const IslandTileStruct& record,
                                 std::vector<ShipData::SHIP_ADDON> modules);

    // Whether the session holds a quest that started at this building.
    static bool QuestStartedHere(const GameSession& session, const IslandTileStruct& record);
    // Shows a one-line notice, when the scene has its notice panel.
    static void Toast(const std::string& key);
};

}  // namespace velmora
