#pragma once
// Quests: the tasks buildings offer (carry a letter or a passenger, deliver goods, buy an island,
// put up buildings, build mailboxes) and the generators that make them for each quest-giving
// building and each story character. Every quest the game makes today is a multi-step quest;
// the travel and fetch forms only come back from old saves.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FactionRelationship.h"
#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "engine/io/BinaryReader.h"

namespace velmora {

class GameMap;
class GameSession;
class IslandMapStruct;

class QuestGenerator {
public:
    // Bus vocabulary: quest news travels on the empty channel.
    static constexpr const char* QUEST_CHANNEL = "";
    static constexpr const char* QUEST_ACCEPTED_KEY = "QUEST_ACCEPTED";
    static constexpr const char* QUEST_COMPLETED_KEY = "QUEST_COMPLETED";
    static constexpr const char* QUEST_PART_COMPLETED_KEY = "QUEST_PART_COMPLETED";
    static constexpr const char* QUEST_BUILDING_BUILT = "BUILDING_BUILT_KEY";
    static constexpr const char* QUEST_ISLAND_PURCHASED = "ISLAND_PURCHASED_KEY";
    static constexpr const char* QUEST_MAILBOX_BUILT = "MAILBOX_BUILT_KEY";
    // Payload index of the completed step in a part-completed message.
    static constexpr int32_t QUEST_POINTER_DATA_KEY = 0;

    // Save numbers.
    enum class QUEST_TYPE : int32_t { NONE = 0, TRAVEL = 1, FETCH = 2, MULTILAYER = 3 };
    // Reward scale of delivery quests.
    enum class COMPLEXITY : int32_t { BASIC = 0, MEDIUM = 1, ADVANCED = 2 };

    // Saves before this version carry no ticket reward; one ticket is assumed.
    static constexpr int32_t VERSION_TICKET_REWARD = 6;
    // Saves before this version carry no story key.
    static constexpr int32_t VERSION_SPECIAL_INDEX = 14;

    // Story keys of the campaign's quests.
    static constexpr const char* KEY_MAILBOXES = "mbx";
    static constexpr const char* KEY_IAN = "ian";
    static constexpr const char* KEY_MEDICINE = "med";
    static constexpr const char* KEY_YVO_ORA = "yv1";
    static constexpr const char* KEY_ASH_SUPPLY = "sck";
    static constexpr const char* KEY_LAST_STATUE = "gr4";
    static constexpr const char* KEY_SHIPWRECK = "swq";
    static constexpr const char* KEY_IRA = "ira";

    class Quest;
    class TravelQuest;
    class FetchQuest;
    class MultiLayerQuest;

    using QuestPtr = std::unique_ptr<Quest>;

    // Each generator returns a new multi-step quest, or nullptr when the map lacks what the quest
    // needs (that failure is logged). Generators that take no session read the active one.
    static QuestPtr GenerateLetterQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland, int32_t targetTile);
    static QuestPtr GenerateTravelQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateHandVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateStatueVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateCarrotVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateIanQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateAshMedicineQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateYvoOraQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateAshIslandBuyQuest(int32_t fromIsland, int32_t fromTile, GameSession& session);
    static QuestPtr GenerateFetchQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland, int32_t targetTile,
                                       COMPLEXITY complexity,
                                       const std::vector<ResourceContainer::StoredItem>& requiredItems);
    static QuestPtr GenerateMailboxQuest(int32_t fromIsland, int32_t fromTile);
    static QuestPtr GenerateLastGrietteQuest(int32_t fromIsland, int32_t fromTile);
    static QuestPtr GenerateShipWreckQuest(int32_t fromIsland, int32_t fromTile);
    static QuestPtr GenerateIraTalesQuest(int32_t fromIsland, int32_t fromTile);

    // The draws of the quest-giving buildings. Each picks its target among the islands the map
    // offers and returns nullptr (logged) when none is left, instead of drawing forever.
    // The trade guild's task for a visit, chosen by the guild's region and the player's standing
    // with its faction: a letter or a delivery from the central guilds, deliveries elsewhere.
    static QuestPtr GenerateGuildTask(int32_t guildIsland, int32_t guildTile, GameSession& session);
    // One or two distinct goods of the list, each between half and a full stack.
    static QuestPtr GenerateDeliveryQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                          int32_t targetTile, const std::vector<std::string>& goods,
                                          COMPLEXITY complexity);
    // The central guilds' deliveries of everyday goods, from the table of that complexity.
    static QuestPtr GenerateCentralFetchQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                              int32_t targetTile, COMPLEXITY complexity);
    // The post office's letter once the tutorial is over: to a guild island of its region.
    static QuestPtr GeneratePostOfficeLetterQuest(int32_t postIsland, int32_t postTile);
    // The tutorial's letter: to a nearby guild island whose trade post deals in wood; without one,
    // a trade post of the candidates is made to deal in wood.
    static QuestPtr GenerateTutorialLetterQuest(int32_t postIsland, int32_t postTile, GameSession& session);
    // A candidate other than the excluded island, drawn uniformly; nullptr (logged) when none is.
    static IslandMapStruct* DrawOtherIsland(const std::vector<IslandMapStruct*>& candidates,
                                            int32_t excludedIslandId);

    // A quest of that save type after reading its block; nullptr for a type that has no class.
    // Throws engine::ReadError on a damaged block.
    static QuestPtr ReadQuest(int32_t questType, engine::BinaryReader& reader, int32_t version);

    // Hands a finished quest in: completes it, pays its gold and tickets, gives the captain its
    // experience, raises the offering building's faction by the same amount and takes the quest
    // out of the session's list. The quest object dies with the list entry when the session owns
    // it. Returns what the reputation gain did (all zero when there was none), for the notice.
    static FactionRelationship::Faction::ReputationIncreaseResult HandIn(GameSession& session, Quest& quest);

    // Shared text and cost helpers of the quest classes.
    // Replaces "{0}", "{1}" ... with the arguments in order.
    static std::string FormatText(std::string text, std::initializer_list<std::string_view> args);
    // The name of an island on the map, "" when the map or the island is missing.
    static std::string IslandName(const GameMap* map, int32_t islandId);
    // One line per stack with goods: a line break, an inline goods icon and "x amount".
    static std::string GoodsText(const ResourceContainer& items);
    // "resource_delivery_quest_text" filled with the goods, the island and its building at tileId.
    static std::string DeliveryText(const GameMap* map, const ResourceContainer& items, int32_t islandId,
                                    int32_t tileId);
    // One goods line per distinct good, summing its stacks, in order of first appearance.
    static std::vector<ResourceCostHint::ResourceCostRecord> PrepRequirements(const ResourceContainer& items);
    // A container of the given slots holding the goods at the catalogue's stack limits.
    static ResourceContainer MakeRequiredItems(const std::vector<ResourceContainer::StoredItem>& items,
                                               int32_t slots);
    // The active session's map when it is a world map.
    static GameMap* ActiveMap();
};

}  // namespace velmora
