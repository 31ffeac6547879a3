/*
 * Lets the crew open a sales stall through the island scene as long as none is running. Whether
 * one runs is read from a scene flag and not kept here. StallRunning is asked twice, for the menu
 * row and again in StartTrade's callback, since the answer can change between the two.
 */
#include "buildings/processors/MarketProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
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
    // A stall already running keeps the crew busy.
    if (!StallRunning())
        list.options.push_back(EverydayRows::Button(EverydayRows::Icon::TRADE, EverydayRows::Text("start_selling_items"),
                                                     [this] { StartTrade(); }));
    return list;
}

// No active scene counts as no stall, so the row can still show; StartTrade then finds no scene
// and opens nothing.
bool MarketProcessor::StallRunning() {
    const IslandSceneActions* scene = IslandSceneActions::Active();
    return scene && scene->HasSceneFlag(TRADE_FLAG);
}

// The stall opens from the island scene once the panel is gone, unless one was started meanwhile.
void MarketProcessor::StartTrade() {
    // Taken by value now, so the callback needs neither the processor nor the record; -1 stands
    // for no tile.
    const int32_t tileId = tile ? tile->tileId : -1;
    EverydayRows::CloseThen([tileId] {
        if (StallRunning()) return;
        if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->OpenTrade(tileId, 0);
    });
}

engine::GameObject* MarketProcessor::getDescriptor() {
    // The card is filled from market data, so a record of another class gets none.
    const auto* record = dynamic_cast<const MarketTileStruct*>(tile);
    if (!record) return nullptr;
    return cardTemplate.Fill<MarketInfoDisplay>([&](MarketInfoDisplay& card) { card.Init(*record); });
}

}  // namespace velmora
