// The world's daily and monthly tick over half a year of a busy, varied world with a fixed seed:
// every message on the island and currency channels (key and whole payload, in order), every
// record (the saved map block) and the player's currencies, digested day by day and compared with
// a trace recorded from the tick before it was made fast. Any change in what the tick does, how
// many random draws it makes or in which order it sends its news shows up here as the first day
// that differs.
//
// When a rule of a building is meant to change, record the trace again:
//   VELMORA_RECORD_TICK_TRACE=1 build/tests/velmora_tests --gtest_filter='DayTickTrace*'
#include <gtest/gtest.h>

#include <any>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameSkills.h"
#include "core/InGameTimer.h"
#include "core/ResourceHolder.h"
#include "engine/io/BinaryWriter.h"
#include "tests/world/WorldFixture.h"
#include "world/WanderingTileStruct.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora {
namespace {

using Ownership = IslandMapStruct::Ownership;
using IslandType = IslandMapStruct::IslandType;

constexpr int32_t DAYS = 120;
const char* const TRACE_FILE = VELMORA_TEST_DATA "/world/day_tick_trace.txt";

// 64-bit FNV-1a over everything a day produced.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (char c : bytes) {
            hash_ ^= static_cast<uint8_t>(c);
            hash_ *= 0x100000001b3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::string Describe(const std::any& value) {
    if (const auto* v = std::any_cast<int32_t>(&value)) return "i" + std::to_string(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? "btrue" : "bfalse";
    if (const auto* v = std::any_cast<std::string>(&value)) return "s'" + *v + "'";
    if (const auto* v = std::any_cast<float>(&value)) return "f" + std::to_string(std::bit_cast<uint32_t>(*v));
    if (const auto* v = std::any_cast<double>(&value)) return "d" + std::to_string(std::bit_cast<uint64_t>(*v));
    return std::string("?") + value.type().name();
}

// Writes every message it hears as one line: channel, key and the payload in index order.
class Tape : public ObserverEngine::ObserverListener {
public:
    Tape() {
        for (const char* channel : {IslandTileStruct::ISLAND_CHANNEL, ResourceHolder::RESOURCE_CHANNEL})
            ObserverEngine::instance()->AddListener(channel, this);
    }
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        std::string line = message.key;
        for (const auto& [index, value] : message.data) line += " " + std::to_string(index) + "=" + Describe(value);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> lines;
};

class DayTickTrace : public testing::WorldTest {
protected:
    DayTickTrace() {
        engine::Random::Seed(20261229);
        // The trade posts deal their goods from one deck for the whole process; start it afresh so
        // the world does not depend on which tests made posts before this one.
        TradePostTileStruct::remainingItemsToSell.clear();
        // Skills that make the records draw: half the tests pass.
        for (int32_t skill : {GameSkills::MINE_SUPERVISOR_SKILL_ID, GameSkills::FARMER_SKILL_ID,
                              GameSkills::BLACKSMITHY_SKILL_ID, GameSkills::GLASSMAKER_SKILL_ID,
                              GameSkills::BAKER_SKILL_ID, GameSkills::BANKING_SKILL_ID,
                              GameSkills::UPGRADE_EFFICIENCY_SKILL_ID})
            SetSkill(skill, 50);
        map->gamemodeSettings.wincondition = std::make_shared<SupplyInnsCondition>(3, true);
        for (int32_t i = 0; i < 10; ++i) BuildCity(i);
        BuildOthers();
    }

    template <class T, class... Args>
    T& Manned(IslandMapStruct& island, const char* key, int32_t level, Args&&... args) {
        T& record = AddRecord<T>(island, key, level, std::forward<Args>(args)...);
        record.peopleAssigned = record.peopleToOperate;
        return record;
    }

    // Player cities that differ in levels, storage room, caps, switched-off recipes, missing
    // workers and the order of their records.
    void BuildCity(int32_t n) {
        IslandMapStruct& island = AddIsland(n == 7 ? Ownership::ByAiNonPurchasable : Ownership::ByPlayer,
                                            IslandType::City, {99.f + 198.f * static_cast<float>(n % 4),
                                                               99.f + 198.f * static_cast<float>(n / 4)});
        island.visited = n % 2 == 0;
        const int32_t level = n % 3;
        auto storage = [&] {
            StorageTileStruct& s = AddStorage(island);
            for (int32_t u = 0; u < n % 4; ++u) s.Upgrade();
            if (n == 3) s.inventory.Add("res_gem", 15, 20);  // a good nothing here makes
        };
        // Two cities keep their storage behind the producers; one has none at all.
        if (n != 4 && n != 8 && n != 9) storage();
        auto& tower = Manned<WaterTowerTileStruct>(island, IslandTileStruct::WATER_TOWER_IDENTIFICATOR, level);
        tower.waterLeft = n == 5 ? 30 : 100000;
        Manned<LumberjackTileStruct>(island, "velmora_lumberjack", level);
        Manned<StoneQuarryTileStruct>(island, "velmora_stone_quarry", (level + 1) % 3);
        Manned<IronQuarryTileStruct>(island, "velmora_iron_quarry", level);
        auto& sand = Manned<SandMineTileStruct>(island, "velmora_sand_digging", level);
        if (n % 3 == 1) sand.SetProductionLimit("res_sand", 12);
        Manned<WheatFarmTileStruct>(island, "velmora_wheat_farm", level);
        Manned<AppleGathererTileStruct>(island, "velmora_apple_garden", level);
        Manned<TeaGathererTileStruct>(island, "velmora_tea_gatherer", level);
        Manned<SpiceGathererTileStruct>(island, "velmora_spice_gatherer", (level + 2) % 3);
        if (n == 4) storage();
        auto& mill = Manned<LumberMillTileStruct>(island, "velmora_lumbermill", level);
        if (n == 6) mill.lumberProductionTurnedOn = false;
        auto& oven = Manned<OvenTileStruct>(island, "velmora_oven", level);
        if (n % 4 == 2) oven.SetProductionLimit("res_bread", 9);
        Manned<WindmillTileStruct>(island, "velmora_windmill", level);
        auto& forge = Manned<ForgeTileStruct>(island, "velmora_forge", level);
        if (n == 2) forge.glassProductionOn = false;
        auto& tools = Manned<ToolWorkshopTileStruct>(island, "velmora_tool_workshop", level);
        if (n == 1) tools.peopleAssigned = 0;  // idle for want of workers
        auto& alchemist = Manned<AlchemistTileStruct>(island, "velmora_alchemist", level);
        alchemist.SetProductionLimit("res_medicine", 4);
        auto& inn = Manned<InnTileStruct>(island, IslandTileStruct::INN_IDENTIFICATOR, level);
        inn.breadStored = 5 * n;
        inn.juiceStored = 40 - 4 * n;
        Manned<BankTileStruct>(island, IslandTileStruct::BANK_IDENTIFICATOR, level).investment = 1000.0 * n;
        Manned<HouseTileStruct>(island, IslandTileStruct::HOUSE_IDENTIFICATOR, level, uint8_t{5}, n % 5, false);
        Manned<MarketTileStruct>(island, IslandTileStruct::MARKET_IDENTIFICATOR, level);
        Manned<CarrotTileStruct>(island, IslandTileStruct::CARROT_IDENTIFICATOR, level).daysLeft =
            static_cast<int16_t>(n * 3);
        if (n == 8) storage();
    }

    // A trade post town, the wandering sages and the huge fish.
    void BuildOthers() {
        TradePostTileStruct::OriginTable origins;
        for (size_t k = 0; k < TradePostTileStruct::possible_resource_ids.size(); ++k)
            origins.Set(TradePostTileStruct::possible_resource_ids[k], {static_cast<float>(k % 4), static_cast<float>(k / 4)});
        IslandMapStruct& town = AddIsland(Ownership::ByAiNonPurchasable, IslandType::Market, {500.f, 700.f});
        town.visited = true;
        AddRecord<TradePostTileStruct>(town, IslandTileStruct::TRADEPOST_IDENTIFICATOR, 1, ResourceContainer(8), 2,
                                       origins, 2, 3, 0, false, false);
        AddStorage(town);
        Manned<LumberjackTileStruct>(town, "velmora_lumberjack", 1);

        IslandMapStruct& sages = AddIsland(Ownership::ByAiNonPurchasable, IslandType::Wisemen, {300.f, 300.f});
        AddRecord<WisemenTileStruct>(sages, IslandTileStruct::WISEMEN_IDENTIFICATOR, 0,
                                     ResourceContainer(WisemenTileStruct::CONTAINER_SIZE), 3, 400.f, 400.f, 150.f,
                                     90.f);

        IslandMapStruct& fish = AddIsland(Ownership::ByAiNonPurchasable, IslandType::HugeFish, {600.f, 200.f});
        AddRecord<FishGodTileStruct>(fish, IslandTileStruct::HUGE_FISH_IDENTIFICATOR, 0, engine::Vector2{600.f, 200.f});
    }

    // What the player and the caravans do between days, so stores keep emptying and filling and
    // the workshops keep finding (and missing) their inputs.
    void Trade(int32_t day) {
        for (const auto& island : map->islands) {
            auto* storage = dynamic_cast<StorageTileStruct*>(
                island->GetFirstTileWithType(IslandTileStruct::STORAGE_IDENTIFICATOR, false));
            if (storage && day % 3 == 0) {
                const int32_t slots = static_cast<int32_t>(storage->inventory.currentItems.size());
                if (slots > 0) storage->inventory.RemoveAt((day / 3 + island->islandId) % slots, 1000);
                if (slots > 1) storage->inventory.RemoveAt((day + 1) % slots, 7);
            }
            if (storage && day % 11 == island->islandId % 11) storage->inventory.RemoveItem("res_sand", 6, false);
            if (auto* inn = dynamic_cast<InnTileStruct*>(
                    island->GetFirstTileWithType(IslandTileStruct::INN_IDENTIFICATOR, false));
                inn && day % 9 == 0) {
                inn->breadStored += 12;
                inn->juiceStored += 6;
            }
        }
    }

    // The digest of each day: its messages, then the saved map and the currencies after it.
    std::vector<uint64_t> Run(std::vector<std::string>* firstDayLines = nullptr) {
        Tape tape;
        std::vector<uint64_t> days;
        for (int32_t day = 0; day < DAYS; ++day) {
            tape.lines.clear();
            SendDay(day % InGameTimer::DAYS_IN_A_WEEK);
            if (day % 20 == 19) SendClock(InGameTimer::NEW_MONTH_MESSAGE, day / 20 + 1);
            Digest digest;
            for (const std::string& line : tape.lines) {
                digest.Add(line);
                digest.Add("\n");
            }
            engine::BinaryWriter writer;
            map->Save(writer);
            session.resources.Save(writer);
            const auto& bytes = writer.Bytes();
            digest.Add(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            days.push_back(digest.Value());
            if (firstDayLines && day == 0) *firstDayLines = tape.lines;
            Trade(day);
        }
        return days;
    }
};

std::vector<uint64_t> ReadTrace() {
    std::vector<uint64_t> days;
    std::ifstream in(TRACE_FILE);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') days.push_back(std::stoull(line, nullptr, 16));
    return days;
}

TEST_F(DayTickTrace, HalfAYearOfTicksMatchesTheRecordedTrace) {
    std::vector<std::string> firstDay;
    const std::vector<uint64_t> days = Run(&firstDay);
    // The world must be busy enough for the trace to mean something.
    ASSERT_GT(firstDay.size(), 150u);

    if (std::getenv("VELMORA_RECORD_TICK_TRACE")) {
        std::ofstream out(TRACE_FILE);
        out << "# One digest per day of the world tick trace (see DayTickTraceTest.cpp)\n";
        for (uint64_t d : days) {
            std::ostringstream hex;
            hex << std::hex << d;
            out << hex.str() << "\n";
        }
        GTEST_SKIP() << "trace recorded to " << TRACE_FILE;
    }

    const std::vector<uint64_t> recorded = ReadTrace();
    ASSERT_EQ(recorded.size(), days.size()) << "no usable trace in " << TRACE_FILE;
    for (size_t d = 0; d < days.size(); ++d) {
        if (days[d] == recorded[d]) continue;
        std::string shown;
        if (d == 0)
            for (const std::string& line : firstDay) shown += line + "\n";
        FAIL() << "the world first differs from the recorded trace on day " << d << "\n" << shown;
    }
}

}  // namespace
}  // namespace velmora
