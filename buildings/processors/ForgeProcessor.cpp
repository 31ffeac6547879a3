/*
 * Supplies the forge's two production lines to WorkshopProcessor and registers the building.
 */
#include "buildings/processors/ForgeProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

const std::vector<WorkshopProcessor::Line>& ForgeProcessor::LINES() {
    // The order is fixed: the header's toggles use index 0 for ingots and 1 for glass. Each lambda
    // returns a pointer to the switch inside the record itself, or null for a record of another
    // class.
    static const std::vector<Line> lines = {
        {"iron_ingot_production_status", BuildingOption::ICON_TYPE::MINE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<ForgeTileStruct*>(&r); return w ? &w->ingotProductionOn : nullptr; },
         "res_iron_ingot", "iron_ingot_production_description", {2, 1}},
        {"glass_production_status", BuildingOption::ICON_TYPE::REFUEL, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<ForgeTileStruct*>(&r); return w ? &w->glassProductionOn : nullptr; },
         "res_glass", "glass_production_description", {5, 2}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_forge"}, BuildingProcessorFactory::Make<ForgeProcessor>};
}

}  // namespace velmora
