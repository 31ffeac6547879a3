// The quests each quest-giving building and each story character hands out.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

using MLQ = QuestGenerator::MultiLayerQuest;
using Step = MLQ::INTERMEDIATE_STEP;
using STEP_TYPE = MLQ::STEP_TYPE;
using QuestPtr = QuestGenerator::QuestPtr;

int32_t RoundHalfEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Yields nullptr when the session has no map or one that is not a GameMap. The generators that
// receive a session use this, the others ask ActiveMap().
GameMap* MapOf(GameSession& session) { return dynamic_cast<GameMap*>(session.currentMap.get()); }

// The island with the lowest id that has the building, nullptr when none has.
IslandMapStruct* FirstWith(GameMap& map, const char* buildingKey) {
    // Takes the front of the list, so the promise of the lowest id rests on the order in which
    // getIslandsWithBuilding returns the islands.
    std::vector<IslandMapStruct*> found = map.getIslandsWithBuilding(buildingKey, GameMap::BIOME_ANY);
    return found.empty() ? nullptr : found.front();
}

// The record id of the island's first building of that key, -1 when it has none.
int32_t FirstRecordId(const IslandMapStruct& island, const char* buildingKey) {
    const IslandTileStruct* record = island.GetFirstTileWithType(buildingKey, false);
    // The id is the position of the record in island.tiles, found by comparing pointers.
    // GenerateYvoOraQuest relies on the same numbering when it works out the id of a record that
    // is yet to be added.
    for (size_t i = 0; i < island.tiles.size(); ++i)
        if (island.tiles[i].get() == record) return static_cast<int32_t>(i);
    return -1;
}

// Map units between two islands; nullptr-safe, none when either island is missing.
std::optional<float> IslandDistance(const GameMap& map, int32_t a, int32_t b) {
    const IslandMapStruct* from = map.GetIslandWithId(a);
    const IslandMapStruct* to = map.GetIslandWithId(b);
    // An empty optional keeps a missing island apart from a true distance of 0, which two equal
    // ids give.
    if (!from || !to) return std::nullopt;
    return engine::Vector2::Distance(from->mapPos, to->mapPos);
}

// Logs under the generator's name and returns nullptr, so a generator can report and leave in one
// statement. Steps already built are freed with their list.
QuestPtr Fail(const char* generator, const std::string& reason) {
    engine::Log::Warning(std::string("QuestGenerator.") + generator + " - " + reason);
    return nullptr;
}

std::unique_ptr<Step> PlainStep(std::string name, int32_t island, int32_t tile, STEP_TYPE type,
                                std::string charName = "", std::string charLine = "") {
    return std::make_unique<Step>(std::move(name), island, tile, type, std::move(charName), std::move(charLine));
}

// Brings the passenger back to the building that offered the trip.
std::unique_ptr<Step> ReturnStep(int32_t fromIsland, int32_t fromTile) {
    return PlainStep("multilayer_tourist_return_to", fromIsland, fromTile, STEP_TYPE::RETURN_PASSENGER);
}

// Takes gold, tickets, exp, while the MultiLayerQuest constructor takes gold, exp, tickets; the
// swap happens here. All three are int32_t, so the compiler does not notice a wrong order. In
// GenerateIanQuest the values 600, 1, 50 mean 600 gold, 1 ticket and 50 exp. The special key is
// passed by the story quests only.
QuestPtr Make(const char* name, int32_t fromIsland, int32_t fromTile, int32_t targetIsland, int32_t targetTile,
              int32_t gold, int32_t tickets, int32_t exp, STEP_TYPE anim, MLQ::StepList steps,
              const char* special = "") {
    return std::make_unique<MLQ>(name, fromIsland, fromTile, targetIsland, targetTile, gold, exp, tickets, anim,
                                 std::move(steps), special);
}

// A trip to the first island with the building and back, paid by the distance out.
QuestPtr VisitAndReturn(const char* generator, const char* questName, const char* buildingKey, int32_t fromIsland,
                        int32_t fromTile, GameSession& session,
                        const std::function<std::unique_ptr<Step>(const IslandMapStruct&)>& makeVisit) {
    // The caller supplies only the names, the building and makeVisit, which builds the middle step
    // once the target island is known. Every check comes first, so makeVisit runs only with an
    // island that exists.
    GameMap* map = MapOf(session);
    if (!map) return Fail(generator, "No map");
    IslandMapStruct* target = FirstWith(*map, buildingKey);
    if (!target) return Fail(generator, std::string("No island with ") + buildingKey);
    const std::optional<float> d = IslandDistance(*map, fromIsland, target->islandId);
    if (!d) return Fail(generator, "Origin island " + std::to_string(fromIsland) + " not found");
    MLQ::StepList steps;
    // The visit has to stand before the return in the list, as the trip ends where it began. The
    // quest's own target is therefore the origin too.
    steps.push_back(makeVisit(*target));
    steps.push_back(ReturnStep(fromIsland, fromTile));
    // Pays a quarter of the one-way distance: 1000 map units give 250 gold, and 10 units give 2.5,
    // rounded to 2. There is no minimum.
    return Make(questName, fromIsland, fromTile, fromIsland, fromTile, RoundHalfEven(*d * 0.25f), 1, 100,
                STEP_TYPE::TAKE_PASSENGER, std::move(steps));
}

// For a single good with a fixed amount. It reserves two slots, the same minimum per good that
// GenerateFetchQuest uses.
std::unique_ptr<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY> DeliveryStep(const char* name, int32_t island, int32_t tile,
                                                                      const char* good, int32_t amount,
                                                                      std::string charName = "",
                                                                      std::string charLine = "") {
    return std::make_unique<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY>(
        name, island, tile, QuestGenerator::MakeRequiredItems({{good, amount}}, 2), std::move(charName),
        std::move(charLine));
}

}  // namespace

// ---- letters, trips and deliveries ----

QuestPtr QuestGenerator::GenerateLetterQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                             int32_t targetTile) {
    GameMap* map = ActiveMap();
    if (!map) return Fail("GenerateLetterQuest", "No map");
    // Both the fee and the check that the two islands exist come from this one call.
    const std::optional<float> d = IslandDistance(*map, fromIsland, targetIsland);
    if (!d) return Fail("GenerateLetterQuest", "Island not found");
    MLQ::StepList steps;
    steps.push_back(PlainStep("letter_delivery_quest_text", targetIsland, targetTile, STEP_TYPE::VISIT));
    // Pays an eighth of the distance but at least 100 gold. The minimum holds up to 800 map units,
    // and 1200 units give 150.
    return Make("letter_delivery_quest_name", fromIsland, fromTile, targetIsland, targetTile,
                std::max(100, RoundHalfEven(*d * 0.125f)), 1, 60, STEP_TYPE::VISIT, std::move(steps));
}

QuestPtr QuestGenerator::GenerateTravelQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    // Draws 0, 1 or 2 with equal chance, and default takes the 2. If the chosen trip cannot be
    // built, its nullptr is returned and no other trip is tried.
    switch (engine::Random::Range(0, 3)) {
        case 0:
            return GenerateHandVisitQuest(fromIsland, fromTile, session);
        case 1:
            return GenerateStatueVisitQuest(fromIsland, fromTile, session);
        default:
            return GenerateCarrotVisitQuest(fromIsland, fromTile, session);
    }
}

QuestPtr QuestGenerator::GenerateHandVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    return VisitAndReturn("GenerateHandVisitQuest", "hand_visit_quest_name", IslandTileStruct::GIANT_HAND_IDENTIFICATOR,
                          fromIsland, fromTile, session, [](const IslandMapStruct& target) {
                              return PlainStep("visit_hands_quest_step", target.islandId, 0, STEP_TYPE::VISIT);
                          });
}

QuestPtr QuestGenerator::GenerateStatueVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    const char* key = IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR;
    return VisitAndReturn("GenerateStatueVisitQuest", "statue_visit_quest_name", key, fromIsland, fromTile, session,
                          [key](const IslandMapStruct& target) {
                              // The passenger visits the statue itself, so the step carries the
                              // statue's record id, while the hand and carrot trips pass 0. The
                              // key is a pointer captured by value, so it stays usable inside the
                              // callback.
                              return PlainStep("statue_visit_quest_step", target.islandId, FirstRecordId(target, key),
                                               STEP_TYPE::PASSENGER_VISITS);
                          });
}

QuestPtr QuestGenerator::GenerateCarrotVisitQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    return VisitAndReturn("GenerateCarrotVisitQuest", "carrot_visit_quest_name", IslandTileStruct::CARROT_IDENTIFICATOR,
                          fromIsland, fromTile, session, [](const IslandMapStruct& target) {
                              return PlainStep("visit_carrot_quest_step", target.islandId, 0, STEP_TYPE::VISIT,
                                               "carrot", "carrot_traveller_visit");
                          });
}

QuestPtr QuestGenerator::GenerateFetchQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                            int32_t targetTile, COMPLEXITY complexity,
                                            const std::vector<ResourceContainer::StoredItem>& requiredItems) {
    // Drops goods with an amount of 0 or less, such as a zero that GenerateDeliveryQuest can draw
    // from a very small stack size. Reward and slots below count only what remains.
    std::vector<ResourceContainer::StoredItem> asked;
    std::copy_if(requiredItems.begin(), requiredItems.end(), std::back_inserter(asked),
                 [](const auto& item) { return item.amount > 0; });
    // A delivery of nothing would pay its reward for a visit.
    if (asked.empty()) return Fail("GenerateFetchQuest", "No goods to deliver");

    const auto n = static_cast<int32_t>(asked.size());
    // Every good adds a fixed 20 gold and 35 exp, and the loop adds a part that depends on price,
    // amount and complexity. One MEDIUM good priced 10 with amount 3 gives 20 + 67.5 rounded to
    // 68, so 88 gold, and 35 + 6 = 41 exp.
    int32_t gold = 20 * n;
    int32_t exp = 35 * n;
    for (const auto& item : asked) {
        const ResourceLoader::Resource* entry =
            ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(item.key) : nullptr;
        // A good without a resource entry, or no active loader, counts with price 0. It still
        // earns the fixed part and the exp for its amount.
        const int32_t p = entry ? entry->basePriceBronzeCoins : 0;
        switch (complexity) {
            case COMPLEXITY::BASIC:
                gold += p * item.amount * 2;
                exp += item.amount;
                break;
            case COMPLEXITY::MEDIUM:
                // Rounds for each good, not once for the sum, so two goods that each come to 67.5
                // add 68 + 68.
                gold += RoundHalfEven(static_cast<float>(p) * 2.25f * static_cast<float>(item.amount));
                exp += item.amount * 2;
                break;
            case COMPLEXITY::ADVANCED:
                gold += RoundHalfEven(static_cast<float>(p) * 2.5f * static_cast<float>(item.amount));
                exp += item.amount * 3;
                break;
        }
    }
    const int32_t tickets = complexity == COMPLEXITY::ADVANCED ? 3 : complexity == COMPLEXITY::MEDIUM ? 2 : 1;

    // Two slots a good, or more when an amount spans more stacks, so no part of the order is lost.
    int32_t slots = 0;
    for (const auto& item : asked) {
        int32_t limit = ResourceLoader::GetMaxStackSize(item.key);
        // Replaces a stack size that is not positive, because the next line divides by it.
        if (limit <= 0) limit = ResourceLoader::UNKNOWN_STACK_SIZE;
        // Rounds the division up, so a started stack takes a whole slot. With a limit of 20, an
        // amount of 50 needs (50 + 19) / 20 = 3 slots, while 15 needs one and gets the minimum of
        // two. Both together make 5.
        slots += std::max(2, (item.amount + limit - 1) / limit);
    }
    MLQ::StepList steps;
    // All goods go into one delivery step, with the slots summed over the whole order, so they are
    // handed over at a single building.
    steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY>(
        "resource_delivery_quest_name", targetIsland, targetTile, MakeRequiredItems(asked, slots), "", ""));
    return Make("resource_delivery_quest_name", fromIsland, fromTile, targetIsland, targetTile, gold, tickets, exp,
                STEP_TYPE::VISIT, std::move(steps));
}

// ---- story quests ----

QuestPtr QuestGenerator::GenerateIanQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    GameMap* map = MapOf(session);
    if (!map) return Fail("GenerateIanQuest", "No map");
    // The order of this array is the order of the tour: explorer, merchant, builder. Each key is
    // paired with the text of its own step.
    const std::pair<const char*, const char*> statues[] = {
        {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR, "statue_visit_quest_step"},
        {IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR, "merchant_statue_visit_quest_step"},
        {IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR, "builder_statue_visit_quest_step"},
    };
    MLQ::StepList steps;
    for (const auto& [key, stepName] : statues) {
        // Ian wants to see all three statues; a map without one of them has no tour to offer.
        IslandMapStruct* island = FirstWith(*map, key);
        if (!island) return Fail("GenerateIanQuest", std::string("No island with ") + key);
        steps.push_back(PlainStep(stepName, island->islandId, FirstRecordId(*island, key), STEP_TYPE::PASSENGER_VISITS));
    }
    // Comes after the loop so that the way home is the fourth and last step. The pay is fixed and
    // does not depend on how far apart the statues lie.
    steps.push_back(ReturnStep(fromIsland, fromTile));
    return Make("quest_11_name", fromIsland, fromTile, fromIsland, fromTile, 600, 1, 50, STEP_TYPE::TAKE_PASSENGER,
                std::move(steps), KEY_IAN);
}

QuestPtr QuestGenerator::GenerateAshMedicineQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    GameMap* map = MapOf(session);
    if (!map) return Fail("GenerateAshMedicineQuest", "No map");
    MLQ::StepList steps;
    // The sages are visited first only when the player has not met them yet; without them on the
    // map the medicine can still be bought elsewhere.
    IslandMapStruct* sages = FirstWith(*map, IslandTileStruct::WISEMEN_IDENTIFICATOR);
    // The visited flag is read when the quest is built, so meeting the sages later does not remove
    // the step from a quest already made.
    if (sages && !sages->visited)
        steps.push_back(PlainStep("visit_island_generic", sages->islandId, 0, STEP_TYPE::VISIT, "wiseman",
                                  "you_can_see_us_anytime"));
    // This step is always present, so the quest has one or two steps. The delivery goes back to
    // the building that gave the quest, which is also the quest's target.
    steps.push_back(DeliveryStep("deliver_medicine_to_ash", fromIsland, fromTile, "res_medicine", 2));
    return Make("quest_4_name_menu", fromIsland, fromTile, fromIsland, fromTile, 750, 1, 125,
                STEP_TYPE::RESOURCE_DELIVERY, std::move(steps), KEY_MEDICINE);
}

QuestPtr QuestGenerator::GenerateYvoOraQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    GameMap* map = MapOf(session);
    if (!map) return Fail("GenerateYvoOraQuest", "No map");
    // Fetched once for both searches below. The list covers the light blue region only, and
    // hasWorkshop compares island pointers against it.
    const std::vector<IslandMapStruct*> workshops =
        map->getIslandsWithBuilding(IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR, GameMap::BIOME_LIGHTBLUE);
    auto hasWorkshop = [&](const IslandMapStruct* island) {
        return std::find(workshops.begin(), workshops.end(), island) != workshops.end();
    };

    IslandMapStruct* target = nullptr;
    // The keys are tried in order of preference: any suitable guild island wins over a house
    // island, and that over a trade post island. Within one key the first match is taken.
    for (const char* key : {IslandTileStruct::GUILD_IDENTIFICATOR, IslandTileStruct::HOUSE_IDENTIFICATOR,
                            IslandTileStruct::TRADEPOST_IDENTIFICATOR}) {
        for (IslandMapStruct* island : map->getIslandsWithBuilding(key, GameMap::BIOME_LIGHTBLUE)) {
            // Ora opens her workshop where no shipwright trades yet; an abandoned ship shop is none.
            if (hasWorkshop(island) || island->GetFirstTileWithType(IslandTileStruct::SHIP_SHOP_IDENTIFICATOR, false))
                continue;
            target = island;
            break;
        }
        // The break above leaves only the inner loop. Without this one the next key would go on
        // and replace the island already found.
        if (target) break;
    }
    if (!target) {
        // Second choice when the light blue region offers nothing: the first city on the whole map
        // without a ship workshop. HasTile is needed beside hasWorkshop, because that list knows
        // no islands of other regions.
        for (const auto& island : map->islands) {
            if (island->islandType != IslandMapStruct::IslandType::City || hasWorkshop(island.get()) ||
                island->HasTile(IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR))
                continue;
            target = island.get();
            break;
        }
    }
    if (!target) return Fail("GenerateYvoOraQuest", "No island for Ora's workshop");

    // The workshop record is appended to the island when the quest is accepted: it gets this id.
    const auto t = static_cast<int32_t>(target->tiles.size());
    MLQ::StepList steps;
    // Bringing Ora there comes first, the workshop step second.
    steps.push_back(PlainStep("deliver_ora", target->islandId, t, STEP_TYPE::RETURN_PASSENGER, "ora", "ora_are_we_there"));
    steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP>(target->islandId, t));
    return Make("quest_8_name_menu", fromIsland, fromTile, target->islandId, t, 400, 2, 100, STEP_TYPE::TAKE_PASSENGER,
                std::move(steps), KEY_YVO_ORA);
}

QuestPtr QuestGenerator::GenerateAshIslandBuyQuest(int32_t fromIsland, int32_t fromTile, GameSession& session) {
    GameMap* map = MapOf(session);
    if (!map) return Fail("GenerateAshIslandBuyQuest", "No map");
    const std::vector<IslandMapStruct*> sandIslands =
        map->getIslandsWithBuilding(IslandTileStruct::SAND_PIT_IDENTIFICATOR, GameMap::BIOME_ANY);
    // Without a sand pit anywhere, the purchase step below could never be fulfilled, so no quest
    // is offered.
    if (sandIslands.empty()) return Fail("GenerateAshIslandBuyQuest", "No island with a sand pit");
    // Finds the first island with a sand pit that the player already owns. It decides which of the
    // following steps can be left out.
    auto owned = std::find_if(sandIslands.begin(), sandIslands.end(), [](const IslandMapStruct* island) {
        return island->ownership == IslandMapStruct::Ownership::ByPlayer;
    });
    const IslandMapStruct* sandIsland = owned != sandIslands.end() ? *owned : nullptr;

    MLQ::StepList steps;
    // The step names the building the island must have, not a particular island, so the player can
    // choose among those with a sand pit.
    if (!sandIsland)
        steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE>(
            "buy_island_quest_name", IslandTileStruct::SAND_PIT_IDENTIFICATOR));
    // Adds one step for each building still to be put up. Without an owned island all three are
    // asked for, which with purchase and delivery makes 5 steps. An owned island that already has
    // a forge leaves mine, tool workshop and delivery, so 3.
    for (const char* key : {IslandTileStruct::SAND_MINE_IDENTIFICATOR, IslandTileStruct::FORGE_IDENTIFICATOR,
                            IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR}) {
        // Passing false means an abandoned building does not count as present, so its step stays
        // in the quest.
        if (sandIsland && sandIsland->GetFirstTileWithType(key, false)) continue;
        steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE>("build_building_quest_step_name",
                                                                                  -1, -1, key));
    }
    // The delivery is added in every case, so the list is never empty even when the player owns
    // the island and all three buildings.
    steps.push_back(DeliveryStep("deliver_resources_to_ash", fromIsland, fromTile, "res_bottle", 10, "ash",
                                 "ash_delivery_thankyou"));
    return Make("ash_build_building_quest_name", fromIsland, fromTile, fromIsland, fromTile, 2000, 4, 500,
                STEP_TYPE::RETURN_PASSENGER, std::move(steps), KEY_ASH_SUPPLY);
}

QuestPtr QuestGenerator::GenerateMailboxQuest(int32_t fromIsland, int32_t fromTile) {
    GameMap* map = ActiveMap();
    if (!map) return Fail("GenerateMailboxQuest", "No map");
    const std::pair<int32_t, const char*> regions[] = {
        {GameMap::BIOME_RED, "mailbox_redcloud"},
        {GameMap::BIOME_YELLOW, "mailbox_sunfall"},
        {GameMap::BIOME_LIGHTBLUE, "mailbox_azure"},
    };
    MLQ::StepList steps;
    for (const auto& [biome, stepName] : regions) {
        // Counts islands with a guild in the region, not single guilds.
        const auto guilds =
            static_cast<int32_t>(map->getIslandsWithBuilding(IslandTileStruct::GUILD_IDENTIFICATOR, biome).size());
        // Asks for at most two mailboxes a region, and never for more than there are guild
        // islands: 5 islands give 2, 1 gives 1, and a region with none gets no step at all.
        if (guilds >= 1)
            steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING>(stepName, biome, std::min(guilds, 2)));
    }
    // Without a guild in any region there is nothing to build, only a reward to collect.
    if (steps.empty()) return Fail("GenerateMailboxQuest", "No trade guild outside the central region");
    // Must be added after the check above. If it came first, the list would never be empty and the
    // check could not catch a map without guilds in those regions.
    steps.push_back(PlainStep("report_back", fromIsland, fromTile, STEP_TYPE::VISIT, "uncle", "mailboxes_done"));
    return Make("quest_13_name_menu", fromIsland, fromTile, fromIsland, fromTile, 4000, 5, 500, STEP_TYPE::VISIT,
                std::move(steps), KEY_MAILBOXES);
}

QuestPtr QuestGenerator::GenerateLastGrietteQuest(int32_t fromIsland, int32_t fromTile) {
    GameMap* map = ActiveMap();
    if (!map) return Fail("GenerateLastGrietteQuest", "No map");
    // The first island with the musician statue serves as both the only step and the quest's
    // target, so the two cannot drift apart.
    IslandMapStruct* island = FirstWith(*map, IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR);
    if (!island) return Fail("GenerateLastGrietteQuest", "No island with the musician statue");
    MLQ::StepList steps;
    steps.push_back(PlainStep("visit_new_island_step", island->islandId, 0, STEP_TYPE::VISIT));
    return Make("new_island_discovery_quest_name", fromIsland, fromTile, island->islandId, 0, 100, 0, 25,
                STEP_TYPE::VISIT, std::move(steps), KEY_LAST_STATUE);
}

QuestPtr QuestGenerator::GenerateShipWreckQuest(int32_t fromIsland, int32_t fromTile) {
    GameMap* map = ActiveMap();
    if (!map) return Fail("GenerateShipWreckQuest", "No map");
    // Only tests that some ship shop exists; the island found is not used. The loop below makes
    // its own choice by looking for abandoned shops.
    if (!FirstWith(*map, IslandTileStruct::SHIP_SHOP_IDENTIFICATOR))
        return Fail("GenerateShipWreckQuest", "No island with a ship shop");
    // The survivors go to the last island whose ship shop stands abandoned, else to island 0.
    int32_t rescueIsland = 0;
    for (const auto& island : map->islands) {
        // Passing true is needed here, since with false an abandoned shop would not be returned
        // and IsAbandoned() could never hold.
        const IslandTileStruct* shop = island->GetFirstTileWithType(IslandTileStruct::SHIP_SHOP_IDENTIFICATOR, true);
        // There is no break, so a later island replaces an earlier one. If islands 3 and 9 qualify
        // and stand in that order, the result is 9.
        if (shop && shop->IsAbandoned()) rescueIsland = island->islandId;
    }
    MLQ::StepList steps;
    // The step and the quest below use the same rescueIsland, so the passengers are dropped off
    // where the quest ends.
    steps.push_back(PlainStep("transport_people_to", rescueIsland, 0, STEP_TYPE::RETURN_PASSENGER));
    return Make("quest_15_name", fromIsland, fromTile, rescueIsland, 0, 350, 0, 25, STEP_TYPE::TAKE_PASSENGER,
                std::move(steps), KEY_SHIPWRECK);
}

QuestPtr QuestGenerator::GenerateIraTalesQuest(int32_t fromIsland, int32_t fromTile) {
    constexpr size_t HOUSES_VISITED = 8;
    GameMap* map = ActiveMap();
    if (!map) return Fail("GenerateIraTalesQuest", "No map");
    std::vector<IslandMapStruct*> houseIslands =
        map->getIslandsWithBuilding(IslandTileStruct::HOUSE_IDENTIFICATOR, GameMap::BIOME_ANY);
    // Shuffled before the loop cuts the list at eight, so both the choice of islands and the order
    // of the visits differ from quest to quest.
    Util::ShuffleList(houseIslands);

    MLQ::StepList steps;
    for (IslandMapStruct* island : houseIslands) {
        // The number of steps serves as the count of visits, which works because only house visits
        // have been added so far. Skipped islands do not count, so with 10 islands of which 2 are
        // skipped the quest still gets 8 visits.
        if (steps.size() >= HOUSES_VISITED) break;
        const int32_t house = FirstRecordId(*island, IslandTileStruct::HOUSE_IDENTIFICATOR);
        if (house < 0) continue;  // every house there stands abandoned
        steps.push_back(PlainStep("visit_island_generic", island->islandId, house, STEP_TYPE::PASSENGER_VISITS, "ira",
                                  "quest_16_intermediate_1"));
    }
    // Has to stand before the sages and the return are added, otherwise a quest without a single
    // house visit would pass.
    if (steps.empty()) return Fail("GenerateIraTalesQuest", "No inhabited house");
    // The sages are optional: without them the quest is still offered, only one step shorter. With
    // them and eight houses it has 10 steps, including the return.
    if (IslandMapStruct* sages = FirstWith(*map, IslandTileStruct::WISEMEN_IDENTIFICATOR))
        steps.push_back(PlainStep("visit_island_generic", sages->islandId, 0, STEP_TYPE::VISIT, "ira",
                                  "quest_16_intermediate_2"));
    else
        engine::Log::Warning("QuestGenerator.GenerateIraTalesQuest - No island with the sages, their visit is left out");
    // Ira travels along as a passenger, so the report ends with RETURN_PASSENGER at the starting
    // building, where GenerateMailboxQuest closes with a plain VISIT.
    steps.push_back(PlainStep("report_back", fromIsland, fromTile, STEP_TYPE::RETURN_PASSENGER, "ira",
                              "quest_16_return_menu"));
    return Make("quest_16_name_menu", fromIsland, fromTile, fromIsland, fromTile, 1250, 5, 150,
                STEP_TYPE::TAKE_PASSENGER, std::move(steps), KEY_IRA);
}

}  // namespace velmora
