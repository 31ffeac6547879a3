/*
 * Lists the flour and dye lines as a table and registers the processor; the function in each entry
 * leads to that line's switch in the record, or gives null when the record is of another class.
 */
#include "buildings/processors/WindmillProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

const std::vector<WorkshopProcessor::Line>& WindmillProcessor::LINES() {
    // Keep flour first and dyes second: the header's toggles rely on positions 0 and 1.
    static const std::vector<Line> lines = {
        {"flour_production_status", BuildingOption::ICON_TYPE::TRADE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<WindmillTileStruct*>(&r); return w ? &w->flourProductionTurnedOn : nullptr; },
         "res_flour", "flour_production_description", {7, 2}},
        {"dye_production_status", BuildingOption::ICON_TYPE::TRADE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<WindmillTileStruct*>(&r); return w ? &w->dyeProductionTurnedOn : nullptr; },
         "res_dyes", "dye_production_description", {3, 2}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_windmill"}, BuildingProcessorFactory::Make<WindmillProcessor>};
}

}  // namespace velmora
