/*
 * Describes the forest as a Site for the shared ResourceSiteProcessor and registers it.
 */
#include "buildings/processors/ForestProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& ForestProcessor::SITE() {
    static InfoCardTemplate card{InfoCardLayouts::FOREST};
    // AXES and 0.34 repeat necessaryModule and CHOP_DURABILITY_AMOUNT_TAKEN from the header, so
    // change them together.
    static const Site site{"velmora_forest", "start_lumberjacking", "res_wood", {{ShipData::SHIP_ADDON::AXES, 0.34f}}, 4, 1, 2, 2, 5, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_forest"}, BuildingProcessorFactory::Make<ForestProcessor>};
}

}  // namespace velmora
