/*
 * Supplies the grove's fixed site data to ResourceSiteProcessor, under a key easily confused with
 * "velmora_apple_garden", which belongs to AppleGathererProcessor.
 */
#include "buildings/processors/AppleGardenProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& AppleGardenProcessor::SITE() {
    // Static because the site keeps this card's address for the whole run.
    static InfoCardTemplate card{InfoCardLayouts::APPLE_GARDEN};
    static const Site site{"apple_garden_welcome_header", "start_gathering_apples", "res_apple", {{ShipData::SHIP_ADDON::BASKETS, 0.17f}}, 10, 1, 2, 0, 0, true, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_apples"}, BuildingProcessorFactory::Make<AppleGardenProcessor>};
}

}  // namespace velmora
