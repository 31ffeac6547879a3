// Workshops: a switch row and a limit slider per production line, the switch explained with the
// line's daily amounts at the building's level.
#include <gtest/gtest.h>

#include "buildings/processors/AlchemistProcessor.h"
#include "buildings/processors/ForgeProcessor.h"
#include "tests/buildings/processors/GatherWorkFixture.h"

namespace velmora::testing {
namespace {

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;


// Tests that hold a record's own class build it through Workshop; the two table tests take theirs
// from the factory by key instead.
class WorkshopTest : public GatherWorkProcessorTest {
protected:
    // T appears only in the return type, so a call has to name it, as in
    // Workshop<ForgeTileStruct>("velmora_forge", 2). The caller gets a reference to the record it
    // placed on the island, and can read its switches after a toggle.
    template <class T>
    T& Workshop(const char* key, int32_t level) {
        return AddRecord<T>(*island, key, level);
    }
};

// The slider flag decides two checks: it must equal the row's resourceSlider, and its negation
// must equal the presence of both callbacks.
struct RowSpec {
    std::string name;
    Icon icon;
    bool slider;
};

// Rows come in pairs, status at index 2n and slider at 2n+1, and the other tests rely on that when
// they pick a row by number. The forge spells its state into the name ("Ingots ON"), while the
// other workshops use a key that carries no state.
TEST_F(WorkshopTest, EveryWorkshopListsStatusAndLimitPerLineInOrder) {
    using R = std::vector<RowSpec>;
    const std::pair<const char*, R> cases[] = {
        {"velmora_forge",
         R{{"Ingots ON", Icon::MINE, false}, {"res_iron_ingot", Icon::RESOURCE_SLIDER, true},
           {"Glass ON", Icon::REFUEL, false}, {"res_glass", Icon::RESOURCE_SLIDER, true}}},
        {"velmora_alchemist",
         R{{"juice_production_status", Icon::LIQUIDS, false}, {"res_apple_juice", Icon::RESOURCE_SLIDER, true},
           {"medicine_production_status", Icon::LIQUIDS, false}, {"res_medicine", Icon::RESOURCE_SLIDER, true}}},
        {"velmora_lumbermill",
         R{{"lumber_production_status", Icon::CHOP, false}, {"res_lumber", Icon::RESOURCE_SLIDER, true}}},
        {"velmora_oven",
         R{{"brick_production_status", Icon::MINE, false}, {"res_brick", Icon::RESOURCE_SLIDER, true},
           {"bread_production_status", Icon::STORE, false}, {"res_bread", Icon::RESOURCE_SLIDER, true}}},
        {"velmora_tool_workshop",
         R{{"bottle_production_status", Icon::MINE, false}, {"res_bottle", Icon::RESOURCE_SLIDER, true},
           {"gear_production_status", Icon::MINE, false}, {"res_gear", Icon::RESOURCE_SLIDER, true}}},
        {"velmora_windmill",
         R{{"flour_production_status", Icon::TRADE, false}, {"res_flour", Icon::RESOURCE_SLIDER, true},
           {"dye_production_status", Icon::TRADE, false}, {"res_dyes", Icon::RESOURCE_SLIDER, true}}},
    };
    for (const auto& [key, rows] : cases) {
        SCOPED_TRACE(key);
        auto record = BuildingProcessorFactory::CreateTileStruct(key, 0, island->islandId);
        auto processor = Processor(*record);
        ASSERT_NE(processor, nullptr);
        const auto list = processor->getBuildingOptions();
        EXPECT_EQ(list.tile, record.get());
        // Stops here on a wrong count, because the loop below indexes both lists by the same i.
        ASSERT_EQ(list.options.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const Option& row = list.options[i];
            EXPECT_EQ(row.name, rows[i].name) << i;
            EXPECT_EQ(row.icon, rows[i].icon) << i;
            EXPECT_EQ(row.resourceSlider, rows[i].slider) << i;
            EXPECT_FALSE(row.blankText);
            // Status rows switch and explain; sliders carry no callbacks.
            EXPECT_EQ(static_cast<bool>(row.clickCallback), !rows[i].slider) << i;
            EXPECT_EQ(static_cast<bool>(row.hoverCallback), !rows[i].slider) << i;
        }
    }
}

// Amounts are those of one batch times level plus one. Forge glass takes 5/2 per batch, so level 1
// gives 10/4. A body has as many parts as the line has goods, up to four for medicine.
TEST_F(WorkshopTest, EveryLineExplainsItsDailyAmountsAtTheBuildingsLevel) {
    struct Case {
        const char* key;
        std::vector<std::string> bodies;  // per line, at level 1 (two batches a day)
    };
    const Case cases[] = {
        {"velmora_forge", {"4/2", "10/4"}},          {"velmora_alchemist", {"6/2/2", "4/2/2/2"}},
        {"velmora_lumbermill", {"2/4"}},             {"velmora_oven", {"4/2/2", "2/8"}},
        {"velmora_tool_workshop", {"2/6", "2/6"}},   {"velmora_windmill", {"14/4", "6/4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The panel is shared by all cases of the loop. Without clearing it, the alchemist's two
        // bodies would land behind the forge's two and the size check would fail.
        panel.explanations.clear();
        auto record = BuildingProcessorFactory::CreateTileStruct(c.key, 0, island->islandId);
        // The level has to be in place before the hover callbacks run; at level 0 the forge's
        // glass would read 5/2 and not 10/4.
        record->buildingLevel = 1;
        auto processor = Processor(*record);
        const auto list = processor->getBuildingOptions();
        for (size_t line = 0; line < c.bodies.size(); ++line) list.options[2 * line].hoverCallback();
        ASSERT_EQ(panel.explanations.size(), c.bodies.size());
        for (size_t line = 0; line < c.bodies.size(); ++line)
            EXPECT_EQ(panel.explanations[line].second, c.bodies[line]) << line;
    }
}

// Level 0 runs one batch, 5/2, and level 2 runs three, 3 * 5 = 15 and 3 * 2 = 6. ExplainGlass is
// called directly here, without going through a row.
TEST_F(WorkshopTest, ForgeGlassExplainsFiveAndTwoPerBatch) {
    ForgeTileStruct& low = Workshop<ForgeTileStruct>("velmora_forge", 0);
    ForgeProcessor(&low).ExplainGlass();
    ForgeTileStruct& high = Workshop<ForgeTileStruct>("velmora_forge", 2);
    ForgeProcessor(&high).ExplainGlass();
    ASSERT_EQ(panel.explanations.size(), 2u);
    // The title names what a click would do next, so a running line is titled "Stop Glass".
    EXPECT_EQ(panel.explanations[0], (std::pair<std::string, std::string>{"Stop Glass", "5/2"}));
    EXPECT_EQ(panel.explanations[1].second, "15/6");
}

TEST_F(WorkshopTest, ToggleSwitchesOnlyItsLineRefreshesInPlaceAndExplainsTheNewState) {
    ForgeTileStruct& forge = Workshop<ForgeTileStruct>("velmora_forge", 0);
    ForgeProcessor processor(&forge);
    const auto list = processor.getBuildingOptions();

    // Row 2 is the glass status row: ingots take rows 0 and 1.
    list.options[2].clickCallback();  // glass
    EXPECT_FALSE(forge.glassProductionOn);
    EXPECT_TRUE(forge.ingotProductionOn);
    ASSERT_EQ(panel.refreshed.size(), 1u);
    // The panel receives the full list again, built after the flip, so only the third name
    // differs. With closes at 0 the window stays open during the refresh.
    EXPECT_EQ(Names(panel.refreshed[0]),
              (std::vector<std::string>{"Ingots ON", "res_iron_ingot", "Glass OFF", "res_glass"}));
    EXPECT_EQ(panel.closes, 0);
    ASSERT_EQ(panel.explanations.size(), 1u);
    // The explanation has to follow the flip; made before it, the title would still offer "Stop
    // Glass".
    EXPECT_EQ(panel.explanations[0].first, "Start Glass");

    processor.ToggleGlass();
    EXPECT_TRUE(forge.glassProductionOn);
    EXPECT_EQ(panel.explanations.back().first, "Stop Glass");
    EXPECT_EQ(Names(panel.refreshed.back())[2], "Glass ON");
}

// The key says forge, but the record is a plain IslandTileStruct without the forge's switches. The
// processor must go by the record's class, so listing, toggling and explaining all have to end
// quietly with nothing sent to the panel.
TEST_F(WorkshopTest, RecordOfAnotherClassUnderAWorkshopKeyShowsNoLines) {
    IslandTileStruct& plain = Building(*island, "velmora_forge");
    ForgeProcessor processor(&plain);
    EXPECT_TRUE(processor.getBuildingOptions().options.empty());
    processor.ToggleGlass();
    processor.ExplainGlass();
    EXPECT_TRUE(panel.refreshed.empty());
    EXPECT_TRUE(panel.explanations.empty());
}

}  // namespace
}  // namespace velmora::testing
