/*
 * Builds the ship shop's menu: a store row, plus at most one row about the shipwrights' delivery
 * order. The order comes from GenerateOrder through a slot shared by all shops, and accepting it
 * goes back through the same slot. An abandoned shop shows a single notice instead. Store and
 * order clicks close the panel first and then act on whatever scene is active.
 */
#include "buildings/processors/ShipShopProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/records/ShipVendorTileStruct.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{IslandTileStruct::SHIP_SHOP_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<ShipShopProcessor>};
using Icon = ProcessorRows::Icon;
}  // namespace

InfoCardTemplate ShipShopProcessor::cardTemplate{InfoCardLayouts::SHIP_SHOP};

ShipShopProcessor::ShipShopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// A function-local static, so the reference held by the offer window's accept callback stays valid
// after the processor that opened it is gone.
QuestOfferSlot& ShipShopProcessor::Offer() {
    static QuestOfferSlot slot;
    return slot;
}

QuestGenerator::QuestPtr ShipShopProcessor::GenerateOrder(IslandTileStruct& record, GameSession& session) {
    // The cast gives null for a missing map or one that is not a GameMap; this and an unknown
    // faction both mean no order.
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    const FactionRelationship::Faction* shipwrights = map ? map->factions.GetFaction(record.getFactionKey()) : nullptr;
    if (!shipwrights) return nullptr;
    std::string good;
    int32_t amount = 0;
    // Level 0 asks for 30 res_wood and level 1 for 50 res_lumber; any other level yields no quest.
    if (shipwrights->relationshipLevel == 0) {
        good = "res_wood";
        amount = 30;
    } else if (shipwrights->relationshipLevel == 1) {
        good = "res_lumber";
        amount = 50;
    } else {
        return nullptr;
    }
    // The same island and tile are passed for both places, so the order starts and ends at this
    // shop.
    return QuestGenerator::GenerateFetchQuest(record.islandId, record.tileId, record.islandId, record.tileId,
                                              QuestGenerator::COMPLEXITY::BASIC, {{good, amount}});
}

BuildingProcessor::BuildingOptionList ShipShopProcessor::getBuildingOptions() {
    // A record of another type casts to null and is treated as a shop in business.
    const auto* shop = dynamic_cast<const ShipVendorTileStruct*>(tile);
    if (shop && shop->abandoned) {
        BuildingOptionList list(TranslationHandler::Translate("abandoned_shipshop"), tile);
        list.options.push_back(ProcessorRows::Text(Icon::CANCEL, "building_abandoned"));
        return list;
    }
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::SHIP_SHOP_IDENTIFICATOR), tile);
    const int32_t tileId = tile->tileId;
    list.options.push_back(ProcessorRows::Button(Icon::STORE, "start_ship_purchase", [tileId] {
        ProcessorRows::CloseThen([tileId] {
            if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->OpenShipStore(tileId);
        });
    }));

    GameSession* session = ActiveSession::Get();
    // Without a session the store row is still shown; only the order part needs one.
    if (!session) return list;
    QuestGenerator::Quest* order = Offer().Offer(*tile, *session, GenerateOrder);
    const bool startedHere = ProcessorRows::QuestStartedHere(*session, *tile);
    // A quest already started here takes precedence, even if the slot holds an order. Otherwise an
    // order that finds no free quest slot shows the same notice, and with neither a quest nor an
    // order no row is added.
    if (startedHere || (order && !session->CanAddQuest())) {
        list.options.push_back(ProcessorRows::Text(Icon::TRADE, "complete_quest_first"));
    } else if (order) {
        // The click captures nothing and reads the slot again after the panel closes; if the slot
        // has been emptied by then, no window opens.
        list.options.push_back(ProcessorRows::Button(Icon::TRADE, "resource_delivery_order", [] {
            ProcessorRows::CloseThen([] { ProcessorRows::OfferFromSlot(Offer()); });
        }));
    }
    return list;
}

engine::GameObject* ShipShopProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(tile->IsAbandoned() ? "abandoned_shipshop" : tile->buildingType);
}

}  // namespace velmora
