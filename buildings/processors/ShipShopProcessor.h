#pragma once
// The ship shop: buy a ship from the shop's stock, and the shipwrights' delivery order, which
// grows with the player's standing among them until they need nothing more.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "buildings/QuestOfferSlot.h"

namespace velmora {

class GameSession;

class ShipShopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit ShipShopProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // The shipwrights' order for a shop: wood at the first rank, lumber at the second, nothing
    // once both ranks are reached or when the map has no shipwrights.
    static QuestGenerator::QuestPtr GenerateOrder(IslandTileStruct& record, GameSession& session);

    // Shared by every ship shop for the whole run.
    static QuestOfferSlot& Offer();
};

}  // namespace velmora
