#include "buildings/processors/StorageProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/EverydayRows.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_storage"},
                                                          BuildingProcessorFactory::Make<StorageProcessor>};

}  // namespace

BuildingProcessor::BuildingOptionList StorageProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    list.options.push_back(EverydayRows::Button(EverydayRows::Icon::TRADE, EverydayRows::Text("start_item_exchange"),
                                                 [this] { StartExchange(); }));
    return list;
}

// The storage exchange opens from the island scene once the panel is gone.
void StorageProcessor::StartExchange() { EverydayRows::CloseThen(nullptr); }

}  // namespace velmora
