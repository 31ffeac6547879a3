// Every map the new-game setup can make must survive the save file: written, read back into the
// same record classes, and written again to the same bytes. A record class that reads fewer or
// more bytes than it wrote shows up here as a read error or a byte difference.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/SessionWorld.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/Random.h"
#include "tests/world/WorldFixture.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/WorldServices.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/goals/Wincondition.h"

namespace velmora {
namespace {

// One row of the table below. The goal is a factory and not an object, so every map generated for
// a row gets a goal of its own and nothing carries over from one seed to the next.
struct OfferedMap {
    const char* name;
    int32_t size;
    std::shared_ptr<Wincondition> (*goal)();
};

// The size serves as both width and height, so 6 asks for a 6 by 6 map. The names end up in the
// test names, so they have to be unique and made of letters, digits and underscores.
const OfferedMap kOfferedMaps[] = {
    {"sandbox_6", 6, [] { return std::shared_ptr<Wincondition>(std::make_shared<Wincondition>(Wincondition::NONE, 0, true)); }},
    {"sandbox_8", 8, [] { return std::shared_ptr<Wincondition>(std::make_shared<Wincondition>(Wincondition::NONE, 0, true)); }},
    {"sandbox_12", 12, [] { return std::shared_ptr<Wincondition>(std::make_shared<Wincondition>(Wincondition::NONE, 0, true)); }},
    {"sandbox_16", 16, [] { return std::shared_ptr<Wincondition>(std::make_shared<Wincondition>(Wincondition::NONE, 0, true)); }},
    {"gold_8", 8, [] { return std::shared_ptr<Wincondition>(std::make_shared<GatherGoldWincondition>(4000, true)); }},
    {"monster_8", 8, [] { return std::shared_ptr<Wincondition>(std::make_shared<FeedTheMonsterCondition>(350, true)); }},
    {"lighthouse_8", 8, [] { return std::shared_ptr<Wincondition>(std::make_shared<BuildLighthouseWincondition>(5, true)); }},
    {"inns_8", 8, [] { return std::shared_ptr<Wincondition>(std::make_shared<SupplyInnsCondition>(5, true)); }},
    {"campaign_10", 10, [] { return std::shared_ptr<Wincondition>(std::make_shared<MultipleConditions>(4)); }},
};

// Each call uses a fresh writer, so two results can be compared byte for byte without anything
// left over from an earlier save.
std::vector<uint8_t> Bytes(const SessionMap& map) {
    engine::BinaryWriter writer;
    map.Save(writer);
    return writer.TakeBytes();
}

// Leftover bytes are reported with EXPECT because ASSERT macros can only be used in functions that
// return void. The map is still returned then, and the caller's own checks go on.
std::unique_ptr<SessionMap> Read(const std::vector<uint8_t>& bytes) {
    engine::BinaryReader reader(bytes);
    auto map = SessionWorld::Get()->ReadMap(reader, Profile::CURRENT_SAVE_FILE_VERSION);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes left unread";
    return map;
}

// The goods catalogue is a member, so it exists before the constructor body installs the world
// services, and it is destroyed only after the destructor body has taken the session world away.
class MapRoundTripTest : public ::testing::TestWithParam<OfferedMap> {
protected:
    MapRoundTripTest() { WorldServices::Install(); }
    ~MapRoundTripTest() override { SessionWorld::Install(nullptr); }
    ResourceLoader catalogue{testing::TestGoods()};
};

TEST_P(MapRoundTripTest, ReadsBackIntoTheSameClassesAndBytes) {
    // Fixed seeds keep a failure repeatable, and the trace adds the seed to each failure message
    // inside the loop.
    for (uint64_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        GameMap::MapSettings settings;
        // The settings are moved into the generator below, so the goal has to be set before that
        // and read from the generated map afterwards.
        settings.wincondition = GetParam().goal();
        const std::unique_ptr<GameMap> generated =
            MapGenerator::Generate(GetParam().size, GetParam().size, std::move(settings));
        ASSERT_NE(generated, nullptr);

        std::unique_ptr<SessionMap> read;
        ASSERT_NO_THROW(read = Read(Bytes(*generated)));
        ASSERT_NE(read, nullptr);
        // A cast to a reference throws std::bad_cast when the map came back as another class, so
        // the test fails here instead of going on with a null pointer.
        const auto& loaded = dynamic_cast<const GameMap&>(*read);

        EXPECT_EQ(loaded.GetGoalType(), generated->GetGoalType());
        EXPECT_EQ(loaded.GetCapitalIslandId(), generated->GetCapitalIslandId());
        // This has to be an ASSERT: the loop below uses the generated map's count to index both
        // lists.
        ASSERT_EQ(loaded.islands.size(), generated->islands.size());
        for (size_t i = 0; i < generated->islands.size(); ++i) {
            const auto& a = *generated->islands[i];
            const auto& b = *loaded.islands[i];
            ASSERT_EQ(a.tiles.size(), b.tiles.size()) << a.name;
            for (size_t t = 0; t < a.tiles.size(); ++t) {
                // Dereferencing inside typeid gives the class of the actual object, not of the
                // pointer, so a tile that came back as its plain base class is caught.
                EXPECT_EQ(typeid(*a.tiles[t]), typeid(*b.tiles[t])) << a.tiles[t]->buildingType;
            }
        }

        // From the first read on, the bytes are stable.
        const std::vector<uint8_t> once = Bytes(*read);
        // The comparison is between the second and the third writing. The bytes of the freshly
        // generated map only serve as input for the first read.
        std::unique_ptr<SessionMap> again;
        ASSERT_NO_THROW(again = Read(once));
        EXPECT_EQ(Bytes(*again), once);
    }
}

// The name function replaces the running index, so a failure is reported as gold_8 and not as a
// number.
INSTANTIATE_TEST_SUITE_P(OfferedMaps, MapRoundTripTest, ::testing::ValuesIn(kOfferedMaps),
                         [](const ::testing::TestParamInfo<OfferedMap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
