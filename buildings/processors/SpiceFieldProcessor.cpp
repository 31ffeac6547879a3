/*
 * Describes the spice site as data for ResourceSiteProcessor and registers the processor under its
 * building key.
 */
#include "buildings/processors/SpiceFieldProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& SpiceFieldProcessor::SITE() {
    // Static because the site keeps a pointer to the card, and the base class is handed a
    // reference to the site.
    static InfoCardTemplate card{InfoCardLayouts::SPICE_FIELD};
    static const Site site{"velmora_spice_isle", "start_harvesting_spices", "res_spices", {{ShipData::SHIP_ADDON::SCYTHES, 0.17f}}, 2, 2, 3, 2, 5, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_spice_isle"}, BuildingProcessorFactory::Make<SpiceFieldProcessor>};
}

}  // namespace velmora
