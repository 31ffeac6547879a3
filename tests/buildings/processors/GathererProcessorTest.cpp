// Built gatherers: their menu is the production-limit slider of their one good.
#include <gtest/gtest.h>

#include "tests/buildings/processors/GatherWorkFixture.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"

namespace velmora::testing {
namespace {

using GathererTest = GatherWorkProcessorTest;

TEST_F(GathererTest, EachGathererOffersOnlyTheSliderOfItsGood) {
    // Each tile key is paired with the resource its slider must name. The two need not resemble
    // each other: velmora_sand_digging goes with res_sand.
    const std::pair<const char*, const char*> cases[] = {
        {"velmora_lumberjack", "res_wood"},      {"velmora_apple_garden", "res_apple"},
        {"velmora_gem_quarry", "res_gem"},       {"velmora_iron_quarry", "res_iron"},
        {"velmora_stone_quarry", "res_stone"},   {"velmora_sand_digging", "res_sand"},
        {"velmora_spice_gatherer", "res_spices"}, {"velmora_tea_gatherer", "res_tea"},
        {"velmora_wheat_farm", "res_wheat"},
    };
    for (const auto& [key, good] : cases) {
        SCOPED_TRACE(key);
        // The test owns this record. The processor and its list only point to it, so it is
        // declared first and destroyed last.
        auto record = BuildingProcessorFactory::CreateTileStruct(key, 0, island->islandId);
        auto processor = Processor(*record);
        ASSERT_NE(processor, nullptr);
        const auto list = processor->getBuildingOptions();
        EXPECT_EQ(list.tile, record.get());
        // Fatal, because options[0] is read next and an empty list has no such element.
        ASSERT_EQ(list.options.size(), 1u);
        const Option& row = list.options[0];
        EXPECT_EQ(row.name, good);
        EXPECT_EQ(row.icon, Icon::RESOURCE_SLIDER);
        EXPECT_TRUE(row.resourceSlider);
        // The row is neither plain text nor a button: without callbacks, the slider is all the
        // player can use.
        EXPECT_FALSE(row.blankText);
        EXPECT_FALSE(row.clickCallback);
        EXPECT_FALSE(row.hoverCallback);
    }
}

TEST_F(GathererTest, HeaderCountsTheLevelFromOne) {
    // The record is made with 1 and the header shows 2, so the stored level starts at zero. The
    // word Lumberjack comes from the fixture's language file.
    LumberjackTileStruct& record = AddRecord<LumberjackTileStruct>(*island, "velmora_lumberjack", 1);
    EXPECT_EQ(Processor(record)->getBuildingOptions().welcomeMessage, "Lumberjack (2/5)");
}

}  // namespace
}  // namespace velmora::testing
