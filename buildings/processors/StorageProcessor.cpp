/*
 * Offers one row that opens the exchange with the storage's inventory, and an info card filled
 * from the same inventory. Both paths cast the tile to StorageTileStruct and do nothing for a
 * record of another type.
 */
#include "buildings/processors/StorageProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "buildings/processors/StorySceneActions.h"
#include "world/records/StorageTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_storage"},
                                                          BuildingProcessorFactory::Make<StorageProcessor>};

}  // namespace

InfoCardTemplate StorageProcessor::cardTemplate{InfoCardLayouts::STORAGE};

StorageProcessor::StorageProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList StorageProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    list.options.push_back(EverydayRows::Button(EverydayRows::Icon::TRADE, EverydayRows::Text("start_item_exchange"),
                                                 [this] { StartExchange(); }));
    return list;
}

// The cast is done before the panel closes, so the callback holds the record and not the
// processor. With a wrong record or no active scene the panel still closes and no exchange opens.
void StorageProcessor::StartExchange() {
    auto* storage = dynamic_cast<StorageTileStruct*>(tile);
    EverydayRows::CloseThen([storage] {
        StorySceneActions* scene = StorySceneActions::Active();
        // Passes the record's own inventory by reference, so goods moved in the exchange change
        // the record directly.
        if (storage && scene) scene->OpenStorage(storage->inventory, 0);
    });
}

engine::GameObject* StorageProcessor::getDescriptor() {
    const auto* record = dynamic_cast<const StorageTileStruct*>(tile);
    if (!record) return nullptr;
    return cardTemplate.Fill<StorageInfoDisplay>(
        [&](StorageInfoDisplay& card) { card.Init(record->inventory, FormatTitle(*record)); });
}

}  // namespace velmora
