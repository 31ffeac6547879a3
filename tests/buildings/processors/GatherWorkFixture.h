/*
 * Sets up one island as the session's current one and loads a small language file, so that a test
 * can ask a building processor for its rows and compare them with known texts. The constructor
 * writes the file, hands it to the translation handler and only then adds the island. A test
 * passes a tile record to the factory wrapper and reads the option list of the processor it gets
 * back. The fixture, with its panel and scene, is made anew for each test.
 */
#pragma once
// A player at an island with a panel and an island scene that record what the site, gatherer and
// workshop processors ask of them, and texts that show every argument they fill in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingProcessorFactory.h"
#include "tests/buildings/BuildingsFixture.h"

namespace velmora::testing {

class GatherWorkProcessorTest : public QuestTest {
protected:
    using Option = BuildingProcessor::BuildingOption;
    using Icon = Option::ICON_TYPE;
    using Addon = ShipData::SHIP_ADDON;

    GatherWorkProcessorTest() {
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "processor-texts.xml";
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // written before SetLanguage gets its path. The slashes keep filled-in arguments apart: 3
        // and 12 read as 3/12, not 312.
        std::ofstream(file) << "<lang>"
                               "<line key=\"module_missing\">Needs {0}</line>"
                               "<line key=\"addon_axes\">Axes</line>"
                               "<line key=\"addon_iron_pickaxes\">Iron pickaxes</line>"
                               "<line key=\"addon_steel_pickaxes\">Steel pickaxes</line>"
                               "<line key=\"addon_shovels\">Shovels</line>"
                               "<line key=\"on\">ON</line>"
                               "<line key=\"off\">OFF</line>"
                               "<line key=\"glass_production_status\">Glass {0}</line>"
                               "<line key=\"iron_ingot_production_status\">Ingots {0}</line>"
                               "<line key=\"turn_item_production_off\">Stop {0}</line>"
                               "<line key=\"turn_item_production_on\">Start {0}</line>"
                               "<line key=\"res_glass\">Glass</line>"
                               "<line key=\"iron_ingot_production_description\">{0}/{1}</line>"
                               "<line key=\"glass_production_description\">{0}/{1}</line>"
                               "<line key=\"juice_production_description\">{0}/{1}/{2}</line>"
                               "<line key=\"medicine_production_description\">{0}/{1}/{2}/{3}</line>"
                               "<line key=\"lumber_production_description\">{0}/{1}</line>"
                               "<line key=\"brick_production_description\">{0}/{1}/{2}</line>"
                               "<line key=\"bread_production_description\">{0}/{1}</line>"
                               "<line key=\"bottle_production_description\">{0}/{1}</line>"
                               "<line key=\"gear_production_description\">{0}/{1}</line>"
                               "<line key=\"flour_production_description\">{0}/{1}</line>"
                               "<line key=\"dye_production_description\">{0}/{1}</line>"
                               "<line key=\"velmora_forge\">Forge</line>"
                               "<line key=\"velmora_lumberjack\">Lumberjack</line>"
                               "</lang>";
        TranslationHandler::getInstance().SetLanguage("en", file);
        island = &AddIsland();
        session.islandId = island->islandId;
    }

    std::unique_ptr<BuildingProcessor::BuildingInteractor> Processor(IslandTileStruct& record) {
        auto processor = BuildingProcessorFactory::GetTileProcessor(&record);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function with a result. A null processor is still handed back, so a
        // caller that goes on to use it checks for itself.
        EXPECT_NE(processor, nullptr) << record.buildingType;
        return processor;
    }

    void Fit(int32_t slot, Addon kind, float durability = 1.0f) {
        ShipData& ship = *session.getPlayerShip();
        ship.InstallAddon(slot, kind);
        // Written after InstallAddon, so this value stands whatever durability the installation
        // left in the slot.
        ship.addonSlots[slot].durability = durability;
    }

    // Copies the names in row order, so the result outlives the list and a comparison also checks
    // the order.
    static std::vector<std::string> Names(const BuildingProcessor::BuildingOptionList& list) {
        std::vector<std::string> names;
        for (const Option& option : list.options) names.push_back(option.name);
        return names;
    }

    IslandMapStruct* island = nullptr;
    FakePanel panel;
    FakeIslandScene scene;
};

}  // namespace velmora::testing
