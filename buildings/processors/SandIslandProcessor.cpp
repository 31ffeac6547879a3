/*
 * Supplies the sand pit's numbers to ResourceSiteProcessor and registers the processor under
 * "velmora_sandpit".
 */
#include "buildings/processors/SandIslandProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& SandIslandProcessor::SITE() {
    // Both statics are built on the first call and last for the run, as the processor's Site
    // reference and the card pointer require.
    static InfoCardTemplate card{InfoCardLayouts::SAND_PIT};
    static const Site site{"velmora_sandpit", "start_digging", "res_sand", {{ShipData::SHIP_ADDON::SHOVELS, 0.17f}}, 3, 2, 3, 2, 5, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_sandpit"}, BuildingProcessorFactory::Make<SandIslandProcessor>};
}

}  // namespace velmora
