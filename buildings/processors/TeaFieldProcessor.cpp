/*
 * Describes the tea site as data for ResourceSiteProcessor and registers the processor under its
 * building key.
 */
#include "buildings/processors/TeaFieldProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& TeaFieldProcessor::SITE() {
    // Static because the site keeps this card's address and is itself returned by reference.
    static InfoCardTemplate card{InfoCardLayouts::TEA_FIELD};
    static const Site site{"velmora_tea_isle", "start_harvesting_tea", "res_tea", {{ShipData::SHIP_ADDON::BASKETS, 0.17f}}, 3, 3, 4, 4, 9, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_tea_isle"}, BuildingProcessorFactory::Make<TeaFieldProcessor>};
}

}  // namespace velmora
