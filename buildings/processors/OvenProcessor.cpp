/*
 * Describes what the oven can produce, as a table for the general workshop code, and registers the
 * processor under "velmora_oven".
 */
#include "buildings/processors/OvenProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

// The order matters to the header: the brick methods use index 0 and the bread methods index 1.
// Each line returns a pointer to its switch inside the record, so the on/off state lives there and
// not in the processor.
const std::vector<WorkshopProcessor::Line>& OvenProcessor::LINES() {
    static const std::vector<Line> lines = {
        {"brick_production_status", BuildingOption::ICON_TYPE::MINE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<OvenTileStruct*>(&r); return w ? &w->brickProductionOn : nullptr; },
         "res_brick", "brick_production_description", {2, 1, 1}},
        {"bread_production_status", BuildingOption::ICON_TYPE::STORE, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<OvenTileStruct*>(&r); return w ? &w->breadProductionOn : nullptr; },
         "res_bread", "bread_production_description", {1, 4}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_oven"}, BuildingProcessorFactory::Make<OvenProcessor>};
}

}  // namespace velmora
