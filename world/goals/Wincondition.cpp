/*
 * Holds the behaviour shared by the goals: progress against a target, the victory message, the
 * saved form and the texts shown to the player. Progress enters through one setter, which posts
 * the victory on the bus but leaves the goal open until someone else marks it triggered. Saving
 * writes a type number that selects the class on loading, followed by the goal's own block.
 * Lookups by type see through a campaign to its sub-goals, so callers need not know whether the
 * game has one goal or several.
 */
#include "world/goals/Wincondition.h"

#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"

namespace velmora {

Wincondition::Wincondition(ConditionType type, int32_t target, bool isRevealed)
    : conditionType(type), targetProgress(target), revealed(isRevealed) {}

// A template fills only the type and the length choices; progress, target and both flags keep
// their defaults from the class.
Wincondition::Wincondition(ConditionType type, std::vector<LengthChoice> choices)
    : conditionType(type), conditionTypes(std::move(choices)) {}

std::string Wincondition::getProgress(GameSession&) {
    if (conditionType == NONE) return TranslationHandler::Translate("infinite_mode");
    return std::to_string(progress) + "/" + std::to_string(targetProgress);
}

std::string Wincondition::getModeDescription(GameSession& session) { return getProgress(session); }

// The field order is the save format and must match Load. The type written here is the second copy
// when the call comes through SaveWithType: a gold goal begins with 1, 1, then progress and
// target.
void Wincondition::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(conditionType);
    writer.WriteInt32(progress);
    writer.WriteInt32(targetProgress);
    writer.WriteBool(triggered);
    writer.WriteBool(revealed);
}

void Wincondition::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const int32_t storedType = reader.ReadInt32();
    // The class was chosen by the number before the block; it decides how the goal behaves.
    if (storedType != conditionType) {
        // A mismatch is only logged. The object keeps its own type, and reading goes on because
        // the fields have the same layout for either type.
        engine::Log::Warning("Wincondition.Load - stored type " + std::to_string(storedType) + " read as " +
                             TypeName(conditionType));
    }
    progress = reader.ReadInt32();
    targetProgress = reader.ReadInt32();
    // The flags must be read only when the save holds them, or each later field would shift.
    // Version 4 has neither flag, version 5 has triggered alone, and version 15 has both. Older
    // goals count as revealed, so they do not become hidden after loading.
    triggered = loadedSaveVer >= VERSION_TRIGGERED ? reader.ReadBool() : false;
    revealed = loadedSaveVer >= VERSION_REVEALED ? reader.ReadBool() : true;
}

int32_t Wincondition::GetTargetIslandId(const WinconditionMap*) const { return -1; }

// The call to GetTargetIslandId is virtual, so a goal that overrides only that method also gets a
// matching answer here. A hidden goal still matches its island unless the caller asks for revealed
// goals only.
bool Wincondition::IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const {
    if (islandId != GetTargetIslandId(map)) return false;
    return trueIfRevealed ? revealed : true;
}

// The session overloads only look up the map and pass it on; a session without a fitting map
// passes nullptr, which implementations of the map overloads have to accept.
int32_t Wincondition::GetTargetIslandId(GameSession& session) const {
    return GetTargetIslandId(WinconditionMap::Of(session));
}

bool Wincondition::IsGoalIsland(GameSession& session, int32_t islandId, bool trueIfRevealed) const {
    return IsGoalIsland(WinconditionMap::Of(session), islandId, trueIfRevealed);
}

// With target 5, a value of 4 is stored and returns false, while 5 or 7 is stored as given and
// posts the victory. Progress is not capped, and it may drop again as long as the goal is not
// triggered.
bool Wincondition::SetProgress(int32_t value) {
    if (triggered) return false;
    progress = value;
    // The sandbox goal has no target to reach, whatever its stored target says.
    if (conditionType == NONE || value < targetProgress) return false;
    ObserverEngine::ObserverMessage message(GAME_VICTORY_MESSAGE);
    // The payload names the type of this goal, so when a sub-goal of a campaign finishes,
    // listeners receive the sub-goal's type and not the campaign's.
    message.Set(VICTORY_MSG_OBJ_TYPE_KEY, static_cast<int32_t>(conditionType));
    // Without a bus nothing is posted, yet the result is still true, as it reports that the target
    // was reached and not that anyone heard of it.
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(GAME_STATE_CHANNEL, message);
    return true;
}

bool Wincondition::AddToProgress(int32_t amount) { return SetProgress(progress + amount); }

// Progress can pass the target, so the difference is held at 0: progress 7 of 5 leaves 0, progress
// 3 of 5 leaves 2.
int32_t Wincondition::getRemainingProgress() const {
    return progress >= targetProgress ? 0 : targetProgress - progress;
}

std::string Wincondition::GetName() const {
    switch (conditionType) {
        case NONE: return TranslationHandler::Translate("objective_none");
        case GET_RICH: return TranslationHandler::Translate("objective_gold_name");
        case PLANT_PLANTS: return TranslationHandler::Translate("objective_botanical_name");
        case FEED_THE_MONSTER: return TranslationHandler::Translate("objective_fish_name");
        case BUILD_A_LIGHTHOUSE: return TranslationHandler::Translate("objective_lighthouse_name");
        case SUPPLY_INNS: return TranslationHandler::Translate("objective_inns_name");
        case STORY_CAMPAIGN_MULTIPLE: return TranslationHandler::Translate("objective_campaign_name");
        default: return "-";
    }
}

void Wincondition::SaveWithType(engine::BinaryWriter& writer) const {
    writer.WriteInt32(conditionType);
    Save(writer);
}

// The zero targets and false flags passed to the constructors are starting values; the base Load
// replaces them from the save. A new goal type needs a case here, since its number is otherwise
// refused with an error.
std::unique_ptr<Wincondition> Wincondition::loadWincondition(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const int32_t type = reader.ReadInt32();
    std::unique_ptr<Wincondition> goal;
    switch (type) {
        case NONE: goal = std::make_unique<Wincondition>(NONE, 0, false); break;
        case GET_RICH: goal = std::make_unique<GatherGoldWincondition>(0, false); break;
        case PLANT_PLANTS: goal = std::make_unique<RestoreBotanicalCondition>(false); break;
        case FEED_THE_MONSTER: goal = std::make_unique<FeedTheMonsterCondition>(0, false); break;
        case BUILD_A_LIGHTHOUSE: goal = std::make_unique<BuildLighthouseWincondition>(0, false); break;
        case SUPPLY_INNS: goal = std::make_unique<SupplyInnsCondition>(0, false); break;
        case STORY_CAMPAIGN_MULTIPLE: goal = std::make_unique<MultipleConditions>(0); break;
        default: throw engine::ReadError("Wincondition.loadWincondition - no goal of type " + std::to_string(type));
    }
    // Load is virtual, so the class picked above reads its own block, starting at the second copy
    // of the type.
    goal->Load(reader, loadedSaveVer);
    return goal;
}

std::string Wincondition::TypeName(int32_t type) {
    switch (type) {
        case NONE: return "NONE";
        case GET_RICH: return "GET_RICH";
        case PLANT_PLANTS: return "PLANT_PLANTS";
        case FEED_THE_MONSTER: return "FEED_THE_MONSTER";
        case BUILD_A_LIGHTHOUSE: return "BUILD_A_LIGHTHOUSE";
        case OWN_6_ISLANDS: return "OWN_6_ISLANDS";
        case REVEAL_WHOLE_MAP: return "REVEAL_WHOLE_MAP";
        case SUPPLY_INNS: return "SUPPLY_INNS";
        case STORY_CAMPAIGN_MULTIPLE: return "STORY_CAMPAIGN_MULTIPLE";
        default: return std::to_string(type);
    }
}

// The goal itself is compared first, so asking for the campaign type returns the campaign. Only
// its direct sub-goals are searched. The result is a borrowed pointer, valid while the goal that
// owns it lives.
Wincondition* Wincondition::FindCondition(Wincondition* goal, int32_t type) {
    if (!goal) return nullptr;
    if (goal->conditionType == type) return goal;
    if (auto* campaign = dynamic_cast<MultipleConditions*>(goal)) {
        for (const auto& sub : campaign->allConditions)
            if (sub && sub->conditionType == type) return sub.get();
    }
    return nullptr;
}

// The campaign itself is left out of its own list. The pointers are borrowed from it and keep the
// order of its sub-goals.
std::vector<Wincondition*> Wincondition::ListOf(Wincondition* goal) {
    std::vector<Wincondition*> list;
    if (!goal) return list;
    if (auto* campaign = dynamic_cast<MultipleConditions*>(goal)) {
        for (const auto& sub : campaign->allConditions) list.push_back(sub.get());
        return list;
    }
    list.push_back(goal);
    return list;
}

// Given "{0} of {1}" with 2 and 5, the result is "2 of 5". A placeholder may occur several times,
// and a value without one in the text is dropped.
std::string Wincondition::Format(std::string text, std::initializer_list<std::string> values) {
    int32_t index = 0;
    for (const std::string& value : values) {
        const std::string place = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted value; starting again at the same place would
        // loop forever on a value that contains its own placeholder.
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
            text.replace(at, place.size(), value);
    }
    return text;
}

// The island is returned as a copy because the list it comes from ends with this call.
std::optional<WinconditionMap::GoalIsland> Wincondition::FirstIslandWith(const WinconditionMap* map,
                                                                          const std::string& buildingKey) {
    if (!map) return std::nullopt;
    auto islands = map->GetGoalIslandsWithBuilding(buildingKey);
    if (islands.empty()) return std::nullopt;
    return islands.front();
}

// The order of the checks matters: a missing building wins even over a triggered goal. The map
// needs no check of its own further down, as an island can only be found when there is a map.
std::string Wincondition::IslandGoalProgress(
    GameSession& session, const std::string& buildingKey, const std::string& doneKey, const std::string& unvisitedKey,
    const std::function<std::string(const WinconditionMap::GoalIsland&)>& visitedText) const {
    const WinconditionMap* map = WinconditionMap::Of(session);
    const auto island = FirstIslandWith(map, buildingKey);
    if (!island) return NOT_FOUND_TEXT;
    if (triggered) return TranslationHandler::Translate(doneKey);
    if (island->visited) return visitedText(*island);
    return Format(TranslationHandler::Translate(unvisitedKey), {map->GetDirectionFromCapital(island->islandId)});
}

}  // namespace velmora
