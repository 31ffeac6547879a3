/*
 * Describes the gem seam as a Site for the shared ResourceSiteProcessor and registers it.
 */
#include "buildings/processors/GemMineProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& GemMineProcessor::SITE() {
    static InfoCardTemplate card{InfoCardLayouts::GEM_MINE};
    // The steel entry repeats necessaryModule and DURABILITY_TAKEN from the header, so change them
    // together; the sturdy entry's 0.085 is half of 0.17.
    static const Site site{"gem_mine_welcome_header", "start_mining_gems", "res_gem", {{ShipData::SHIP_ADDON::STEEL_PICKAXES, 0.17f}, {ShipData::SHIP_ADDON::STURDY_PICKAXES, 0.085f}}, 3, 1, 1, 1, 2, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_gems"}, BuildingProcessorFactory::Make<GemMineProcessor>};
}

}  // namespace velmora
