/*
 * Runs a campaign as one goal that owns a list of sub-goals and an index to the selected one.
 * Progress text, target island and island checks are passed to the selected sub-goal, with a
 * fallback when there is none. SelectNextCondition moves the index using the triggered and
 * revealed marks, which are set elsewhere. Save and Load carry the base fields, the index and then
 * the sub-goals, in that order.
 */
#include "world/goals/MultipleConditions.h"

#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"

namespace velmora {

MultipleConditions::MultipleConditions() : Wincondition(STORY_CAMPAIGN_MULTIPLE, {{LONG, 4}}) {}

// The duration becomes the campaign's own target, separate from the number of sub-goals in the
// list.
MultipleConditions::MultipleConditions(int32_t duration) : Wincondition(STORY_CAMPAIGN_MULTIPLE, duration, true) {
    // The story opens with the gold goal; the others are revealed as the story reaches them.
    allConditions.push_back(std::make_unique<BuildLighthouseWincondition>(5, false));
    allConditions.push_back(std::make_unique<SupplyInnsCondition>(4, false));
    allConditions.push_back(std::make_unique<FeedTheMonsterCondition>(800, false));
    allConditions.push_back(std::make_unique<GatherGoldWincondition>(15000, true));
    allConditions.push_back(std::make_unique<RestoreBotanicalCondition>(false));
    // Five entries minus two gives index 3, the gold goal. Adding or reordering entries must keep
    // the revealed opening goal second to last, or this must change too.
    currentlySelectedConditionIndex = static_cast<int32_t>(allConditions.size()) - 2;
}

Wincondition* MultipleConditions::SelectedCondition() const {
    // The index can come straight from a save, so it is checked at each use and callers must
    // handle null.
    if (currentlySelectedConditionIndex < 0 ||
        currentlySelectedConditionIndex >= static_cast<int32_t>(allConditions.size()))
        return nullptr;
    return allConditions[static_cast<size_t>(currentlySelectedConditionIndex)].get();
}

bool MultipleConditions::SelectNextCondition() {
    // List order decides, not the order of revealing, and the scan restarts at the front each
    // time. If only the gold goal is revealed and it is done, the result is false and the index
    // stays at 3.
    for (size_t i = 0; i < allConditions.size(); ++i) {
        const Wincondition* sub = allConditions[i].get();
        if (sub && !sub->triggered && sub->revealed) {
            currentlySelectedConditionIndex = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

int32_t MultipleConditions::TriggeredCount() const {
    int32_t count = 0;
    // The conditional applies to the whole test, so an empty entry counts as not done.
    for (const auto& sub : allConditions) count += sub && sub->triggered ? 1 : 0;
    return count;
}

std::string MultipleConditions::getProgress(GameSession& session) {
    Wincondition* selected = SelectedCondition();
    return selected ? selected->getProgress(session) : Wincondition::getProgress(session);
}

std::string MultipleConditions::getModeDescription(GameSession&) {
    // The total is the length of the list, not the campaign's target: two finished sub-goals of
    // five show as "(2/5)".
    return GetName() + " (" + std::to_string(TriggeredCount()) + "/" + std::to_string(allConditions.size()) + ")";
}

int32_t MultipleConditions::GetTargetIslandId(const WinconditionMap* map) const {
    const Wincondition* selected = SelectedCondition();
    // With nothing selected there is no island to point at, which -1 stands for.
    return selected ? selected->GetTargetIslandId(map) : -1;
}

bool MultipleConditions::IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const {
    const Wincondition* selected = SelectedCondition();
    return selected && selected->IsGoalIsland(map, islandId, trueIfRevealed);
}

void MultipleConditions::Save(engine::BinaryWriter& writer) const {
    Wincondition::Save(writer);
    writer.WriteInt32(currentlySelectedConditionIndex);
    writer.WriteInt32(static_cast<int32_t>(allConditions.size()));
    // Each sub-goal is written with its type, which loadWincondition needs to choose the class
    // when reading.
    for (const auto& sub : allConditions) sub->SaveWithType(writer);
}

void MultipleConditions::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    Wincondition::Load(reader, loadedSaveVer);
    // Stored before the list is known, so it is not checked against the count here;
    // SelectedCondition does that.
    currentlySelectedConditionIndex = reader.ReadInt32();
    // A sub-goal is at least its type and three numbers.
    const int32_t count = reader.ReadCount(16);
    // Drops the sub-goals the constructor may have added, so the list holds just those from the
    // file.
    allConditions.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto sub = loadWincondition(reader, loadedSaveVer);
        // The game never nests campaigns; a file that does is damaged, and reading it on would
        // recurse as deep as the file is long.
        if (sub->conditionType == STORY_CAMPAIGN_MULTIPLE)
            throw engine::ReadError("MultipleConditions.Load - a campaign inside a campaign");
        allConditions.push_back(std::move(sub));
    }
}

}  // namespace velmora
