/*
 * Holds the data that makes the general resource site an iron mine, and registers the processor
 * under "velmora_iron".
 */
#include "buildings/processors/IronMineProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& IronMineProcessor::SITE() {
    static InfoCardTemplate card{InfoCardLayouts::IRON_MINE};
    // Built on the first call and kept for the run, so the returned reference stays valid. card is
    // declared first because site stores its address.
    static const Site site{"iron_mine_welcome_header", "start_mining_iron", "res_iron", {{ShipData::SHIP_ADDON::IRON_PICKAXES, 0.2f}, {ShipData::SHIP_ADDON::STEEL_PICKAXES, 0.1f}, {ShipData::SHIP_ADDON::STURDY_PICKAXES, 0.05f}}, 3, 1, 1, 1, 3, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_iron"}, BuildingProcessorFactory::Make<IronMineProcessor>};
}

}  // namespace velmora
