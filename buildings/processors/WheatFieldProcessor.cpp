/*
 * Supplies the wheat field's site record, built on first use, and registers its processor with the
 * factory.
 */
#include "buildings/processors/WheatFieldProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& WheatFieldProcessor::SITE() {
    // Static because the site keeps this card's address for the rest of the run.
    static InfoCardTemplate card{InfoCardLayouts::WHEAT_FIELD};
    static const Site site{"velmora_wheat_field", "start_harvesting", "res_wheat", {{ShipData::SHIP_ADDON::SCYTHES, 0.17f}}, 3, 3, 4, 4, 9, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_wheat_field"}, BuildingProcessorFactory::Make<WheatFieldProcessor>};
}

}  // namespace velmora
