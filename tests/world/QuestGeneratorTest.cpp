/*
 * Each test builds a small map, calls one or more quest generators and compares the result with
 * expected rewards, steps and targets. AsSteps reaches the multi-step type behind the returned
 * pointer, and StepList flattens its steps to strings so that a whole route is compared at once.
 * Expected ids rest on call order: islands count from 0 as they are added, and a tile number is a
 * record's place on its island. Some generators are given no session, yet find the islands added
 * through the fixture. Tests that depend on a random pick seed the engine before each call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "tests/world/QuestFixture.h"

namespace velmora::testing {
namespace {

using QuestGeneratorTest = QuestTest;
using COMPLEXITY = QuestGenerator::COMPLEXITY;

// Gives null for an empty quest as well as for one of another type, since dynamic_cast passes null
// through, so a single ASSERT_NE covers both. The quest keeps ownership, and the pointer is good
// only as long as the quest lives.
QuestGenerator::MultiLayerQuest* AsSteps(const QuestGenerator::QuestPtr& quest) {
    return dynamic_cast<QuestGenerator::MultiLayerQuest*>(quest.get());
}

// "TYPE name island/tile" per step, to compare a quest's steps with one list.
std::vector<std::string> StepList(const QuestGenerator::MultiLayerQuest& quest) {
    std::vector<std::string> out;
    // The step type is printed as its number, so reordering STEP_TYPE changes the expected
    // strings. Speaker and line are added only when charName is set; a step with a charLine but no
    // charName shows neither, and such lines have to be checked on the step itself.
    for (const auto& step : quest.steps)
        out.push_back(std::to_string(static_cast<int32_t>(step->stepType)) + " " + step->name + " " +
                      std::to_string(step->targetIsland) + "/" + std::to_string(step->targetTile) +
                      (step->charName.empty() ? "" : " " + step->charName + ":" + step->charLine));
    return out;
}

TEST_F(QuestGeneratorTest, LetterPaysAnEighthOfTheDistanceButAtLeastAHundred) {
    struct Case {
        float distance;
        int32_t gold;
    };
    Island("Post office");
    // The expected gold is the distance divided by 8, halves going to the even number, and never
    // below 100. 800 / 8 = 100 just meets the minimum, 1004 / 8 = 125.5 becomes 126, and 1012 / 8
    // = 126.5 becomes 126 too.
    for (const Case c : {Case{0.f, 100}, Case{400.f, 100}, Case{800.f, 100}, Case{1000.f, 125},
                         Case{1004.f, 126}, Case{1012.f, 126}, Case{2000.f, 250}}) {
        // The post office is at the origin and the port lies straight along one axis, so the
        // coordinate is the distance. Each round adds another port, which is why the target id is
        // read from the island and not written as a number.
        IslandMapStruct& target = Island("Port", {0.f, c.distance});
        auto quest = QuestGenerator::GenerateLetterQuest(0, 3, target.islandId, 1);
        auto* letter = AsSteps(quest);
        ASSERT_NE(letter, nullptr) << c.distance;
        EXPECT_EQ(letter->goldReward, c.gold) << c.distance;
        EXPECT_EQ(letter->ticketReward, 1);
        EXPECT_EQ(letter->expReward, 60);
        EXPECT_EQ(letter->name, "letter_delivery_quest_name");
        EXPECT_EQ(letter->questStartAnimationType, STEP_TYPE::VISIT);
        EXPECT_EQ(letter->originIslandId, 0);
        EXPECT_EQ(letter->originIslandTile, 3);
        EXPECT_EQ(letter->targetIslandId, target.islandId);
        EXPECT_EQ(letter->targetTileId, 1);
        EXPECT_EQ(StepList(*letter), (std::vector<std::string>{
                                         "0 letter_delivery_quest_text " + std::to_string(target.islandId) + "/1"}));
    }
    // The map holds eight islands by now, so id 99 names none and no quest comes back.
    EXPECT_EQ(QuestGenerator::GenerateLetterQuest(0, 3, 99, 0), nullptr);
}

TEST_F(QuestGeneratorTest, DeliveryRewardsFollowTheGoodsPricesAndTheComplexity) {
    // The table is not passed to the generator, but the gold figures below count on its 12 and 2
    // as the prices of the two goods.
    ResourceLoader prices({{"res_a", "a", 20, 12, ""}, {"res_b", "b", 20, 2, ""}});
    struct Case {
        COMPLEXITY complexity;
        std::vector<ResourceContainer::StoredItem> goods;
        int32_t gold, exp, tickets;
    };
    // Gold fits 20 per good plus amount times price times 2, 2.25 or 2.5 by complexity. The pair
    // under BASIC gives 20 + 5 * 12 * 2 = 140 and 20 + 3 * 2 * 2 = 32, together 172. Experience
    // fits 35 per good plus the amount times 1, 2 or 3, so the same pair gives 40 + 38 = 78.
    const Case cases[] = {
        {COMPLEXITY::BASIC, {{"res_a", 5}}, 140, 40, 1},
        {COMPLEXITY::MEDIUM, {{"res_a", 5}}, 155, 45, 2},
        {COMPLEXITY::ADVANCED, {{"res_a", 5}}, 170, 50, 3},
        {COMPLEXITY::MEDIUM, {{"res_b", 1}}, 24, 37, 2},   // 4.5 rounds to even
        {COMPLEXITY::MEDIUM, {{"res_b", 3}}, 34, 41, 2},   // 13.5 rounds to even
        {COMPLEXITY::ADVANCED, {{"res_b", 1}}, 25, 38, 3},  // 5 exactly
        {COMPLEXITY::BASIC, {{"res_a", 5}, {"res_b", 3}}, 172, 78, 1},
        {COMPLEXITY::BASIC, {{"res_unknown", 4}}, 20, 39, 1},  // a good without price pays the base only
    };
    Island("Guild");
    Island("Port");
    for (const Case& c : cases) {
        auto quest = QuestGenerator::GenerateFetchQuest(0, 1, 1, 2, c.complexity, c.goods);
        auto* fetch = AsSteps(quest);
        ASSERT_NE(fetch, nullptr);
        EXPECT_EQ(fetch->goldReward, c.gold) << c.gold;
        EXPECT_EQ(fetch->expReward, c.exp) << c.gold;
        EXPECT_EQ(fetch->ticketReward, c.tickets) << c.gold;
        EXPECT_EQ(fetch->name, "resource_delivery_quest_name");
        ASSERT_EQ(fetch->StepCount(), 1);
        auto* step = dynamic_cast<QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(
            fetch->steps[0].get());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->targetIsland, 1);
        EXPECT_EQ(step->targetTile, 2);
        // Two slots are expected for each good, whatever its amount, so the case with two goods
        // has a capacity of 4.
        EXPECT_EQ(step->requiredItems.storageCapacity, 2 * static_cast<int32_t>(c.goods.size()));
        for (const auto& good : c.goods) EXPECT_EQ(step->requiredItems.CountAmount(good.key), good.amount);
    }
}

TEST_F(QuestGeneratorTest, DeliveryBeyondOneStackIsSplitOverTwoSlotsAndAskedInFull) {
    Island("Guild");
    auto quest = QuestGenerator::GenerateFetchQuest(0, 0, 0, 0, COMPLEXITY::BASIC, {{"res_wood", 30}});
    auto* step = dynamic_cast<QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(
        AsSteps(quest)->GetCurrentStep());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->requiredItems.GetItemAt(0)->amount, 20);
    EXPECT_EQ(step->requiredItems.GetItemAt(1)->amount, 10);
    // Both slots hold the same good, and the costs have to merge them into one entry: 20 + 10 =
    // 30. Two entries would ask the player for the same good twice.
    ASSERT_EQ(step->completionCosts.size(), 1u);
    EXPECT_EQ(step->completionCosts[0].amount, 30);
}

TEST_F(QuestGeneratorTest, DeliveryOfNothingIsNotHandedOut) {
    Island("Guild");
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateFetchQuest(0, 0, 0, 0, COMPLEXITY::BASIC, {}), nullptr);
    // A list with an entry of amount 0 has to be refused just like the empty list, so the message
    // is expected twice.
    EXPECT_EQ(QuestGenerator::GenerateFetchQuest(0, 0, 0, 0, COMPLEXITY::ADVANCED, {{"res_wood", 0}}), nullptr);
    EXPECT_EQ(log.Count("QuestGenerator.GenerateFetchQuest - No goods to deliver"), 2);
}

TEST_F(QuestGeneratorTest, MailboxStepsForEachRegionWithGuildsNeedAtMostTwo) {
    struct Case {
        std::vector<int32_t> guildRegions;
        std::vector<std::string> steps;
    };
    // Guilds are counted by region. In the second case region 1 has three guilds but asks for 2
    // mailboxes, region 2 has one and asks for 1, and region 3 has two and asks for 2. The guild
    // in region 0 adds no step, and the report comes last in both cases.
    const Case cases[] = {
        {{1}, {"7 mailbox_redcloud -1/-1", "0 report_back 0/2 uncle:mailboxes_done"}},
        {{1, 1, 1, 2, 3, 3, 0},
         {"7 mailbox_redcloud -1/-1", "7 mailbox_sunfall -1/-1", "7 mailbox_azure -1/-1",
          "0 report_back 0/2 uncle:mailboxes_done"}},
    };
    for (const Case& c : cases) {
        // Guilds left over from the previous case would otherwise be counted again.
        map->islands.clear();
        Island("Post office");
        for (int32_t region : c.guildRegions) Guild(Island("Guild island"), region);
        auto quest = QuestGenerator::GenerateMailboxQuest(0, 2);
        auto* mail = AsSteps(quest);
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(StepList(*mail), c.steps);
        EXPECT_EQ(mail->specialIndex, "mbx");
        // Only the second case has more than one guild. Its first three steps are the mailbox
        // steps in ascending region, so step i belongs to region i + 1; the fourth is the report
        // and would fail the cast.
        if (c.guildRegions.size() > 1) {
            const int32_t needed[] = {2, 1, 2};
            for (int i = 0; i < 3; ++i) {
                auto* step = dynamic_cast<QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_MAILXBOX_BUILDING*>(
                    mail->steps[static_cast<size_t>(i)].get());
                ASSERT_NE(step, nullptr);
                EXPECT_EQ(step->mailboxesNeeded, needed[i]);
                EXPECT_EQ(step->targetBiome, i + 1);
                EXPECT_EQ(step->mailboxesBuilt, 0);
            }
        }
    }
}

TEST_F(QuestGeneratorTest, MailboxQuestWithoutAnyRegionalGuildIsNotHandedOut) {
    Island("Post office");
    // Region 0 does not count for mailboxes, so this guild alone leaves the quest with nothing to
    // build.
    Guild(Island("Central guild"), 0);
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateMailboxQuest(0, 0), nullptr);
    EXPECT_TRUE(log.Contains("QuestGenerator.GenerateMailboxQuest"));
}

TEST_F(QuestGeneratorTest, AshsSupplyAsksOnlyForWhatThePlayersSandIslandLacks) {
    struct Case {
        const char* what;
        bool owned;
        std::vector<const char*> buildings;
        std::vector<std::string> steps;
    };
    const std::string deliver = "6 deliver_resources_to_ash 0/1 ash:ash_delivery_thankyou";
    // An island the player does not own asks for the purchase and all three buildings, even though
    // a forge already stands there. Once it is owned, every building present drops its step, down
    // to the delivery alone. Purchase and building steps carry -1/-1 instead of a fixed place.
    const Case cases[] = {
        {"not owned",
         false,
         {IslandTileStruct::FORGE_IDENTIFICATOR},
         {"4 buy_island_quest_name -1/-1", "5 build_building_quest_step_name -1/-1",
          "5 build_building_quest_step_name -1/-1", "5 build_building_quest_step_name -1/-1", deliver}},
        {"owned with a forge",
         true,
         {IslandTileStruct::FORGE_IDENTIFICATOR},
         {"5 build_building_quest_step_name -1/-1", "5 build_building_quest_step_name -1/-1", deliver}},
        {"owned with everything",
         true,
         {IslandTileStruct::SAND_MINE_IDENTIFICATOR, IslandTileStruct::FORGE_IDENTIFICATOR,
          IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR},
         {deliver}},
    };
    for (const Case& c : cases) {
        map->islands.clear();
        Island("Ash's island");
        IslandMapStruct& sand = Island("Dunes", {0.f, 0.f},
                                       c.owned ? IslandMapStruct::Ownership::ByPlayer
                                               : IslandMapStruct::Ownership::Purchasable);
        // The sand pit is there in every case, so only the owner and the listed buildings make the
        // difference.
        Building(sand, IslandTileStruct::SAND_PIT_IDENTIFICATOR);
        for (const char* key : c.buildings) Building(sand, key);

        auto quest = QuestGenerator::GenerateAshIslandBuyQuest(0, 1, session);
        auto* supply = AsSteps(quest);
        ASSERT_NE(supply, nullptr) << c.what;
        EXPECT_EQ(StepList(*supply), c.steps) << c.what;
        EXPECT_EQ(supply->specialIndex, "sck");
    }
    // The building steps of the bare case, in order.
    map->islands.clear();
    Island("Ash's island");
    IslandMapStruct& owned = Island("Dunes", {0.f, 0.f}, IslandMapStruct::Ownership::ByPlayer);
    Building(owned, IslandTileStruct::SAND_PIT_IDENTIFICATOR);
    Building(owned, IslandTileStruct::FORGE_IDENTIFICATOR);
    auto quest = QuestGenerator::GenerateAshIslandBuyQuest(0, 1, session);
    auto* supply = AsSteps(quest);
    ASSERT_NE(supply, nullptr);
    // Building steps have no charName, so StepList prints them all alike. The wanted building is
    // the key in charLine: with the forge in place, the sand mine comes first and the tool
    // workshop second.
    EXPECT_EQ(supply->steps[0]->charLine, IslandTileStruct::SAND_MINE_IDENTIFICATOR);
    EXPECT_EQ(supply->steps[1]->charLine, IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR);
    // Two building steps come before it, so the delivery is at index 2; with another set of
    // buildings on the island it would move.
    auto* bottles = dynamic_cast<QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(
        supply->steps[2].get());
    ASSERT_NE(bottles, nullptr);
    EXPECT_EQ(bottles->requiredItems.CountAmount("res_bottle"), 10);
    EXPECT_EQ(bottles->requiredItems.storageCapacity, 2);
}

TEST_F(QuestGeneratorTest, OraGoesToTheFirstLightBlueIslandWithoutAShipwright) {
    Island("Yvo's workshop");
    // The islands before the blue house each fail one condition. The two guilds are in region 3,
    // but one has a ship shop in use and the other a ship workshop; the red house is inhabited but
    // lies in region 1.
    IslandMapStruct& guildWithShop = Island("Guild with a ship shop");
    Guild(guildWithShop, 3);
    ShipShop(guildWithShop, false);
    IslandMapStruct& guildWithWorkshop = Island("Guild with a workshop");
    Guild(guildWithWorkshop, 3);
    Building(guildWithWorkshop, IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR, 3);
    IslandMapStruct& redHouse = Island("Red house");
    // House takes no region, so the biome is set through the record it returns.
    House(redHouse, false).biome = 1;
    IslandMapStruct& blueHouse = Island("Blue house");
    House(blueHouse, false).biome = 3;
    ShipShop(blueHouse, true);  // abandoned: Ora may still settle here
    Building(blueHouse, IslandTileStruct::MARKET_IDENTIFICATOR, 3);

    auto quest = QuestGenerator::GenerateYvoOraQuest(0, 4, session);
    auto* ora = AsSteps(quest);
    ASSERT_NE(ora, nullptr);
    // The blue house has records 0 to 2, namely house, shop and market, and the quest aims at tile
    // 3. That is the number the next record would get, not one of the existing buildings.
    const int32_t target = blueHouse.islandId;
    EXPECT_EQ(StepList(*ora), (std::vector<std::string>{
                                  "3 deliver_ora " + std::to_string(target) + "/3 ora:ora_are_we_there",
                                  "8 ora_restore_workshop " + std::to_string(target) + "/3"}));
    EXPECT_EQ(ora->targetIslandId, target);
    EXPECT_EQ(ora->targetTileId, 3);
    EXPECT_EQ(ora->specialIndex, "yv1");
}

TEST_F(QuestGeneratorTest, OraFallsBackToACityAndWithoutOneNoQuestIsMade) {
    Island("Yvo's workshop");
    // Island always makes plain islands, so a city has to come from AddIsland directly. This one
    // already has a ship workshop and must be passed over, which leaves no candidate.
    IslandMapStruct& cityWithWorkshop = AddIsland(IslandMapStruct::Ownership::Purchasable, IslandMapStruct::IslandType::City);
    Building(cityWithWorkshop, IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR, 1);
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateYvoOraQuest(0, 0, session), nullptr);
    EXPECT_EQ(log.Count("QuestGenerator.GenerateYvoOraQuest - No island for Ora's workshop"), 1);

    IslandMapStruct& city = AddIsland(IslandMapStruct::Ownership::Purchasable, IslandMapStruct::IslandType::City);
    // Region 2 is enough here, so a city is accepted without the region 3 that other islands need.
    // Its market is record 0, which makes the expected tile 1, again the next number.
    Building(city, IslandTileStruct::MARKET_IDENTIFICATOR, 2);
    auto quest = QuestGenerator::GenerateYvoOraQuest(0, 0, session);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->targetIslandId, city.islandId);
    EXPECT_EQ(quest->targetTileId, 1);
}

TEST_F(QuestGeneratorTest, RescueGoesToTheLastIslandWithAnAbandonedShipShop) {
    engine::LogCapture log;
    Island("Wreck");
    EXPECT_EQ(QuestGenerator::GenerateShipWreckQuest(0, 0), nullptr);
    EXPECT_TRUE(log.Contains("QuestGenerator.GenerateShipWreckQuest"));

    // A working shop is no goal for the rescue. A quest is made all the same, with island 0 as its
    // target, whereas the map holding nothing but the wreck gave null.
    ShipShop(Island("Working shop"), false);
    auto toZero = QuestGenerator::GenerateShipWreckQuest(0, 0);
    ASSERT_NE(toZero, nullptr);
    EXPECT_EQ(toZero->targetIslandId, 0);

    ShipShop(Island("Empty shop"), true);
    // Islands 2 and 3 both have an abandoned shop, and the later one has to win. The working shop
    // added after them must not take its place. The step names tile 0, although the market is
    // record 0 here and the shop record 1.
    IslandMapStruct& last = Island("Last empty shop");
    Building(last, IslandTileStruct::MARKET_IDENTIFICATOR);
    ShipShop(last, true);
    ShipShop(Island("Another working shop"), false);
    auto quest = QuestGenerator::GenerateShipWreckQuest(0, 0);
    auto* rescue = AsSteps(quest);
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(StepList(*rescue),
              (std::vector<std::string>{"3 transport_people_to " + std::to_string(last.islandId) + "/0"}));
    EXPECT_EQ(rescue->targetIslandId, last.islandId);
    EXPECT_EQ(rescue->specialIndex, "swq");
}

TEST_F(QuestGeneratorTest, IraVisitsEightDifferentInhabitedHousesThenTheSagesAndReportsBack) {
    Island("Post office");
    std::map<int32_t, int32_t> houseRecord;  // island id to its first inhabited house
    for (int i = 0; i < 10; ++i) {
        IslandMapStruct& island = Island("Town");
        // For i = 0, 3, 6 and 9 a market and an abandoned house come first, which makes the
        // inhabited house record 2 instead of 0. Picking the first record, or the first house of
        // any kind, would fail the tile check below.
        if (i % 3 == 0) {
            Building(island, IslandTileStruct::MARKET_IDENTIFICATOR);
            House(island, true);
        }
        House(island, false);
        // The house was added last, so its number is the record count minus one.
        houseRecord[island.islandId] = static_cast<int32_t>(island.tiles.size()) - 1;
    }
    IslandMapStruct& ghost = Island("Ghost town");
    House(ghost, true);
    const int32_t ghostTown = ghost.islandId;
    IslandMapStruct& sages = Island("Sages");
    Building(sages, IslandTileStruct::WISEMEN_IDENTIFICATOR);

    // Gathers the towns of all 40 quests. One quest covers eight of the ten, so reaching ten in
    // total takes picks that change with the seed.
    std::set<int32_t> visitedAtAll;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding anew in each round makes a failure repeatable from the seed in its message.
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GenerateIraTalesQuest(0, 5);
        auto* ira = AsSteps(quest);
        ASSERT_NE(ira, nullptr) << seed;
        ASSERT_EQ(ira->StepCount(), 10) << seed;
        std::set<int32_t> islands;
        for (int i = 0; i < 8; ++i) {
            const auto& step = *ira->steps[static_cast<size_t>(i)];
            EXPECT_EQ(step.stepType, STEP_TYPE::PASSENGER_VISITS);
            EXPECT_EQ(step.charLine, "quest_16_intermediate_1");
            // Stops the test before the map lookup below, which would insert a 0 for an unknown
            // island and could hide a wrong target.
            ASSERT_TRUE(houseRecord.count(step.targetIsland)) << "island " << step.targetIsland;
            EXPECT_EQ(step.targetTile, houseRecord[step.targetIsland]);
            islands.insert(step.targetIsland);
        }
        // A set drops repeats, so eight entries from eight steps mean that no town is visited
        // twice.
        EXPECT_EQ(islands.size(), 8u) << seed;
        EXPECT_FALSE(islands.count(ghostTown));
        visitedAtAll.insert(islands.begin(), islands.end());
        EXPECT_EQ(StepList(*ira)[8], "0 visit_island_generic " + std::to_string(sages.islandId) +
                                         "/0 ira:quest_16_intermediate_2");
        EXPECT_EQ(StepList(*ira)[9], "3 report_back 0/5 ira:quest_16_return_menu");
        EXPECT_EQ(ira->goldReward, 1250);
    }
    // The shuffle reaches every town over the seeds.
    EXPECT_EQ(visitedAtAll.size(), 10u);
}

TEST_F(QuestGeneratorTest, IraWithoutInhabitedHousesHasNoTales) {
    Island("Post office");
    // The only house is abandoned, and without a single visit to make there is no quest.
    House(Island("Ghost town"), true);
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateIraTalesQuest(0, 0), nullptr);
    EXPECT_EQ(log.Count("QuestGenerator.GenerateIraTalesQuest - No inhabited house"), 1);
}

TEST_F(QuestGeneratorTest, TravelQuestsGoToOneOfTheThreeSightsAndPayAQuarterOfTheDistance) {
    Island("House");
    Building(Island("Hands", {300.f, 400.f}), IslandTileStruct::GIANT_HAND_IDENTIFICATOR);  // 500 away
    // The market takes record 0, so the statue is record 1 and its step is expected at 2/1.
    IslandMapStruct& statue = Island("Statue", {0.f, 1002.f});
    Building(statue, IslandTileStruct::MARKET_IDENTIFICATOR);
    Building(statue, IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR);
    Building(Island("Carrot", {-10.f, 0.f}), IslandTileStruct::CARROT_IDENTIFICATOR);

    // The gold is a quarter of the straight distance from the house, halves going to the even
    // number. The hands lie at 300 and 400, so 500 away, which pays 125. Unlike the letter there
    // is no minimum: the carrot is 10 away and pays 2.
    const std::map<std::string, std::pair<std::string, int32_t>> expected = {
        {"hand_visit_quest_name", {"0 visit_hands_quest_step 1/0", 125}},
        {"statue_visit_quest_name", {"2 statue_visit_quest_step 2/1", 250}},  // 250.5 rounds to even
        {"carrot_visit_quest_name", {"0 visit_carrot_quest_step 3/0 carrot:carrot_traveller_visit", 2}},  // 2.5
    };
    // Collects the names drawn, so that the final check proves each of the three sights turns up
    // within the 60 seeds.
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GenerateTravelQuest(0, 2, session);
        auto* trip = AsSteps(quest);
        ASSERT_NE(trip, nullptr) << seed;
        auto it = expected.find(trip->name);
        ASSERT_NE(it, expected.end()) << trip->name;
        seen.insert(trip->name);
        EXPECT_EQ(StepList(*trip), (std::vector<std::string>{it->second.first, "3 multilayer_tourist_return_to 0/2"}));
        EXPECT_EQ(trip->goldReward, it->second.second) << trip->name;
        // The quest's own target is the house it started from, because the trip ends there; the
        // sight appears only in the first step.
        EXPECT_EQ(trip->targetIslandId, 0);
        EXPECT_EQ(trip->targetTileId, 2);
        EXPECT_EQ(trip->questStartAnimationType, STEP_TYPE::TAKE_PASSENGER);
        EXPECT_EQ(trip->expReward, 100);
        EXPECT_EQ(trip->ticketReward, 1);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(QuestGeneratorTest, TravelQuestToAMissingSightGivesNothing) {
    Island("House");
    Building(Island("Hands"), IslandTileStruct::GIANT_HAND_IDENTIFICATOR);
    EXPECT_EQ(QuestGenerator::GenerateStatueVisitQuest(0, 0, session), nullptr);
    EXPECT_EQ(QuestGenerator::GenerateCarrotVisitQuest(0, 0, session), nullptr);
    int made = 0, missing = 0;
    // The random pick is not limited to sights that are on the map. Some seeds have to give the
    // hands and others null, so a caller must be ready for an empty result.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GenerateTravelQuest(0, 0, session);
        if (quest) {
            ++made;
            EXPECT_EQ(AsSteps(quest)->name, "hand_visit_quest_name");
        } else {
            ++missing;
        }
    }
    EXPECT_GT(made, 0);
    EXPECT_GT(missing, 0);
}

TEST_F(QuestGeneratorTest, IanToursTheThreeStatuesAndNeedsAllOfThem) {
    Island("Ian's house");
    IslandMapStruct& first = Island("Explorer");
    Building(first, IslandTileStruct::MARKET_IDENTIFICATOR);
    Building(first, IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR);
    IslandMapStruct& second = Island("Merchant and builder");
    Building(second, IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR);
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateIanQuest(0, 1, session), nullptr);
    // The log has to name the key of the statue that is missing, here the merchant; the other two
    // are already on the map.
    EXPECT_TRUE(log.Contains("velmora_griette_merchant"));

    // The merchant is added after the builder and becomes record 1, with the builder at 0. The
    // steps still go to the merchant first, so the tour has an order of its own and does not
    // follow the map.
    Building(second, IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR);
    auto quest = QuestGenerator::GenerateIanQuest(0, 1, session);
    auto* ian = AsSteps(quest);
    ASSERT_NE(ian, nullptr);
    EXPECT_EQ(StepList(*ian), (std::vector<std::string>{"2 statue_visit_quest_step 1/1",
                                                        "2 merchant_statue_visit_quest_step 2/1",
                                                        "2 builder_statue_visit_quest_step 2/0",
                                                        "3 multilayer_tourist_return_to 0/1"}));
}

TEST_F(QuestGeneratorTest, AshsMedicineVisitsTheSagesOnlyUntilTheyAreKnown) {
    Island("Ash");
    IslandMapStruct& sages = Island("Sages");
    Building(sages, IslandTileStruct::WISEMEN_IDENTIFICATOR);
    auto first = QuestGenerator::GenerateAshMedicineQuest(0, 2, session);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StepList(*AsSteps(first)), (std::vector<std::string>{
                                             "0 visit_island_generic 1/0 wiseman:you_can_see_us_anytime",
                                             "6 deliver_medicine_to_ash 0/2"}));
    // The delivery is at index 1 only while the visit to the sages comes before it; once they are
    // known it is the first step.
    auto* medicine = dynamic_cast<QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(
        AsSteps(first)->steps[1].get());
    ASSERT_NE(medicine, nullptr);
    EXPECT_EQ(medicine->requiredItems.CountAmount("res_medicine"), 2);

    // This flag on the island is all that changes between the two calls, so it alone decides
    // whether the visit is included.
    sages.visited = true;
    auto later = QuestGenerator::GenerateAshMedicineQuest(0, 2, session);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(StepList(*AsSteps(later)), (std::vector<std::string>{"6 deliver_medicine_to_ash 0/2"}));
}

TEST_F(QuestGeneratorTest, LastStatueLeadsToTheMusician) {
    Island("Post office");
    // No musician statue is on the map yet, so there is nowhere to lead the player.
    EXPECT_EQ(QuestGenerator::GenerateLastGrietteQuest(0, 0), nullptr);
    Building(Island("Musician"), IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR);
    auto quest = QuestGenerator::GenerateLastGrietteQuest(0, 0);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(StepList(*AsSteps(quest)), (std::vector<std::string>{"0 visit_new_island_step 1/0"}));
    // Here the quest's own target is the statue's island, not the origin as in the travel quests.
    EXPECT_EQ(quest->targetIslandId, 1);
    EXPECT_EQ(quest->targetTileId, 0);
}

TEST_F(QuestGeneratorTest, StoryQuestsCarryTheirKeysNamesAndRewards) {
    // One map has to satisfy all eight generators, as any of them returning null would end the
    // test. The four statues serve two quests, the sages serve the medicine and the tales, and the
    // dunes, the abandoned shop and the regional guild serve one quest each.
    Island("Origin");
    Building(Island("Hands"), IslandTileStruct::GIANT_HAND_IDENTIFICATOR);
    for (const char* statue : {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR})
        Building(Island("Statue"), statue);
    Building(Island("Sages"), IslandTileStruct::WISEMEN_IDENTIFICATOR);
    Building(Island("Dunes"), IslandTileStruct::SAND_PIT_IDENTIFICATOR);
    // The only inhabited house on the map. It gives Ora a region 3 island, and it shows that Ira's
    // quest is made with fewer than the eight houses it can visit.
    House(Island("Blue town"), false).biome = 3;
    ShipShop(Island("Old shop"), true);
    Guild(Island("Red guild"), 1);

    struct Case {
        // A function and not a finished quest, so that each generator runs in its own round of the
        // loop, after the earlier quest has gone through the session.
        std::function<QuestGenerator::QuestPtr()> make;
        const char* key;
        const char* name;
        STEP_TYPE anim;
        int32_t gold, tickets, exp;
    };
    const Case cases[] = {
        {[&] { return QuestGenerator::GenerateIanQuest(0, 0, session); }, "ian", "quest_11_name",
         STEP_TYPE::TAKE_PASSENGER, 600, 1, 50},
        {[&] { return QuestGenerator::GenerateAshMedicineQuest(0, 0, session); }, "med", "quest_4_name_menu",
         STEP_TYPE::RESOURCE_DELIVERY, 750, 1, 125},
        {[&] { return QuestGenerator::GenerateYvoOraQuest(0, 0, session); }, "yv1", "quest_8_name_menu",
         STEP_TYPE::TAKE_PASSENGER, 400, 2, 100},
        {[&] { return QuestGenerator::GenerateAshIslandBuyQuest(0, 0, session); }, "sck",
         "ash_build_building_quest_name", STEP_TYPE::RETURN_PASSENGER, 2000, 4, 500},
        {[] { return QuestGenerator::GenerateLastGrietteQuest(0, 0); }, "gr4", "new_island_discovery_quest_name",
         STEP_TYPE::VISIT, 100, 0, 25},
        {[] { return QuestGenerator::GenerateShipWreckQuest(0, 0); }, "swq", "quest_15_name",
         STEP_TYPE::TAKE_PASSENGER, 350, 0, 25},
        {[] { return QuestGenerator::GenerateIraTalesQuest(0, 0); }, "ira", "quest_16_name_menu",
         STEP_TYPE::TAKE_PASSENGER, 1250, 5, 150},
        {[] { return QuestGenerator::GenerateMailboxQuest(0, 0); }, "mbx", "quest_13_name_menu", STEP_TYPE::VISIT,
         4000, 5, 500},
    };
    for (const Case& c : cases) {
        auto quest = c.make();
        auto* story = AsSteps(quest);
        ASSERT_NE(story, nullptr) << c.key;
        EXPECT_EQ(story->specialIndex, c.key);
        EXPECT_EQ(story->name, c.name);
        EXPECT_EQ(story->questStartAnimationType, c.anim) << c.key;
        EXPECT_EQ(story->goldReward, c.gold) << c.key;
        EXPECT_EQ(story->ticketReward, c.tickets) << c.key;
        EXPECT_EQ(story->expReward, c.exp) << c.key;
        EXPECT_EQ(story->currentStep, 0);
        EXPECT_GT(story->StepCount(), 0);
        // Once accepted the session finds it by its key.
        session.questList.clear();
        // The list was emptied just before, so front() is the quest added here. Moving the pointer
        // leaves the local one empty, so later checks have to go through the session.
        session.AddQuest(std::move(quest));
        EXPECT_EQ(session.GetQuest(std::string(c.key)), session.questList.front().get()) << c.key;
    }
}

TEST_F(QuestGeneratorTest, GeneratorsWithoutAWorldMapGiveNothing) {
    // Takes away the map that all these generators look up, including those that get no session.
    // They have to return null and not read through an empty pointer.
    session.currentMap.reset();
    EXPECT_EQ(QuestGenerator::GenerateLetterQuest(0, 0, 1, 0), nullptr);
    EXPECT_EQ(QuestGenerator::GenerateTravelQuest(0, 0, session), nullptr);
    EXPECT_EQ(QuestGenerator::GenerateMailboxQuest(0, 0), nullptr);
    EXPECT_EQ(QuestGenerator::GenerateIraTalesQuest(0, 0), nullptr);
    EXPECT_EQ(QuestGenerator::GenerateYvoOraQuest(0, 0, session), nullptr);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Every text a generated quest shows has an English line: quest names, step names, the
// characters' lines and the buildings the purchase steps name.
TEST_F(QuestGeneratorTest, EveryGeneratedQuestTextHasAnEnglishLine) {
    TranslationHandler& texts = TranslationHandler::getInstance();
    // The fixture's constructor loaded its own short texts, which lack most of the keys checked
    // below, so the real file has to replace them first. The destructor loads the same file again,
    // which does no harm.
    texts.SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");

    Island("Origin");
    Building(Island("Hands"), IslandTileStruct::GIANT_HAND_IDENTIFICATOR);
    Building(Island("Carrot"), IslandTileStruct::CARROT_IDENTIFICATOR);
    for (const char* statue : {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR,
                               IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR})
        Building(Island("Statue"), statue);
    Building(Island("Sages"), IslandTileStruct::WISEMEN_IDENTIFICATOR);
    // The dunes stay purchasable, so Ash's quest includes the purchase step and all three building
    // steps, and the texts of each are checked.
    Building(Island("Dunes"), IslandTileStruct::SAND_PIT_IDENTIFICATOR);
    House(Island("Blue town"), false).biome = 3;
    ShipShop(Island("Old shop"), true);
    // One guild in each of the three regions, so that every regional mailbox name becomes a step.
    for (int32_t region : {1, 2, 3}) Guild(Island("Guild"), region);

    std::vector<QuestGenerator::QuestPtr> quests;
    quests.push_back(QuestGenerator::GenerateLetterQuest(0, 0, 1, 0));
    // The three sights are generated one by one. GenerateTravelQuest picks one at random and would
    // leave the texts of the other two unchecked.
    quests.push_back(QuestGenerator::GenerateHandVisitQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateStatueVisitQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateCarrotVisitQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateIanQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateAshMedicineQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateYvoOraQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateAshIslandBuyQuest(0, 0, session));
    quests.push_back(QuestGenerator::GenerateFetchQuest(0, 0, 1, 0, COMPLEXITY::BASIC, {{"res_wood", 3}}));
    quests.push_back(QuestGenerator::GenerateMailboxQuest(0, 0));
    quests.push_back(QuestGenerator::GenerateLastGrietteQuest(0, 0));
    quests.push_back(QuestGenerator::GenerateShipWreckQuest(0, 0));
    quests.push_back(QuestGenerator::GenerateIraTalesQuest(0, 0));

    // These keys are checked whatever the quests contain. Being a set, it takes a key found again
    // below without checking it twice.
    std::set<std::string> keys = {"multilayer_quest_return_to", "mailboxes_installed", "resource_delivery_quest_text",
                                  "letter_delivery_quest_text", "letter_delivery_quest_name",
                                  "resource_delivery_quest_name"};
    for (const auto& quest : quests) {
        auto* steps = AsSteps(quest);
        // A generator that finds nothing on this map fails the test here; skipping it would leave
        // its texts unchecked without notice.
        ASSERT_NE(steps, nullptr);
        keys.insert(steps->name);
        for (const auto& step : steps->steps) {
            keys.insert(step->name);
            // An empty line means that nobody speaks, so there is no key to look up. For a
            // building step the line is the building's key, which brings the building names into
            // the check.
            if (!step->charLine.empty()) keys.insert(step->charLine);
        }
    }
    // EXPECT and not ASSERT, so that one run lists every key without a text.
    for (const std::string& key : keys) EXPECT_TRUE(texts.HasKey(key)) << key;
}

}  // namespace
}  // namespace velmora::testing
