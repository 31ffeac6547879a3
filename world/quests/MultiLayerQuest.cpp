/*
 * Leads the player through an ordered list of steps, with an index marking the one in progress.
 * The index runs from 0 to the number of steps, and reaching that number means only the return to
 * the quest's own target is left. Texts, targets and hints ask the current step first and mostly
 * fall back to the quest's values or an empty text. Completing a step can set off listeners that
 * advance or even destroy the quest, so the code checks that it still exists before touching it
 * again.
 */
#include "world/quests/MultiLayerQuest.h"

#include <algorithm>
#include <memory>

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {
// The smallest step block: type, empty name, two ids, two empty strings.
constexpr int32_t MIN_STEP_BYTES = 4 + 1 + 4 + 4 + 1 + 1;
}  // namespace

QuestGenerator::MultiLayerQuest::MultiLayerQuest(std::string questName, int32_t islandId, int32_t islandTileId,
                                                 int32_t targetIsland, int32_t targetTile, int32_t gold,
                                                 int32_t exp, int32_t tickets, STEP_TYPE questAnim,
                                                 StepList questSteps, std::string special)
    : Quest(islandId, islandTileId, targetIsland, targetTile, gold, exp, tickets, QUEST_TYPE::MULTILAYER),
      questStartAnimationType(questAnim),
      name(std::move(questName)),
      steps(std::move(questSteps)),
      specialIndex(std::move(special)) {}

// Having no current step is a normal state, reached when the index equals the step count or the
// list is empty, so callers must handle nullptr. The quest keeps ownership of the step.
QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP* QuestGenerator::MultiLayerQuest::GetCurrentStep() const {
    if (currentStep < 0 || currentStep >= StepCount()) return nullptr;
    return steps[static_cast<size_t>(currentStep)].get();
}

std::string QuestGenerator::MultiLayerQuest::GetCharName() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? step->charName : "";
}

std::string QuestGenerator::MultiLayerQuest::GetCharLine() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? step->charLine : "";
}

// Once the steps are used up, the name tells the player to return to the quest's target island.
std::string QuestGenerator::MultiLayerQuest::GetCurrentStepName() const {
    if (const INTERMEDIATE_STEP* step = GetCurrentStep()) return step->GetName();
    return FormatText(TranslationHandler::Translate("multilayer_quest_return_to"),
                      {IslandName(ActiveMap(), targetIslandId)});
}

// A delivery hint uses the step's longer description, while other steps show just their name.
// After the last step the hint is empty, although GetCurrentStepName still has a text.
std::string QuestGenerator::MultiLayerQuest::GetMapHintDescription() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    if (!step) return "";
    if (step->stepType == STEP_TYPE::RESOURCE_DELIVERY) return step->GetDescription(ActiveMap());
    return GetCurrentStepName();
}

std::string QuestGenerator::MultiLayerQuest::GetDescription() const {
    const GameMap* map = ActiveMap();
    std::string text;
    for (int32_t i = 0; i < StepCount(); ++i) {
        std::string line = std::to_string(i + 1) + ") " + steps[static_cast<size_t>(i)]->GetDescription(map);
        // Finished steps stay in the list, struck through.
        if (i < currentStep) line = "<s>" + line + "</s>";
        text += line + "\n";
    }
    return text;
}

// The stored name is a translation key. The island is looked up only if the translated text has a
// place for it.
std::string QuestGenerator::MultiLayerQuest::GetName() const {
    std::string text = TranslationHandler::Translate(name);
    if (text.find("{0}") == std::string::npos) return text;
    return FormatText(std::move(text), {IslandName(ActiveMap(), targetIslandId)});
}

int32_t QuestGenerator::MultiLayerQuest::GetTargetTileId() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? step->targetTile : targetTileId;
}

int32_t QuestGenerator::MultiLayerQuest::GetTargetIslandId() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? step->targetIsland : targetIslandId;
}

// After the last step no id matches here, even though the target getters then return the quest's
// own island and tile.
bool QuestGenerator::MultiLayerQuest::IsQuestTarget(int32_t id) const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step && step->IsTarget(id);
}

// With three steps, a completable step at index 0 or 1 reports the current step only, and at index
// 2 the whole quest. Index 3, with no step left, is always fully completable.
QuestGenerator::Quest::COMPLETION_STATUS QuestGenerator::MultiLayerQuest::CanComplete(GameSession& session) const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    if (!step) return COMPLETION_STATUS::COMPLETE_FULLY;
    if (!step->canComplete(session)) return COMPLETION_STATUS::NONE;
    // Only the last step's completion finishes the quest.
    return currentStep == StepCount() - 1 ? COMPLETION_STATUS::COMPLETE_FULLY
                                          : COMPLETION_STATUS::COMPLETE_CURRENT_STEP;
}

void QuestGenerator::MultiLayerQuest::CompleteStepWith(GameSession* session) {
    INTERMEDIATE_STEP* step = GetCurrentStep();
    if (!step) return;
    // The step announces itself while it is still the current one, so listeners of its news see
    // the step that has just been done.
    const int32_t finished = currentStep;
    // The weak pointer is a local copy, so it can still be asked after a listener has destroyed
    // this quest, when reading any member would be invalid.
    const std::weak_ptr<const bool> alive = lifetime_;
    step->Complete(session);
    if (alive.expired()) return;
    // A listener may already have moved the quest on; never step back or skip a step for it.
    currentStep = std::max(currentStep, finished + 1);
}

// Finishes the step in progress, if there is one, before the quest itself. This runs one step at
// most, so earlier steps should already be done. The second lifetime check is needed because
// CompleteStepWith returns normally even when the quest is gone.
void QuestGenerator::MultiLayerQuest::Complete(GameSession& session) {
    const std::weak_ptr<const bool> alive = lifetime_;
    if (GetCurrentStep()) CompleteStepWith(&session);
    if (alive.expired()) return;
    Quest::Complete(session);
}

// The index comes before the count, and the special index follows the steps; Load depends on this
// order.
void QuestGenerator::MultiLayerQuest::Save(engine::BinaryWriter& writer) const {
    Quest::Save(writer);
    writer.WriteString(name);
    writer.WriteInt32(currentStep);
    writer.WriteInt32(StepCount());
    for (const auto& step : steps) step->Save(writer);
    writer.WriteString(specialIndex);
}

void QuestGenerator::MultiLayerQuest::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    Quest::Load(reader, loadedSaveVer);
    name = reader.ReadString();
    currentStep = reader.ReadInt32();
    // An index equal to the count is accepted, as it means all steps are done: 3 of 3 loads, 4 of
    // 3 throws before any step is read.
    const int32_t count = reader.ReadCount(MIN_STEP_BYTES);
    // A step index outside 0..count would point past the steps.
    if (currentStep < 0 || currentStep > count)
        throw engine::ReadError("MultiLayerQuest.Load - Current step " + std::to_string(currentStep) + " of " +
                                std::to_string(count) + " steps");
    steps.clear();
    for (int32_t i = 0; i < count; ++i) steps.push_back(INTERMEDIATE_STEP::Read(reader, loadedSaveVer));
    // Saves older than this field end after the steps, so reading it there would consume bytes
    // that belong to whatever comes next.
    specialIndex = loadedSaveVer >= VERSION_SPECIAL_INDEX ? reader.ReadString() : "";
}

int32_t QuestGenerator::MultiLayerQuest::GetCurrentStepType() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? static_cast<int32_t>(step->stepType) : NO_STEP;
}

// For these two step types charLine holds a building key instead of spoken text; for other types
// the key is reported as empty so that a character's line is not taken for one.
std::string QuestGenerator::MultiLayerQuest::GetCurrentStepBuildingKey() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    if (!step) return "";
    if (step->stepType != STEP_TYPE::BUY_ISLAND && step->stepType != STEP_TYPE::BUILD_BUILDING) return "";
    return step->charLine;
}

std::string QuestGenerator::MultiLayerQuest::GetCurrentStepDescription() const {
    const INTERMEDIATE_STEP* step = GetCurrentStep();
    return step ? step->GetDescription(ActiveMap()) : "";
}

// Counts a mailbox only while the current step is a mailbox step. With 3 needed, the first two
// calls return false and the third true. The step is not completed here; the caller has to act on
// the result.
bool QuestGenerator::MultiLayerQuest::AddBuiltMailbox() {
    auto* step = dynamic_cast<INTERMEDIATE_STEP_MAILXBOX_BUILDING*>(GetCurrentStep());
    if (!step) return false;
    ++step->mailboxesBuilt;
    return step->mailboxesBuilt >= step->mailboxesNeeded;
}

// Finishes only the step and never the quest, even when it was the last one; the index then equals
// the step count.
void QuestGenerator::MultiLayerQuest::CompleteCurrentStep() { CompleteStepWith(ActiveSession::Get()); }

}  // namespace velmora
