/*
 * Describes the stone site as data for ResourceSiteProcessor and registers the processor under its
 * building key.
 */
#include "buildings/processors/StoneMineProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

const ResourceSiteProcessor::Site& StoneMineProcessor::SITE() {
    static InfoCardTemplate card{InfoCardLayouts::STONE_MINE};
    // Each better pickaxe has half the wear of the one before: 0.17, 0.085, 0.0425. The card is
    // static because its address is kept here.
    static const Site site{"stone_mine_welcome_header", "start_mining_stone", "res_stone", {{ShipData::SHIP_ADDON::IRON_PICKAXES, 0.17f}, {ShipData::SHIP_ADDON::STEEL_PICKAXES, 0.085f}, {ShipData::SHIP_ADDON::STURDY_PICKAXES, 0.0425f}}, 5, 1, 1, 1, 4, false, &card};
    return site;
}

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_stone"}, BuildingProcessorFactory::Make<StoneMineProcessor>};
}

}  // namespace velmora
