/*
 * Sells the restoration of the lighthouse one step at a time, reading the step number from the
 * goal instead of storing it here. Goal() finds the goal in the active session and getStepCosts
 * turns its progress into a price; the tooltip, the card and the payment all rest on these two.
 * UpgradeLighthouse takes the payment first and then announces the new progress by message,
 * without writing to the goal itself.
 */
#include "buildings/processors/LighthouseProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<LighthouseProcessor>};

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;
using Cost = ResourceCostHint::ResourceCostRecord;

Cost Goods(int32_t amount, const char* good) { return Cost(amount, Cost::resType::item, good); }

}  // namespace

InfoCardTemplate LighthouseProcessor::cardTemplate{InfoCardLayouts::LIGHTHOUSE};

LighthouseProcessor::LighthouseProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// Gives nullptr without a session, without such a goal, or when the goal found is of another
// class, so callers test the result before use.
BuildLighthouseWincondition* LighthouseProcessor::Goal() {
    GameSession* session = ActiveSession::Get();
    if (!session) return nullptr;
    return dynamic_cast<BuildLighthouseWincondition*>(session->GetMajorGoal(Wincondition::BUILD_A_LIGHTHOUSE));
}

// step is the progress already made, so 0 prices the first step at 15 res_wood and 30 res_sand.
// Steps 0 to 4 have a price; any other number, negative ones included, gives nullopt, which
// callers can tell apart from a list of costs.
std::optional<LighthouseProcessor::CostList> LighthouseProcessor::getStepCosts(int32_t step) {
    switch (step) {
        case 0: return CostList{Goods(15, "res_wood"), Goods(30, "res_sand")};
        case 1: return CostList{Goods(20, "res_stone")};
        case 2: return CostList{Goods(10, "res_brick"), Goods(30, "res_lumber")};
        case 3: return CostList{Goods(25, "res_brick"), Goods(25, "res_glass")};
        case 4: return CostList{Goods(10, "res_dyes"), Goods(20, "res_gear"), Goods(10, "res_gem")};
        default: return std::nullopt;
    }
}

std::optional<LighthouseProcessor::CostList> LighthouseProcessor::CardCosts() {
    const BuildLighthouseWincondition* goal = Goal();
    // A finished goal is caught here, before its progress is used as a step. At progress 3 with
    // work remaining, the card gets 25 res_brick and 25 res_glass.
    if (!goal || goal->getRemainingProgress() < 1) return std::nullopt;
    return getStepCosts(goal->progress);
}

BuildingProcessor::BuildingOptionList LighthouseProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR), tile);
    BuildLighthouseWincondition* goal = Goal();
    GameSession* session = ActiveSession::Get();
    if (!goal || !session) return list;
    list.options.push_back(StoryPanel::Label(Icon::TRADE, goal->getProgress(*session)));
    // The progress label above stays when the goal is finished; just the button goes.
    if (goal->getRemainingProgress() > 0)
        list.options.push_back(StoryPanel::Button(Icon::BUILD, TranslationHandler::Translate("rebuild_lighthouse"),
                                                  [this] { UpgradeLighthouse(); },
                                                  [this] { ShowLighthouseCostTooltip(); }));
    return list;
}

void LighthouseProcessor::UpgradeLighthouse() {
    // Captures nothing and looks the goal up again, so it works on the progress at the time it
    // runs and does not need this processor.
    StoryPanel::AfterClosing([] {
        const BuildLighthouseWincondition* goal = Goal();
        if (!goal) return;
        const int32_t step = goal->progress;
        // A goal already at its end has nothing left to pay for; a click from a stale panel must
        // not post progress for free.
        const std::optional<CostList> costs = getStepCosts(step);
        if (!costs || goal->getRemainingProgress() < 1) return;
        // Must stay ahead of the message: a failed payment returns here, and the progress is left
        // as it was.
        if (!StoryPanel::TryPay(*costs)) {
            StoryPanel::Notice("cant_afford_lighthouse_rebuilding");
            return;
        }
        ObserverEngine::ObserverMessage message(BuildLighthouseWincondition::BUILD_PROGRESS_KEY);
        // Carries the new total, not an increment: paying at progress 2 sends 3. The int32_t
        // braces fix the type of the value stored.
        message.Set(BuildLighthouseWincondition::PROGRESS_IDX, int32_t{step + 1});
        ObserverEngine::instance()->SendGameMessage(BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL, message);
    });
}

void LighthouseProcessor::ShowLighthouseCostTooltip() {
    const BuildLighthouseWincondition* goal = Goal();
    if (!goal) return;
    const std::string name = TranslationHandler::Translate(IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR);
    // The level shown is one above the progress, so the first step, at progress 0, reads as 1.
    const std::string text = QuestGenerator::FormatText(TranslationHandler::Translate("upgrade_to_level"),
                                                        {name, std::to_string(goal->progress + 1)});
    // Past the last step the hint still opens, with an empty cost list.
    const CostList costs = getStepCosts(goal->progress).value_or(CostList{});
    StoryPanel::CostHint(name, text, costs);
}

void LighthouseProcessor::Upgrade() { StoryPanel::CloseNoCallback(); }

engine::GameObject* LighthouseProcessor::getDescriptor() {
    // nullopt becomes an empty list below, so the card can still be filled when nothing remains to
    // be paid.
    const std::optional<CostList> costs = CardCosts();
    return cardTemplate.Fill<LighthouseInfoDisplay>([&](LighthouseInfoDisplay& card) {
        card.Init(TranslationHandler::Translate(IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR), costs ? *costs : CostList{});
    });
}

}  // namespace velmora
