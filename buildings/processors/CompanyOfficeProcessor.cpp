#include "buildings/processors/CompanyOfficeProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/processors/EverydayRows.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_caravan_office"},
                                                          BuildingProcessorFactory::Make<CompanyOfficeProcessor>};

}  // namespace

BuildingProcessor::BuildingOptionList CompanyOfficeProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    const auto* office = dynamic_cast<const ShippingOfficeTileStruct*>(tile);
    if (!office || office->GetFreeShipSlots() == office->GetMaxShips()) {
        list.options.push_back(EverydayRows::Label(EverydayRows::Text("no_ships_assigned")));
        list.options.push_back(EverydayRows::Label(EverydayRows::Text("buy_ships_at_shipwright")));
    } else {
        list.options.push_back(EverydayRows::Button(EverydayRows::Icon::STORE, EverydayRows::Text("navigate_caravans"),
                                                     [this] { StartNavigation(); }));
    }
    return list;
}

// The fleet list opens over the panel, which stays open beneath it.
void CompanyOfficeProcessor::StartNavigation() {
    auto* office = dynamic_cast<ShippingOfficeTileStruct*>(tile);
    IslandSceneActions* scene = IslandSceneActions::Active();
    if (office && scene) scene->OpenCaravanList(*office);
}

}  // namespace velmora
