/*
 * Supplies the texts of a letter-delivery quest by translating a template and filling in the
 * target island's name. The island is looked up on the active map at each call, so the texts
 * follow the current map and language instead of being stored.
 */
#include "world/quests/TravelQuest.h"

#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"

namespace velmora {

QuestGenerator::TravelQuest::TravelQuest(int32_t islandId, int32_t islandTileId, int32_t targetIsland,
                                         int32_t targetTile, int32_t gold, int32_t exp, int32_t tickets)
    : Quest(islandId, islandTileId, targetIsland, targetTile, gold, exp, tickets, QUEST_TYPE::TRAVEL) {
    engine::Log::Info("Created travel quest on island:" + std::to_string(targetIsland) + " targeting" +
                      std::to_string(targetTile));
}

std::string QuestGenerator::TravelQuest::GetDescription() const {
    return FormatText(TranslationHandler::Translate("letter_delivery_quest_text"),
                      {IslandName(ActiveMap(), targetIslandId)});
}

std::string QuestGenerator::TravelQuest::GetName() const {
    return FormatText(TranslationHandler::Translate("letter_delivery_quest_name"),
                      {IslandName(ActiveMap(), targetIslandId)});
}

// Adds no fields to the base quest's block; reading anything more here would run into the data
// behind it.
void QuestGenerator::TravelQuest::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    Quest::Load(reader, loadedSaveVer);
}

}  // namespace velmora
