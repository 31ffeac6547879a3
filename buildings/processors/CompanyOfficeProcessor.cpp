#include "buildings/processors/CompanyOfficeProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/ProcessorRows.h"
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
        list.options.push_back(ProcessorRows::Label(ProcessorRows::Text("no_ships_assigned")));
        list.options.push_back(ProcessorRows::Label(ProcessorRows::Text("buy_ships_at_shipwright")));
    } else {
        list.options.push_back(ProcessorRows::Button(ProcessorRows::Icon::STORE, ProcessorRows::Text("navigate_caravans"),
                                                     [this] { StartNavigation(); }));
    }
    return list;
}

// The fleet list opens over the panel, which stays open beneath it.
void CompanyOfficeProcessor::StartNavigation() {}

}  // namespace velmora
