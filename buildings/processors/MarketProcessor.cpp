#include "buildings/processors/MarketProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/MarketInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/TranslationHandler.h"
#include "world/records/MarketTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_market"},
                                                          BuildingProcessorFactory::Make<MarketProcessor>};

}  // namespace

InfoCardTemplate MarketProcessor::cardTemplate{InfoCardLayouts::MARKET};

MarketProcessor::MarketProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList MarketProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("market_welcome_header"), tile);
    list.options.push_back(EverydayRows::Button(EverydayRows::Icon::TRADE, EverydayRows::Text("start_selling_items"),
                                                 [this] { StartTrade(); }));
    return list;
}

// The stall opens from the island scene once the panel is gone.
void MarketProcessor::StartTrade() { EverydayRows::CloseThen(nullptr); }

engine::GameObject* MarketProcessor::getDescriptor() {
    const auto* record = dynamic_cast<const MarketTileStruct*>(tile);
    if (!record) return nullptr;
    return cardTemplate.Fill<MarketInfoDisplay>([&](MarketInfoDisplay& card) { card.Init(*record); });
}

}  // namespace velmora
