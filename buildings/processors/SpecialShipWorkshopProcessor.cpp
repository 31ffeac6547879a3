/*
 * Gives the special workshop a single option row, a ship upgrade row built by ProcessorRows from
 * the list in MODULES, and an info card taken from a shared template. The constructor loads the
 * template, which getDescriptor then uses.
 */
#include "buildings/processors/SpecialShipWorkshopProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/TranslationHandler.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{
    {"velmora_special_workshop"}, BuildingProcessorFactory::Make<SpecialShipWorkshopProcessor>};
using Addon = ShipData::SHIP_ADDON;
}  // namespace

InfoCardTemplate SpecialShipWorkshopProcessor::cardTemplate{InfoCardLayouts::SHIP_WORKSHOP};

SpecialShipWorkshopProcessor::SpecialShipWorkshopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// The list is built on the first call and the same vector is returned by reference ever after, so
// callers may keep the reference. A module has to be listed here to reach the upgrade row; NONE is
// passed along as an entry too.
const std::vector<ShipData::SHIP_ADDON>& SpecialShipWorkshopProcessor::MODULES() {
    static const std::vector<Addon> modules = {Addon::NONE,          Addon::SPYGLASS,          Addon::SAILS_2,
                                               Addon::STURDY_PICKAXES, Addon::AUTOCHARGER,     Addon::LIGHTNING_CATCHER,
                                               Addon::SCRAP_MAGNET,  Addon::SCRAP_PROCESSOR};
    return modules;
}

BuildingProcessor::BuildingOptionList SpecialShipWorkshopProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("velmora_special_workshop"), tile);
    list.options.push_back(ProcessorRows::ShipUpgradeRow(ProcessorRows::Icon::STORE, *tile, MODULES()));
    return list;
}

engine::GameObject* SpecialShipWorkshopProcessor::getDescriptor() {
    // The building type doubles as the card's label.
    return cardTemplate.TakeLabelled(tile->buildingType);
}

}  // namespace velmora
