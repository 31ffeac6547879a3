#include "buildings/processors/MarketProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/EverydayRows.h"
#include "core/TranslationHandler.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_market"},
                                                          BuildingProcessorFactory::Make<MarketProcessor>};

}  // namespace

BuildingProcessor::BuildingOptionList MarketProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("market_welcome_header"), tile);
    list.options.push_back(EverydayRows::Button(EverydayRows::Icon::TRADE, EverydayRows::Text("start_selling_items"),
                                                 [this] { StartTrade(); }));
    return list;
}

// The stall opens from the island scene once the panel is gone.
void MarketProcessor::StartTrade() { EverydayRows::CloseThen(nullptr); }

}  // namespace velmora
