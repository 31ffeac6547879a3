// The world's services installed for the session: a fresh slot gets a generated six-by-six map
// with the player at the capital and a ship from the tables, and the map reads back from its
// save block.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/ShipGenerator.h"
#include "world/WorldServices.h"
#include "world/quests/TravelQuest.h"

namespace velmora {
namespace {

// Every test here starts from the same random seed with the world services installed, and the
// destructor takes them out again. Because SessionWorld is reached through static calls, services
// left installed would still answer in tests that run later in the same program.
class WorldServicesTest : public ::testing::Test {
protected:
    WorldServicesTest() {
        // Seeding comes before any map or ship is generated, so a failing run can be repeated with
        // the same random draws.
        engine::Random::Seed(314);
        WorldServices::Install();
    }
    ~WorldServicesTest() override { SessionWorld::Install(nullptr); }
};

TEST_F(WorldServicesTest, FreshSessionGetsAGeneratedMap) {
    GameSession session;
    // The first argument decides whether generation is skipped: false builds a map here, while the
    // next test passes true and gets none.
    session.init(false, GameSession::SessionSettings(ShipData::SHIP_TYPE::TINY, 150, true, 1, false));
    // The session holds its map through the SessionMap base, so the cast also proves which class
    // was generated. The ASSERT stops the test before a null map is read.
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapTileWidth, 6);
    EXPECT_EQ(map->mapTileHeight, 6);
    EXPECT_EQ(map->islands.size(), 36u);
    EXPECT_EQ(map->GetGoalType(), SessionMap::NO_GOAL);
    EXPECT_EQ(map->GetCapitalIslandId(), 21);
    EXPECT_EQ(session.islandId, 21);

    const ShipData* ship = session.getPlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipType, ShipData::SHIP_TYPE::TINY);
    // The expected price comes from a second call to the generator, so this holds only while the
    // price for a ship type does not vary between calls.
    EXPECT_EQ(ship->shipPrice, ShipGenerator::GenerateShip(ShipData::SHIP_TYPE::TINY).shipPrice);
    // The ship waits at the capital.
    EXPECT_FLOAT_EQ(ship->mapPosition.x, map->capitalIsland->mapPos.x);
    EXPECT_FLOAT_EQ(ship->mapPosition.y, map->capitalIsland->mapPos.y);
}

TEST_F(WorldServicesTest, SkippingGenerationLeavesNoMap) {
    GameSession session;
    // Even without a map the session still gets a ship, and the default settings make it the
    // STARTER type.
    session.init(true, GameSession::SessionSettings());
    EXPECT_EQ(session.currentMap, nullptr);
    ASSERT_NE(session.getPlayerShip(), nullptr);
    EXPECT_EQ(session.getPlayerShip()->shipType, ShipData::SHIP_TYPE::STARTER);
}

TEST_F(WorldServicesTest, GeneratedMapReadsBackFromItsBlock) {
    std::unique_ptr<SessionMap> generated = SessionWorld::Get()->GenerateDefaultMap();
    engine::BinaryWriter writer;
    generated->Save(writer);

    engine::BinaryReader reader(writer.Bytes());
    std::unique_ptr<SessionMap> read = SessionWorld::Get()->ReadMap(reader, Profile::CURRENT_SAVE_FILE_VERSION);
    // Nothing left over means the reader consumed exactly the bytes that Save wrote. A field
    // written but not read back would show up here.
    EXPECT_EQ(reader.Remaining(), 0u);
    const auto& a = dynamic_cast<const GameMap&>(*generated);
    const auto& b = dynamic_cast<const GameMap&>(*read);
    EXPECT_EQ(a.tileTypes, b.tileTypes);
    EXPECT_EQ(b.GetCapitalIslandId(), a.GetCapitalIslandId());
    // The sizes are asserted rather than expected, because the loop indexes both lists by the same
    // i and would run past the end of a shorter one.
    ASSERT_EQ(a.islands.size(), b.islands.size());
    for (size_t i = 0; i < a.islands.size(); ++i) {
        EXPECT_EQ(a.islands[i]->name, b.islands[i]->name);
        EXPECT_EQ(a.islands[i]->islandType, b.islands[i]->islandType);
        ASSERT_EQ(a.islands[i]->tiles.size(), b.islands[i]->tiles.size());
        for (size_t t = 0; t < a.islands[i]->tiles.size(); ++t) {
            EXPECT_EQ(a.islands[i]->tiles[t]->buildingType, b.islands[i]->tiles[t]->buildingType);
            // Dereferencing inside typeid compares the runtime classes. A record read back as a
            // plain base tile with the right buildingType would pass the line before and fail
            // here.
            EXPECT_EQ(typeid(*a.islands[i]->tiles[t]), typeid(*b.islands[i]->tiles[t]))
                << a.islands[i]->tiles[t]->buildingType;
        }
    }
    // Once read, a map writes and reads back to the same bytes (a fresh map's empty container
    // slots are only filled out on reading).
    engine::BinaryWriter again;
    read->Save(again);
    engine::BinaryReader secondReader(again.Bytes());
    std::unique_ptr<SessionMap> second = SessionWorld::Get()->ReadMap(secondReader, Profile::CURRENT_SAVE_FILE_VERSION);
    engine::BinaryWriter third;
    second->Save(third);
    EXPECT_EQ(third.Bytes(), again.Bytes());
}

TEST_F(WorldServicesTest, QuestsReadBackThroughTheServices) {
    // Of these arguments the checks below pin down 3 as the origin island, 17 as the target island
    // and 2 as the target tile.
    const QuestGenerator::TravelQuest quest(3, 1, 17, 2, 250, 40, 1);
    engine::BinaryWriter writer;
    quest.Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    const auto read = SessionWorld::Get()->ReadQuest(quest.GetQuestType(), reader, Profile::CURRENT_SAVE_FILE_VERSION);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(read->GetQuestType(), SessionQuest::QUEST_TYPE_TRAVEL);
    EXPECT_EQ(read->GetOriginIslandId(), 3);
    EXPECT_EQ(read->GetTargetIslandId(), 17);
    EXPECT_EQ(read->GetTargetTileId(), 2);
    // A kind without a class reads as nothing, and the session refuses the file.
    engine::BinaryReader empty(writer.Bytes());
    // A new reader over the same bytes is needed because the first one has been read to its end.
    EXPECT_EQ(SessionWorld::Get()->ReadQuest(99, empty, Profile::CURRENT_SAVE_FILE_VERSION), nullptr);
}

TEST_F(WorldServicesTest, ShipsComeFromTheTables) {
    for (auto type : {ShipData::SHIP_TYPE::STARTER, ShipData::SHIP_TYPE::YUGE, ShipData::SHIP_TYPE::TURTLE}) {
        const auto ship = SessionWorld::Get()->GenerateShip(type);
        ASSERT_NE(ship, nullptr);
        const ShipData expected = ShipGenerator::GenerateShip(type);
        EXPECT_EQ(ship->shipType, type);
        EXPECT_EQ(ship->shipPrice, expected.shipPrice);
        EXPECT_EQ(ship->maintenanceCost, expected.maintenanceCost);
    }
}

}  // namespace
}  // namespace velmora
