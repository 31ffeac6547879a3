/*
 * Holds the parts the quest classes and their callers share: building quest texts, turning goods
 * into cost lines or a container, reading a saved quest and handing in a finished one. The text
 * and goods helpers keep no state and work only from their arguments and the translation and
 * resource tables. Loading picks a class from the saved type number and lets that object read its
 * own block. Handing in runs the quest's own completion first, then pays the rewards, and drops
 * the quest from the session last.
 */
#include "world/quests/QuestGenerator.h"

#include <algorithm>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/quests/FetchQuest.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/quests/TravelQuest.h"

namespace velmora {

std::string QuestGenerator::FormatText(std::string text, std::initializer_list<std::string_view> args) {
    // One pass over the text, so a filled-in name that itself reads "{1}" stays as it is.
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i + 1);
            // Accepts one or two characters between the braces: "{7}" gives a distance of 2 and
            // "{12}" gives 3. This rules out "{}" and keeps the number small enough that the
            // conversion below cannot overflow.
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const std::string_view digits(text.data() + i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    const size_t index = std::stoul(std::string(digits));
                    // An index without an argument falls through, so with three arguments "{3}"
                    // stays in the text as written.
                    if (index < values.size()) {
                        out += values[index];
                        // Stops on the closing brace; the loop's own increment then steps past it.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string QuestGenerator::IslandName(const GameMap* map, int32_t islandId) {
    return map ? map->GetIslandName(islandId) : "";
}

std::string QuestGenerator::GoodsText(const ResourceContainer& items) {
    std::string text;
    for (const auto& slot : items.getRawItems()) {
        // Slots may be null or hold nothing, so both are skipped before the key is read.
        if (!slot || slot->amount <= 0) continue;
        text += "\n<sprite name=\"" + slot->key + "\">x " + std::to_string(slot->amount);
    }
    return text;
}

std::string QuestGenerator::DeliveryText(const GameMap* map, const ResourceContainer& items, int32_t islandId,
                                         int32_t tileId) {
    // Stays empty when the map, the island or the tile is missing, and the text is then filled
    // with a blank building name.
    std::string building;
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (island && tileId >= 0 && tileId < static_cast<int32_t>(island->tiles.size()))
        building = TranslationHandler::Translate(island->tiles[static_cast<size_t>(tileId)]->buildingType);
    return FormatText(TranslationHandler::Translate("resource_delivery_quest_text"),
                      {GoodsText(items), IslandName(map, islandId), building});
}

std::vector<ResourceCostHint::ResourceCostRecord> QuestGenerator::PrepRequirements(const ResourceContainer& items) {
    std::vector<ResourceCostHint::ResourceCostRecord> costs;
    for (const auto& slot : items.getRawItems()) {
        if (!slot || slot->amount <= 0) continue;
        // Stacks are merged by key, so stacks of 30 and 20 of one good become a single line of 50,
        // where GoodsText would print two.
        auto line = std::find_if(costs.begin(), costs.end(), [&](const auto& c) { return c.id == slot->key; });
        if (line != costs.end())
            line->AddAmount(slot->amount);
        else
            costs.emplace_back(slot->amount, ResourceCostHint::ResourceCostRecord::resType::item, slot->key);
    }
    return costs;
}

ResourceContainer QuestGenerator::MakeRequiredItems(const std::vector<ResourceContainer::StoredItem>& items,
                                                    int32_t slots) {
    ResourceContainer container(slots);
    for (const auto& item : items) {
        if (item.amount <= 0) continue;
        // Without a loaded catalogue the limit reads 0, which would leave the quest asking for nothing.
        int32_t limit = ResourceLoader::GetMaxStackSize(item.key);
        if (limit <= 0) limit = ResourceLoader::UNKNOWN_STACK_SIZE;
        container.Add(item.key, item.amount, limit);
    }
    return container;
}

GameMap* QuestGenerator::ActiveMap() { return ActiveSession::Map(); }

QuestGenerator::QuestPtr QuestGenerator::ReadQuest(int32_t questType, engine::BinaryReader& reader, int32_t version) {
    QuestPtr quest;
    switch (static_cast<QUEST_TYPE>(questType)) {
        case QUEST_TYPE::TRAVEL:
            quest = std::make_unique<TravelQuest>();
            break;
        case QUEST_TYPE::FETCH:
            quest = std::make_unique<FetchQuest>();
            break;
        case QUEST_TYPE::MULTILAYER:
            quest = std::make_unique<MultiLayerQuest>();
            break;
        default:
            // Nothing has been read at this point, so the reader still stands at the start of the
            // quest's block.
            return nullptr;
    }
    // If Load throws, the half-read quest is freed with its pointer and the error passes on to the
    // caller.
    quest->Load(reader, version);
    return quest;
}

FactionRelationship::Faction::ReputationIncreaseResult QuestGenerator::HandIn(GameSession& session, Quest& quest) {
    quest.Complete(session);
    session.resources.ChangeResourceBy(ResourceHolder::GOLD, quest.goldReward);
    session.resources.ChangeResourceBy(ResourceHolder::GUILD_TICKET, quest.ticketReward);
    session.captain.captainExp.GainExp(quest.expReward);

    FactionRelationship::Faction::ReputationIncreaseResult reputation;
    // Without a world map, origin tile or faction key the reputation step is skipped, but the
    // gold, tickets and experience above are still paid.
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    IslandMapStruct* origin = map ? map->GetIslandWithId(quest.originIslandId) : nullptr;
    IslandTileStruct* record = origin ? origin->GetTile(quest.originIslandTile) : nullptr;
    const std::string factionKey = record ? record->getFactionKey() : "";
    if (!factionKey.empty()) {
        // The map cannot be null here, because a non-empty key only comes from a tile found
        // through it.
        if (FactionRelationship::Faction* faction = map->factions.GetFaction(factionKey))
            reputation = faction->IncreaseReputation(quest.expReward);
        else
            engine::Log::Warning("QuestGenerator.HandIn - Faction not found: " + factionKey);
    }
    // Must stay last: removal can destroy the quest, so its rewards and origin are read before
    // this and the result is returned from a local copy.
    session.RemoveQuest(&quest);
    return reputation;
}

}  // namespace velmora
