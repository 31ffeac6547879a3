/*
 * Describes the alchemist's two production lines as a table for WorkshopProcessor and registers
 * the class for its building key. Each line's function finds the on/off flag inside the record, or
 * returns null when the record is of another class.
 */
#include "buildings/processors/AlchemistProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

// Order matters: the header's methods address juice as 0 and medicine as 1.
const std::vector<WorkshopProcessor::Line>& AlchemistProcessor::LINES() {
    static const std::vector<Line> lines = {
        {"juice_production_status", BuildingOption::ICON_TYPE::LIQUIDS, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<AlchemistTileStruct*>(&r); return w ? &w->appleJuiceProductionOn : nullptr; },
         "res_apple_juice", "juice_production_description", {3, 1, 1}},
        {"medicine_production_status", BuildingOption::ICON_TYPE::LIQUIDS, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<AlchemistTileStruct*>(&r); return w ? &w->medicineProductionOn : nullptr; },
         "res_medicine", "medicine_production_description", {2, 1, 1, 1}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_alchemist"}, BuildingProcessorFactory::Make<AlchemistProcessor>};
}

}  // namespace velmora
