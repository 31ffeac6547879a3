#include "buildings/processors/LumbermillProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

const std::vector<WorkshopProcessor::Line>& LumbermillProcessor::LINES() {
    static const std::vector<Line> lines = {
        {"lumber_production_status", BuildingOption::ICON_TYPE::CHOP, [](IslandTileStruct& r) -> bool* { auto* w = dynamic_cast<LumberMillTileStruct*>(&r); return w ? &w->lumberProductionTurnedOn : nullptr; },
         "res_lumber", "lumber_production_description", {1, 2}},
    };
    return lines;
}

namespace {
// A record of another class under the key (an old or hand-made one) shows no lines.
const BuildingProcessorFactory::Registration registration{{"velmora_lumbermill"}, BuildingProcessorFactory::Make<LumbermillProcessor>};
}

}  // namespace velmora
