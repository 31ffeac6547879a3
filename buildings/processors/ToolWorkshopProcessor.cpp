/*
 * Describes the two production lines as a table and registers the processor; each entry carries a
 * function that finds its on/off flag in the record, or returns null for a record of another
 * class.
 */
#include "buildings/processors/ToolWorkshopProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

const std::vector<WorkshopProcessor::Line>& ToolWorkshopProcessor::LINES() {
    // The order is fixed: the header's toggles address bottles as 0 and gears as 1.
    static const std::vector<Line> lines = {
        {"bottle_production_status", BuildingOption::ICON_TYPE::MINE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<ToolWorkshopTileStruct*>(&r); return w ? &w->bottleProductionOn : nullptr; },
         "res_bottle", "bottle_production_description", {1, 3}},
        {"gear_production_status", BuildingOption::ICON_TYPE::MINE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<ToolWorkshopTileStruct*>(&r); return w ? &w->gearProductionOn : nullptr; },
         "res_gear", "gear_production_description", {1, 3}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_tool_workshop"}, BuildingProcessorFactory::Make<ToolWorkshopProcessor>};
}

}  // namespace velmora
