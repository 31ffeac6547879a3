/*
 * Runs a GameMap through days, months and queries and checks what its records, storages and goals
 * end up with. The fixture tests add islands and records, run a tick, then compare the messages
 * caught by bus with the state left in the map. Goods that a record produces for storage travel as
 * a RESOURCE_PRODUCED message, are put into the island's storage under the cap, and are then
 * announced by a display notice. Fixture islands and their records are numbered from 0 in the
 * order they are added, and records take their day in that order, so the order of the Add calls is
 * part of each setup. The zone and origin tests need no islands and build a bare GameMap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "tests/world/WorldFixture.h"
#include "world/WanderingTileStruct.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/records/InnTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {
namespace {

using testing::WorldTest;
using Island = IslandMapStruct;
using Keys = std::vector<std::string>;

// A record that produces a fixed amount straight into storage, with or without a cap.
class FixedProducer : public IslandTileStruct {
public:
    // Parameters and members share their names. In the initializers the name outside the
    // parentheses is the member and the one inside is the parameter, so each value lands in its
    // own field.
    FixedProducer(std::string key, int32_t level, int32_t island, std::string good, int32_t amount, int32_t cap)
        : IslandTileStruct(std::move(key), level, island, 0), good(std::move(good)), amount(amount), cap(cap) {}
    // Ignores the day number, so each day yields the same amount. The last argument sends the
    // goods to storage, and a cap of -1 means no cap.
    void NewDay(int32_t) override { ProduceResource(good, amount, cap, true); }
    // Keeps the numbers as they arrive, so a missed or doubled monthly tick shows up as a list of
    // the wrong length.
    void NewMonth(int32_t month) override { months.push_back(month); }
    std::string good;
    int32_t amount;
    int32_t cap;
    std::vector<int32_t> months;
};

// Adds nothing to the fixture and only gives the tick tests a suite name of their own.
class GameMapTickTest : public WorldTest {};

// One day of intake in numbers. With 8 stored, 5 produced and a cap of 10 there is room for 2, so
// 10 are stored and the notice says 2. The notice counts what the cap lets through, not what the
// slots accept: 90 produced without a cap shows 90 although only 80 fit.
struct IntakeCase {
    int32_t stored;
    int32_t produced;
    int32_t cap;
    int32_t expectedStored;  // after the day
    int32_t expectedShown;   // amount of the display notice, 0 for none
};

// Runs the body below once for each IntakeCase, with a new fixture for each, so no stock carries
// over between cases.
class StorageIntakeTest : public WorldTest, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(StorageIntakeTest, StoresUpToTheCapAndShowsWhatWasStored) {
    const IntakeCase c = GetParam();
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    // The 20 is the stack size, which together with the four slots gives the limit of 80 that the
    // last case runs into.
    storage.inventory.Add("res_stone", c.stored, 20);
    // The cap belongs to the producing record and not to the storage, so the case's cap is handed
    // over here.
    AddRecord<FixedProducer>(island, "velmora_test", 0, "res_stone", c.produced, c.cap);

    map->NewDay(1);

    EXPECT_EQ(storage.inventory.CountAmount("res_stone"), c.expectedStored);
    const int shown = bus.Count(IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY);
    // Zero means that no notice is sent at all, which differs from a notice carrying the amount 0.
    if (c.expectedShown == 0) {
        EXPECT_EQ(shown, 0);
    } else {
        // The count is asserted first, because the loop below would pass without checking a thing
        // if no notice had come.
        ASSERT_EQ(shown, 1);
        for (const auto& e : bus.entries) {
            // The production message is on the same bus and has to be skipped, since it carries
            // the uncapped request and the producer's tile.
            if (e.key != IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY) continue;
            EXPECT_EQ(e.message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY), c.expectedShown);
            EXPECT_EQ(e.message.Get<std::string>(IslandTileStruct::RESOURCE_NAME_KEY), "res_stone");
            // The notice points at the storage that took the goods, not at the record that made
            // them.
            EXPECT_EQ(e.message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_TILE_KEY), storage.tileId);
            // The limit travels only with the production message. Once the cap has been applied,
            // the notice no longer needs it.
            EXPECT_FALSE(e.message.Has(IslandTileStruct::RESOURCE_PRODUCTION_LIMIT));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Caps, StorageIntakeTest,
                         ::testing::Values(IntakeCase{8, 5, 10, 10, 2},    // only up to the cap
                                           IntakeCase{10, 5, 10, 10, 0},   // cap reached: nothing
                                           IntakeCase{12, 5, 10, 12, 0},   // above the cap: nothing
                                           IntakeCase{0, 5, -1, 5, 5},     // no cap
                                           IntakeCase{0, 0, -1, 0, 0},     // nothing made
                                           IntakeCase{0, 90, -1, 80, 90}));  // 4 slots of 20: rest lost

// Goods must arrive while the producer's day is still running. If intake waited until the end of
// the tick, the mill would find no wood and the lumber would come a day late.
TEST_F(GameMapTickTest, ProducedGoodsAreInStorageBeforeTheNextRecordsDay) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    // The lumberjack has to be added before the mill, because the mill can only saw wood that was
    // stored earlier in the same day.
    AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 1);  // 2 wood
    AddManned<LumberMillTileStruct>(island, IslandTileStruct::LUMBERMILL_IDENTIFICATOR, 1);  // up to 2 crafts

    SendDay(1);

    // The mill found the lumberjack's wood of the same day and sawed both pieces.
    EXPECT_EQ(storage.inventory.CountAmount("res_wood"), 0);
    // Two crafts use one wood each and give two lumber each, so 2 wood become 4 lumber.
    EXPECT_EQ(storage.inventory.CountAmount("res_lumber"), 4);
    // The first two entries belong to the lumberjack's wood. The mill adds a display notice alone,
    // so its lumber reaches storage without a RESOURCE_PRODUCED message.
    EXPECT_EQ(bus.Keys(), (Keys{"RESOURCE_PRODUCED", "RESOURCE_PRODUCED_DISPLAY", "RESOURCE_PRODUCED_DISPLAY"}));
}

TEST_F(GameMapTickTest, ProductionMessageCarriesWhereAndTheCap) {
    // Takes island id 0, as the storage below takes tile 0. The expected island 1 and tile 1 can
    // then not be met by a field left at zero.
    Island& other = AddIsland();
    (void)other;
    Island& island = AddIsland();
    AddStorage(island);
    auto& jack = AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 0);
    // Sets the cap for one good on this record. It has to be in place before the day runs, since
    // the message picks it up when the wood is produced.
    jack.SetProductionLimit("res_wood", 7);

    map->NewDay(0);

    // Stops the test here when nothing was sent, because front() on an empty list is undefined.
    ASSERT_FALSE(bus.entries.empty());
    const auto& m = bus.entries.front().message;
    EXPECT_EQ(bus.entries.front().key, "RESOURCE_PRODUCED");
    // Island and tile name the producer, here the lumberjack as second record of the second
    // island.
    EXPECT_EQ(m.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY), 1);
    EXPECT_EQ(m.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_TILE_KEY), 1);
    EXPECT_EQ(m.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCTION_LIMIT), 7);
    EXPECT_TRUE(m.Get<bool>(IslandTileStruct::RESOURCE_ADD_TO_STORAGE_KEY));
}

// A listener that answers a notice with one of its own, on the same message kind, while the first
// is still being delivered: every later listener must still read the first one unchanged.
class Echo : public ObserverEngine::ObserverListener {
public:
    // Registers itself on construction, so the place where an Echo is created decides its turn
    // among the listeners.
    explicit Echo(const IslandTileStruct& other) : other_(other) {
        ObserverEngine::instance()->AddListener(IslandTileStruct::ISLAND_CHANNEL, this);
    }
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        if (message.key != IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY || echoed_) return;
        // Must be set before the answer goes out. The answer is a display notice too and comes
        // straight back into this method, which would otherwise call itself without end.
        echoed_ = true;
        // Passing false keeps storage out of it, so the display notice is sent directly from
        // inside the delivery of the first one.
        other_.ProduceResource("res_gem", 99, -1, false);
    }

private:
    const IslandTileStruct& other_;
    bool echoed_ = false;
};

// The nested notice is delivered in full before the outer one goes on, so the late listener hears
// gem 99 first and then wood 3. If both shared one message object, the wood notice would arrive
// with the gem's values.
TEST_F(GameMapTickTest, ANoticeSentWhileOneOfItsKindIsDeliveredLeavesTheFirstIntact) {
    Island& island = AddIsland();
    auto& first = AddRecord<FixedProducer>(island, "velmora_first", 0, "res_wood", 1, -1);
    auto& second = AddRecord<FixedProducer>(island, "velmora_second", 0, "res_wood", 1, -1);
    Echo echo(second);
    testing::BusRecorder late{IslandTileStruct::ISLAND_CHANNEL};  // hears after the echo

    first.ProduceResource("res_wood", 3, -1, false);
    first.ProduceResource("res_stone", 4, -1, false);

    // Turns a notice into key, good, amount and tile. A notice that holds field 4 or 6 gets a
    // trailing " +", so values left over from another message would break the comparison as well.
    auto describe = [](const ObserverEngine::ObserverMessage& m) {
        return m.key + " " + m.Get<std::string>(0) + " " + std::to_string(m.Get<int32_t>(1)) + " " +
               std::to_string(m.Get<int32_t>(3)) + (m.Has(4) || m.Has(6) ? " +" : "");
    };
    std::vector<std::string> heard;
    for (const auto& e : late.entries) heard.push_back(describe(e.message));
    // The stone notice comes last and without an answer, since the Echo replies only once. The
    // final digit is the tile: 1 for the second record, 0 for the first.
    EXPECT_EQ(heard, (Keys{"RESOURCE_PRODUCED_DISPLAY res_gem 99 1", "RESOURCE_PRODUCED_DISPLAY res_wood 3 0",
                           "RESOURCE_PRODUCED_DISPLAY res_stone 4 0"}));
}

// Ids are neither sorted, dense nor unique here, so an id must not be taken for a position in the
// list.
TEST_F(GameMapTickTest, IslandsAreFoundByIdHoweverTheListWasFilled) {
    map->AddIsland(std::make_unique<Island>(engine::Vector2{}, 5, Island::IslandType::None, Island::Ownership::ByPlayer));
    map->AddIsland(std::make_unique<Island>(engine::Vector2{}, 0, Island::IslandType::None, Island::Ownership::ByPlayer));
    map->AddIsland(std::make_unique<Island>(engine::Vector2{}, 5, Island::IslandType::None, Island::Ownership::ByPlayer));
    map->AddIsland(std::make_unique<Island>(engine::Vector2{}, 100000, Island::IslandType::None, Island::Ownership::ByPlayer));
    // The first island of an id wins, ids far past the list and negative ones work too.
    EXPECT_EQ(map->GetIslandWithId(5), map->islands[0].get());
    EXPECT_EQ(map->GetIslandWithId(0), map->islands[1].get());
    EXPECT_EQ(map->GetIslandWithId(100000), map->islands[3].get());
    // An id that lies between used ones but belongs to no island gives null, not a neighbour.
    EXPECT_EQ(map->GetIslandWithId(1), nullptr);
    EXPECT_EQ(map->GetIslandWithId(-1), nullptr);

    // A list changed behind the map's back is still searched right.
    map->islands.clear();
    // The new list holds id 0 at position 0 and id 5 at position 1, the reverse of before. A
    // lookup that trusted remembered positions would return the wrong island.
    map->islands.push_back(std::make_unique<Island>(engine::Vector2{}, 0, Island::IslandType::None, Island::Ownership::ByPlayer));
    map->islands.push_back(std::make_unique<Island>(engine::Vector2{}, 5, Island::IslandType::None, Island::Ownership::ByPlayer));
    EXPECT_EQ(map->GetIslandWithId(5), map->islands[1].get());
    EXPECT_EQ(map->GetIslandWithId(0), map->islands[0].get());
    // Adding through the map after direct changes has to count the islands already there, so id 2
    // is found at position 2 and id 5 stays at position 1.
    map->AddIsland(std::make_unique<Island>(engine::Vector2{}, 2, Island::IslandType::None, Island::Ownership::ByPlayer));
    EXPECT_EQ(map->GetIslandWithId(2), map->islands[2].get());
    EXPECT_EQ(map->GetIslandWithId(5), map->islands[1].get());
}

TEST_F(GameMapTickTest, GoodsForAnIslandWithoutStorageAreLostSilently) {
    Island& island = AddIsland();
    AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 0);
    map->NewDay(0);
    // The lumberjack still reports its production, but nothing is stored, so neither a display
    // notice nor a warning follows.
    EXPECT_EQ(bus.Keys(), Keys{"RESOURCE_PRODUCED"});
}

TEST_F(GameMapTickTest, GoodsNamingAnIslandOutsideTheListChangeNothing) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    // The only island has id 0, so these values lie below and above the list.
    for (int32_t where : {-1, 5, -7}) {
        // Built by hand because a record would fill in its own island. The fields are those that
        // the intake reads from a real production message.
        ObserverEngine::ObserverMessage m(IslandTileStruct::RESOURCE_PRODUCED_MESSAGE);
        m.Set(IslandTileStruct::RESOURCE_NAME_KEY, std::string("res_wood"));
        m.Set(IslandTileStruct::RESOURCE_AMOUNT_KEY, 3);
        m.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, where);
        m.Set(IslandTileStruct::RESOURCE_ADD_TO_STORAGE_KEY, true);
        m.Set(IslandTileStruct::RESOURCE_PRODUCTION_LIMIT, -1);
        // Sent on the channel the records use, so the message takes the same way into the map as
        // real goods.
        ObserverEngine::instance()->SendGameMessage(IslandTileStruct::ISLAND_CHANNEL, m);
    }
    // The storage of island 0 must stay empty: an unknown island may not fall back to the first
    // one.
    EXPECT_TRUE(storage.inventory.IsEmpty());
}

// Full means that no slot is free, not that no more goods fit. The lumberjack's wood still joins
// its stack, 1 + 1 = 2, and the warning comes all the same.
TEST_F(GameMapTickTest, FullPlayerStorageWarnsOncePerDayAtItsPlace) {
    Island& island = AddIsland();
    AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 0);
    StorageTileStruct& storage = AddStorage(island);
    // Every slot holds something, but the wood stack still has room.
    for (const char* good : {"res_wood", "res_stone", "res_iron", "res_gem"}) storage.inventory.Add(good, 1, 20);

    map->NewDay(2);

    EXPECT_EQ(storage.inventory.CountAmount("res_wood"), 2);
    // Exactly one warning, and it comes after the day's goods were stored and shown.
    EXPECT_EQ(bus.Keys(), (Keys{"RESOURCE_PRODUCED", "RESOURCE_PRODUCED_DISPLAY", "MAP_ISLAND_MESSAGE"}));
    const auto& warning = bus.entries.back().message;
    EXPECT_EQ(warning.Get<std::string>(IslandTileStruct::MESSAGE_STRING_KEY),
              TranslationHandler::Translate("storage_full_map_warning"));
    // The lumberjack is tile 0 and the storage tile 1, so this tells the storage's place from the
    // producer's.
    EXPECT_EQ(warning.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_TILE_KEY), storage.tileId);
}

// Uses stacks of 20 in each of the four slots, the fullest a storage gets, so only the owner can
// be the reason for the silence.
TEST_F(GameMapTickTest, StoragesOfOtherOwnersNeverWarn) {
    for (auto owner : {Island::Ownership::Purchasable, Island::Ownership::ByAiNonPurchasable,
                       Island::Ownership::ByAiPurchasable}) {
        Island& island = AddIsland(owner);
        StorageTileStruct& storage = AddStorage(island);
        for (const char* good : {"res_wood", "res_stone", "res_iron", "res_gem"}) storage.inventory.Add(good, 20, 20);
    }
    map->NewDay(2);
    EXPECT_EQ(bus.Count("MAP_ISLAND_MESSAGE"), 0);
}

// The second argument decides whether the sum reaches the balance. With both calls made, the gold
// rises by 94 and not by 1094.
TEST_F(GameMapTickTest, MoneyMadeReachesTheGoldOnlyWhenAddedToTheBalance) {
    Island& island = AddIsland();
    auto& record = AddRecord<IslandTileStruct>(island, "velmora_test", 0, 0);
    const int32_t before = session.resources.GetValue(ResourceHolder::GOLD);
    record.MakeMoney(94, true);
    record.MakeMoney(1000, false);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), before + 94);
}

// Each list must hold exactly one 3. A second tick would add an entry, and a week mistaken for a
// month would add a 2.
TEST_F(GameMapTickTest, MonthlyTickReachesEveryRecordInOrderAndTheWeekIsIgnored) {
    Island& a = AddIsland();
    Island& b = AddIsland();
    auto& first = AddRecord<FixedProducer>(a, "velmora_test", 0, "res_wood", 0, -1);
    auto& second = AddRecord<FixedProducer>(b, "velmora_test", 0, "res_wood", 0, -1);
    SendClock(InGameTimer::NEW_MONTH_MESSAGE, 3);
    SendClock(InGameTimer::NEW_WEEK_MESSAGE, 2);
    EXPECT_EQ(first.months, std::vector<int32_t>{3});
    EXPECT_EQ(second.months, std::vector<int32_t>{3});
    // Neither message may start a day: FixedProducer makes its goods in NewDay only.
    EXPECT_TRUE(bus.entries.empty());
}

// Nothing calls NewDay here. The ticks come from the session's own timer, and a level 0 lumberjack
// brings 1 wood a day, so three days leave 3.
TEST_F(GameMapTickTest, TheClockDrivesTheTickOnceConnected) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 0);
    session.timer.Advance(35.f);  // three days roll
    EXPECT_EQ(storage.inventory.CountAmount("res_wood"), 3);
}

TEST_F(GameMapTickTest, ConnectingAgainToTheSameBusStillTicksOnceADay) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 0);
    map->ConnectToTimeEvents();  // the fixture connected already
    // A second registration would run each day twice, and the storage below would then hold 2 wood
    // instead of 1.
    EXPECT_EQ(ObserverEngine::instance()->ListenerCount(InGameTimer::TIMER_CHANNEL), 1);
    SendDay(1);
    EXPECT_EQ(storage.inventory.CountAmount("res_wood"), 1);
}

// The island moves on an ellipse around (500, 400) with radii 300 and 200. The daily turn varies
// between 10 and 20 degrees, so the test checks ranges and the curve instead of fixed positions.
TEST_F(GameMapTickTest, WanderingIslandCirclesItsEllipseEveryDay) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::Wisemen);
    auto& sages = AddRecord<WanderingTileStruct>(island, IslandTileStruct::WISEMEN_IDENTIFICATOR, 0, 500.f, 400.f,
                                                 300.f, 200.f);
    // Starts just below 360, so the first day crosses the end of the circle: a turn of 13 gives
    // 368, which has to be kept as 8.
    sages.angle = 355.f;
    for (int day = 0; day < 60; ++day) {
        const float before = sages.angle;
        // Drops the previous day's message, so the check below sees this day alone.
        bus.Clear();
        map->NewDay(day % 5);
        float turned = sages.angle - before;
        // Undoes the wrap for the comparison: from 355 to 8 is -347, and adding 360 gives the real
        // turn of 13.
        if (turned < 0.f) turned += 360.f;
        EXPECT_GE(turned, 10.f - 1e-3f);
        EXPECT_LE(turned, 20.f + 1e-3f);
        EXPECT_GE(sages.angle, 0.f);
        EXPECT_LT(sages.angle, 360.f);
        const float rad = sages.angle * 3.14159265f / 180.f;
        // Sine drives x and cosine drives y, so angle 0 lies at (500, 600) and a growing angle
        // first moves the island toward larger x.
        EXPECT_NEAR(island.mapPos.x, 500.f + std::sin(rad) * 300.f, 1e-2f);
        EXPECT_NEAR(island.mapPos.y, 400.f + std::cos(rad) * 200.f, 1e-2f);
        // Asserted, since the next line reads the first entry.
        ASSERT_EQ(bus.Keys(), Keys{"MAP_REPOSITION_MESSAGE"});
        EXPECT_EQ(bus.entries[0].message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY), 0);
    }
}

// The record alone does not move an island. It has the same centre and radii as a wandering one,
// but the island's type is Market, so the position stays and no message goes out.
TEST_F(GameMapTickTest, SagesRecordOnAnotherIslandTypeStaysPut) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::Market, {7.f, 9.f});
    AddRecord<WanderingTileStruct>(island, IslandTileStruct::WISEMEN_IDENTIFICATOR, 0, 500.f, 400.f, 300.f, 200.f);
    map->NewDay(0);
    EXPECT_EQ(island.mapPos, engine::Vector2(7.f, 9.f));
    EXPECT_TRUE(bus.entries.empty());
}

// Shares the setup of a feeding goal, because the fish takes its destination from the progress of
// that goal.
class FishTest : public WorldTest {
protected:
    // The game's goal becomes feeding the fish, progress of target.
    FeedTheMonsterCondition& FeedGoal(int32_t progress, int32_t target) {
        // The map's settings share ownership of the goal. The returned reference holds until
        // another win condition replaces this one, and a test may go on changing the goal through
        // it.
        auto goal = std::make_shared<FeedTheMonsterCondition>(target, true);
        goal->progress = progress;
        map->gamemodeSettings.wincondition = goal;
        return *goal;
    }
};

// No goal is set, so the fish does not move, yet its position is announced. Only stopMovement
// silences the announcement.
TEST_F(FishTest, FishIslandAnnouncesItsPositionEveryDayUnlessStopped) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::HugeFish);
    auto& fish = AddRecord<FishGodTileStruct>(island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR, 0,
                                              engine::Vector2{100.f, 100.f});
    map->NewDay(0);
    EXPECT_EQ(bus.Keys(), Keys{"MAP_REPOSITION_MESSAGE"});
    fish.stopMovement = true;
    bus.Clear();
    map->NewDay(1);
    EXPECT_TRUE(bus.entries.empty());
}

TEST_F(FishTest, FishSwimsEastTowardItsShareOfTheMap) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::HugeFish, {100.f, 300.f});
    AddRecord<FishGodTileStruct>(island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR, 0, engine::Vector2{100.f, 300.f});
    // Map 4 cells = 792 wide; half fed: target 792 x 0.8 x 0.5 = 316.8.
    FeedTheMonsterCondition& goal = FeedGoal(400, 800);
    // 30 days are more than the 22 steps needed, which shows that the fish rests after arriving:
    // 310 is still short of 316.8, 320 is past it.
    for (int day = 0; day < 30; ++day) map->NewDay(day % 5);
    EXPECT_FLOAT_EQ(island.mapPos.x, 320.f);  // 100 + 22 x 10: the step that passed 316.8 is the last
    EXPECT_FLOAT_EQ(island.mapPos.y, 300.f);

    goal.triggered = true;  // fed: off the map to 792 + 50
    // From 320 the fish takes 53 steps of 10 to pass 842 and stops at 850. The remaining days must
    // not move it further.
    for (int day = 0; day < 100; ++day) map->NewDay(day % 5);
    EXPECT_FLOAT_EQ(island.mapPos.x, 850.f);
    // Off the grid, the zone lookup still reads the edge cell.
    map->tileTypes[3][1] = GameMap::LIGHTBLUE_ZONE_MASK;
    EXPECT_EQ(map->GetTileIdByMapCoords(island.mapPos), GameMap::LIGHTBLUE_ZONE_MASK);
}

TEST_F(FishTest, WithoutAFeedingGoalTheFishStays) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::HugeFish, {100.f, 300.f});
    AddRecord<FishGodTileStruct>(island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR, 0, engine::Vector2{100.f, 300.f});
    map->NewDay(0);
    EXPECT_FLOAT_EQ(island.mapPos.x, 100.f);
    // A goal of another kind has progress too, but it must not steer the fish.
    map->gamemodeSettings.wincondition = std::make_shared<GatherGoldWincondition>(4000, true);
    map->NewDay(1);
    EXPECT_FLOAT_EQ(island.mapPos.x, 100.f);
    // The fed share would be 0 / 0 here, which must not end up in the position.
    FeedGoal(0, 0);  // a goal without target leads nowhere
    map->NewDay(2);
    EXPECT_FLOAT_EQ(island.mapPos.x, 100.f);
}

TEST_F(FishTest, CampaignFeedingSubGoalLeadsTheFishToo) {
    Island& island = AddIsland(Island::Ownership::ByAiNonPurchasable, Island::IslandType::HugeFish, {100.f, 300.f});
    AddRecord<FishGodTileStruct>(island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR, 0, engine::Vector2{100.f, 300.f});
    auto campaign = std::make_shared<MultipleConditions>(4);
    // The sub-goal stays owned by the campaign. This pointer is only a way to change its progress.
    Wincondition* feeding = Wincondition::FindCondition(campaign.get(), Wincondition::FEED_THE_MONSTER);
    ASSERT_NE(feeding, nullptr);
    // Fully fed but not triggered, so the share is 1 and the target is 633.6. One day covers a
    // single step, from 100 to 110.
    feeding->progress = feeding->targetProgress;  // 792 x 0.8 = 633.6 ahead
    map->gamemodeSettings.wincondition = campaign;
    map->NewDay(0);
    EXPECT_FLOAT_EQ(island.mapPos.x, 110.f);
}

// A map position and the cell whose value the lookup must return for it.
struct ZoneCase {
    float x, y;
    int32_t cellX, cellY;
};

TEST(GameMapZoneTest, LookupReadsTheCellAndClampsOffTheGrid) {
    GameMap map(4, 3, {});
    // Gives each cell its own value, as 32 for column 3 and row 2, so a result names the cell that
    // was read. This holds while there are fewer than 10 rows.
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y) map.tileTypes[static_cast<size_t>(x)][static_cast<size_t>(y)] = x * 10 + y;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Cells are 198 wide, so 197.9 is still in cell 0 and 198 opens cell 1. The grid ends at 792 x
    // 594. Positions beyond it read the nearest edge cell, infinities included, and NaN counts as
    // 0. Converting NaN or infinity to an integer is undefined in C++, so the limits have to apply
    // before the conversion.
    const std::vector<ZoneCase> cases = {
        {0.f, 0.f, 0, 0},      {197.9f, 197.9f, 0, 0}, {198.f, 396.f, 1, 2},  {791.f, 593.f, 3, 2},
        {792.f, 594.f, 3, 2},  {5000.f, 100.f, 3, 0},  {-1.f, -500.f, 0, 0},  {300.f, 9000.f, 1, 2},
        {nan, 250.f, 0, 1},    {inf, -inf, 3, 0},
    };
    for (const ZoneCase& c : cases) {
        EXPECT_EQ(map.GetTileIdByMapCoords({c.x, c.y}), c.cellX * 10 + c.cellY) << c.x << "," << c.y;
    }
    // Without cells there is no edge to clamp to, so the lookup answers with the basic zone.
    EXPECT_EQ(GameMap(0, 0, {}).GetTileIdByMapCoords({10.f, 10.f}), GameMap::BASIC);
}

// Three codes in a row share a region: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3. Code 0 and
// codes above 9 give 0.
TEST(GameMapZoneTest, ZoneCodesGiveTheirRegion) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0},  {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2},
                                                            {7, 3},  {8, 3}, {9, 3}, {10, 0}, {11, 0}};
    for (const auto& [code, biome] : cases) EXPECT_EQ(GameMap::BiomeOfZone(code), biome) << code;
    // Sizes count cells but the map measures 198 per cell: 9 columns give 1782 and 7 rows give
    // 1386. Unequal sides would reveal swapped axes.
    EXPECT_EQ(GameMap(9, 7, {}).GetMapW(), 9 * 198);
    EXPECT_EQ(GameMap(9, 7, {}).GetMapH(), 7 * 198);
}

TEST(GameMapOriginsTest, EveryTradeableGoodGetsACellOnTheGridWheatInTheCorner) {
    // The origins are drawn at random, so a fixed seed makes a failure repeatable.
    engine::Random::Seed(7);
    for (int32_t size : {4, 6, 10, 20}) {
        GameMap map(size, size, {});
        map.GenerateResourceOrigins();
        // The equal count together with the lookups below shows that each good has an origin and
        // that no other entry was made.
        ASSERT_EQ(map.resourceOriginDictionary.size(), GameMap::TRADEABLE_GOODS.size());
        for (const std::string& good : GameMap::TRADEABLE_GOODS) {
            const auto cell = map.GetResourceOrigin(good);
            ASSERT_TRUE(cell.has_value()) << good;
            // Origins are cell numbers kept in a float vector, not map positions, so they must be
            // whole and below the size.
            EXPECT_EQ(cell->x, std::floor(cell->x));
            EXPECT_GE(cell->x, 0.f);
            EXPECT_LT(cell->x, static_cast<float>(size));
            EXPECT_GE(cell->y, 0.f);
            EXPECT_LT(cell->y, static_cast<float>(size));
        }
        // Wheat is not drawn but fixed to the last column of row 0, for example (19, 0) on a map
        // of 20.
        EXPECT_EQ(*map.GetResourceOrigin("res_wheat"), engine::Vector2(static_cast<float>(size - 1), 0.f));
    }
}

// With size 0 there is no column to draw from, and wheat's corner would be column -1, so no origin
// may be made at all.
TEST(GameMapOriginsTest, MapWithoutCellsMakesNoOrigins) {
    GameMap map(0, 0, {});
    map.GenerateResourceOrigins();
    EXPECT_EQ(map.resourceOriginDictionary.size(), 0u);
}

// Gives the query tests their own suite name. The islands are held by pointer in the map, so
// references from AddIsland stay valid while more islands are added.
class GameMapQueryTest : public WorldTest {};

TEST_F(GameMapQueryTest, IslandsWithABuildingFilterByFirstRecordsRegionAndVisits) {
    Island& empty = AddIsland();
    (void)empty;
    Island& red = AddIsland(Island::Ownership::Purchasable, Island::IslandType::None, {0.f, 0.f});
    // The region is read from an island's first record. This one carries region 1, and the house
    // comes second without a region set, so the query must not look at the house itself.
    AddRecord<IslandTileStruct>(red, "velmora_forest", 0, 0).biome = 1;
    AddRecord<HouseTileStruct>(red, IslandTileStruct::HOUSE_IDENTIFICATOR, 0, uint8_t{5}, 1, true);
    Island& central = AddIsland(Island::Ownership::Purchasable, Island::IslandType::None, {300.f, 0.f});
    AddRecord<HouseTileStruct>(central, IslandTileStruct::HOUSE_IDENTIFICATOR, 0, uint8_t{5}, 1, false);
    central.visited = true;

    // Abandoned houses count here.
    EXPECT_EQ(map->getIslandsWithBuilding("velmora_house", -1), (std::vector<Island*>{&red, &central}));
    EXPECT_EQ(map->getIslandsWithBuilding("velmora_house", 1), std::vector<Island*>{&red});
    EXPECT_EQ(map->getIslandsWithBuilding("velmora_house", 0), std::vector<Island*>{&central});
    // A negative distance means no limit. The central island has a house too but drops out because
    // it was visited.
    EXPECT_EQ(map->getUnvisitedIslandsWithBuilding("velmora_house", {0.f, 0.f}, -1.f, -1), std::vector<Island*>{&red});
    // The distance must be strictly below the allowance.
    Island& far = AddIsland(Island::Ownership::Purchasable, Island::IslandType::None, {100.f, 0.f});
    AddRecord<HouseTileStruct>(far, IslandTileStruct::HOUSE_IDENTIFICATOR, 0, uint8_t{5}, 1, false);
    EXPECT_EQ(map->getUnvisitedIslandsWithBuilding("velmora_house", {0.f, 0.f}, 100.f, -1), std::vector<Island*>{&red});
    EXPECT_EQ(map->getUnvisitedIslandsWithBuilding("velmora_house", {0.f, 0.f}, 100.5f, -1),
              (std::vector<Island*>{&red, &far}));
    // Two islands with houses are in region 0, but the central one was visited, which leaves the
    // far one.
    EXPECT_EQ(map->getUnvisitedIslandsWithBuilding("velmora_house", {0.f, 0.f}, -1.f, 0), std::vector<Island*>{&far});
    EXPECT_EQ(map->getAllBuildingsOfType("velmora_house").size(), 3u);
    EXPECT_EQ(map->GetVisitedIslandCount(), 1);
}

TEST_F(GameMapQueryTest, SessionSeesOwnedIslandsCapitalAndTheShipwreck) {
    Island& mine = AddIsland(Island::Ownership::ByPlayer, Island::IslandType::None, {10.f, 20.f});
    mine.name = "Home";
    AddRecord<IslandTileStruct>(mine, "velmora_forest", 0, 0).peopleAssigned = 2;
    auto& office = AddRecord<ShippingOfficeTileStruct>(mine, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 0);
    office.peopleAssigned = 25;
    // Gives the office one ship, which the list of owned islands has to pass on.
    office.AddShip(ShipData(ShipData::SHIP_TYPE::STARTER, 4, 1, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
    Island& wreck = AddIsland(Island::Ownership::Purchasable, Island::IslandType::Shipwreck);
    auto& chicken = AddRecord<ShipWreckChickenTileStruct>(wreck, IslandTileStruct::SHIPWRECK_IDENTIFICATOR, 0);
    chicken.chickenStage = ShipWreckChickenTileStruct::GROWING;

    // Without a capital the id is -1, so it cannot be mistaken for island 0.
    EXPECT_EQ(map->GetCapitalIslandId(), -1);
    map->capitalIsland = &mine;
    EXPECT_EQ(map->GetCapitalIslandId(), 0);
    float x = 0, y = 0;
    EXPECT_TRUE(map->GetIslandMapPosition(0, x, y));
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(y, 20.f);
    // An unknown id is reported by the return value, so callers must test it before they use x and
    // y.
    EXPECT_FALSE(map->GetIslandMapPosition(9, x, y));
    EXPECT_EQ(map->GetIslandName(0), "Home");
    EXPECT_TRUE(map->PlayerOwnsIslandWithBuilding("velmora_caravan_office"));
    // The wreck exists on the map but its island is purchasable, so it does not count as the
    // player's.
    EXPECT_FALSE(map->PlayerOwnsIslandWithBuilding("velmora_shipwreck"));
    const auto owned = map->GetPlayerOwnedIslands();
    ASSERT_EQ(owned.size(), 1u);
    // Adds up the people of all the island's records: 2 in the forest and 25 in the office.
    EXPECT_EQ(owned[0].workersAssigned, 27);
    ASSERT_EQ(owned[0].caravanOfficeShips.size(), 1u);
    // Compares addresses: the list points at the office's own ship instead of a copy, so it is
    // only good while the office keeps that ship in place.
    EXPECT_EQ(owned[0].caravanOfficeShips[0], &office.availableShipList[0]);

    auto state = map->GetShipwreckState();
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->chickenStage, ShipWreckChickenTileStruct::GROWING);
    // Writes through to the wreck's record, which the next line reads directly.
    map->SetShipwreckStatus(ShipWreckChickenTileStruct::SHIPWRECKED);
    EXPECT_EQ(chicken.status, ShipWreckChickenTileStruct::SHIPWRECKED);

    // Without a goal every goal query answers "none".
    EXPECT_EQ(map->GetGoalType(), SessionMap::NO_GOAL);
    // Each query has its own form of none: an empty optional, a null pointer or an empty list.
    EXPECT_FALSE(map->GetCondition(SessionMap::GOAL_SUPPLY_INNS).has_value());
    EXPECT_EQ(map->GetMajorGoal(SessionMap::GOAL_BUILD_A_LIGHTHOUSE), nullptr);
    EXPECT_TRUE(map->GetWinconditionList().empty());
}

// The map's goal is the campaign, but questions about one of its parts must find that part. Asking
// for the campaign's own type gives the campaign itself.
TEST_F(GameMapQueryTest, GoalQueriesLookIntoTheCampaign) {
    auto campaign = std::make_shared<MultipleConditions>(4);
    map->gamemodeSettings.wincondition = campaign;
    Island& lighthouse = AddIsland(Island::Ownership::Purchasable);
    AddRecord<IslandTileStruct>(lighthouse, IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR, 0, 0);
    EXPECT_EQ(map->GetGoalType(), SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE);
    EXPECT_EQ(map->GetMajorGoal(SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE), campaign.get());
    Wincondition* tower = map->GetMajorGoal(SessionMap::GOAL_BUILD_A_LIGHTHOUSE);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->conditionType, Wincondition::BUILD_A_LIGHTHOUSE);
    const auto state = map->GetCondition(SessionMap::GOAL_BUILD_A_LIGHTHOUSE);
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->revealed);
    // The target is found by looking for the lighthouse record on the map, not stored by the test.
    EXPECT_EQ(state->targetIslandId, lighthouse.islandId);
    EXPECT_EQ(map->GetWinconditionList().size(), 5u);
    // The session must hand out the very same object, since progress set on a copy would be lost.
    EXPECT_EQ(session.GetMajorGoal(SessionMap::GOAL_BUILD_A_LIGHTHOUSE), tower);
}

TEST_F(GameMapQueryTest, GoalsSeeTheMapsIslandsInnsAndBank) {
    Island& capital = AddIsland(Island::Ownership::ByPlayer, Island::IslandType::City, {500.f, 500.f});
    map->capitalIsland = &capital;
    Island& innIsland = AddIsland(Island::Ownership::Purchasable, Island::IslandType::None, {100.f, 900.f});
    innIsland.name = "Inns";
    innIsland.visited = true;
    AddRecord<InnTileStruct>(innIsland, IslandTileStruct::INN_IDENTIFICATOR, 0).trustRating = 3;
    Island& bankIsland = AddIsland();
    auto& bank = AddRecord<BankTileStruct>(bankIsland, IslandTileStruct::BANK_IDENTIFICATOR, 0);

    const auto inns = map->GetGoalIslandsWithBuilding("velmora_inn");
    ASSERT_EQ(inns.size(), 1u);
    EXPECT_EQ(inns[0].islandId, 1);
    EXPECT_TRUE(inns[0].visited);
    EXPECT_EQ(inns[0].name, "Inns");
    // The inn lies at smaller x and larger y than the capital at (500, 500). Northwest therefore
    // means that y grows toward the north.
    EXPECT_EQ(map->GetDirectionFromCapital(1), TranslationHandler::Translate("direction_northwest"));
    // The capital has no direction from itself, so the text is empty.
    EXPECT_EQ(map->GetDirectionFromCapital(0), "");
    EXPECT_TRUE(map->IslandHasTile(1, "velmora_inn"));
    EXPECT_FALSE(map->IslandHasTile(0, "velmora_inn"));
    EXPECT_EQ(map->GetFirstInnTrustRating(1), 3);
    // An island without an inn answers -1, which differs from an inn whose rating is 0.
    EXPECT_EQ(map->GetFirstInnTrustRating(0), -1);
    // Points into the bank's record, so a goal that changes the sum changes the bank.
    EXPECT_EQ(map->GetBailOutBankInvestment(), &bank.investment);
    EXPECT_EQ(WinconditionMap::Of(session), map);
}

TEST_F(GameMapQueryTest, DailyTickRefreshesTheInnGoalAfterTheInnsServed) {
    // The goal asks for two inns, and the loop below creates exactly two.
    auto goal = std::make_shared<SupplyInnsCondition>(2, true);
    map->gamemodeSettings.wincondition = goal;
    for (int i = 0; i < 2; ++i) {
        Island& island = AddIsland(Island::Ownership::Purchasable);
        island.visited = true;
        auto& inn = AddRecord<InnTileStruct>(island, IslandTileStruct::INN_IDENTIFICATOR, 0);
        inn.trustRating = 3;
        inn.breadStored = 2;
        inn.juiceStored = 1;
    }
    // Victory is announced on a channel of its own, so it needs a second recorder, and that must
    // listen before the day runs.
    testing::BusRecorder state{"GAME_STATE"};
    map->NewDay(0);
    // Both inns reached full trust in this day's service, and the goal counted them the same day.
    EXPECT_EQ(goal->progress, 2);
    // One announcement for the goal as a whole, not one for each inn.
    EXPECT_EQ(state.Count("GAME_VICTORY"), 1);
}

}  // namespace
}  // namespace velmora
