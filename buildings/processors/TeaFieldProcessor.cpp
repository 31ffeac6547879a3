#include "buildings/processors/TeaFieldProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

const ResourceSiteProcessor::Site& TeaFieldProcessor::SITE() {
    static const Site site{"velmora_tea_isle", "start_harvesting_tea", "res_tea", {{ShipData::SHIP_ADDON::BASKETS, 0.17f}}, 3, 3, 4, 4, 9, false};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_tea_isle"}, BuildingProcessorFactory::Make<TeaFieldProcessor>};
}

}  // namespace velmora
