/*
 * Runs a delivery quest in which the player brings a set of goods to a target island. The goods
 * are the saved truth, and the cost list used for checking and paying is derived from them, so
 * both must change together. Completion does not check the goods again, so callers are expected to
 * ask CanComplete first.
 */
#include "world/quests/FetchQuest.h"

#include "core/GameSession.h"
#include "core/TranslationHandler.h"

namespace velmora {

// Members are initialised in their declaration order, so requiredItems is filled before the cost
// list is built from it. Swapping the two declarations would build the costs from an unready
// container.
QuestGenerator::FetchQuest::FetchQuest(int32_t islandId, int32_t islandTileId, int32_t targetIsland,
                                       int32_t targetTile, int32_t gold, int32_t exp, int32_t tickets,
                                       ResourceContainer items)
    : Quest(islandId, islandTileId, targetIsland, targetTile, gold, exp, tickets, QUEST_TYPE::FETCH),
      requiredItems(std::move(items)),
      completionCosts(PrepRequirements(requiredItems)) {}

std::string QuestGenerator::FetchQuest::GetName() const {
    return FormatText(TranslationHandler::Translate("resource_delivery_quest_name"),
                      {IslandName(ActiveMap(), targetIslandId)});
}

std::string QuestGenerator::FetchQuest::GetDescription() const {
    return DeliveryText(ActiveMap(), requiredItems, targetIslandId, targetTileId);
}

// Without a player ship there is no hold to pay from, so the quest cannot be completed. There is
// no partial delivery: the answer is either fully or not at all.
QuestGenerator::Quest::COMPLETION_STATUS QuestGenerator::FetchQuest::CanComplete(GameSession& session) const {
    const ShipData* ship = session.getPlayerShip();
    if (!ship) return COMPLETION_STATUS::NONE;
    return ResourceCostHint::CanAfford(completionCosts, session.resources, ship->mainShipContainer)
               ? COMPLETION_STATUS::COMPLETE_FULLY
               : COMPLETION_STATUS::NONE;
}

// Payment uses the same costs, resources and hold that CanComplete tests. If there is no ship, the
// quest is still completed and nothing is taken.
void QuestGenerator::FetchQuest::Complete(GameSession& session) {
    Quest::Complete(session);
    if (ShipData* ship = session.getPlayerShip())
        ResourceCostHint::Purchase(completionCosts, session.resources, ship->mainShipContainer);
}

void QuestGenerator::FetchQuest::Save(engine::BinaryWriter& writer) const {
    Quest::Save(writer);
    requiredItems.Save(writer);
}

void QuestGenerator::FetchQuest::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    Quest::Load(reader, loadedSaveVer);
    requiredItems = ResourceContainer(reader, loadedSaveVer);
    // The save holds only the goods, so the costs must be rebuilt here; otherwise they would still
    // describe the items from before loading.
    completionCosts = PrepRequirements(requiredItems);
}

}  // namespace velmora
