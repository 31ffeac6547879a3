/*
 * Turns bus messages into game progress: Receive sorts them by key and hands victories to
 * OnVictory and defeats to OnDefeat. A victory either completes a campaign sub-goal or, for the
 * main goal, schedules the victory menu through a delayed routine. A defeat ends the game or is
 * softened by a bank bail-out paid from the map's investment. The rules run on the session from
 * Game(), and each use of the screens is guarded because they may be absent.
 */
#include "world/goals/MajorGameEvents.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "world/ActiveSession.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/Wincondition.h"
#include "world/goals/WinconditionMap.h"

namespace velmora {

void MajorGameEvents::Awake() {
    // Without a bus at this moment nothing is registered, and no later step here tries again.
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        bus->AddListener(GAME_STATE_CHANNEL, this);
        bus->AddListener(EXP_GAINED_CHANNEL, this);
        // Quest and building news travel on the empty channel; nothing here reacts to them.
        bus->AddListener("", this);
    }
}

void MajorGameEvents::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key == GAME_VICTORY_MESSAGE) {
        OnVictory(message.Get<int32_t>(Wincondition::VICTORY_MSG_OBJ_TYPE_KEY));
    } else if (message.key == GAME_DEFEAT_MESSAGE) {
        OnDefeat();
    } else if (message.key == EXP_GAINED_MESSAGE) {
        // The presence test must come first, so that a message without value 0 is ignored instead
        // of being read.
        if (message.Has(0) && message.Get<bool>(0) && screens)
            screens->ShowNotice(TranslationHandler::Translate("you_feel_stronger_seek_giants"), false);
    }
}

GameSession* MajorGameEvents::Game() const { return session ? session : ActiveSession::Get(); }

void MajorGameEvents::OnVictory(int32_t type) {
    GameSession* game = Game();
    if (screens) {
        // Achievements are reported ahead of the checks below, so they depend neither on a map nor
        // on the state of the main goal. Other goal types, the campaign included, report none.
        switch (type) {
            case Wincondition::GET_RICH: screens->ReportAchievement(Achievement::GET_RICH); break;
            case Wincondition::FEED_THE_MONSTER: screens->ReportAchievement(Achievement::FEED_FISH_GOD); break;
            case Wincondition::BUILD_A_LIGHTHOUSE: screens->ReportAchievement(Achievement::LIGHTHOUSE_BUILDER); break;
            case Wincondition::SUPPLY_INNS: screens->ReportAchievement(Achievement::SUPPLIER); break;
            default: break;
        }
    }
    if (!game || !game->currentMap) return;
    const int32_t mainType = game->currentMap->GetGoalType();
    Wincondition* mainGoal = game->GetMajorGoal(mainType);
    // Once the main goal is triggered, later victories stop here and no longer mark sub-goals or
    // add campaign progress.
    if (!mainGoal || mainGoal->triggered) return;
    // The pending flag covers the delay before the menu opens and the screen query covers the time
    // after, so a second victory cannot schedule another menu.
    if (victoryMenuPending_ || (screens && screens->IsVictoryMenuShowing())) return;

    if (type != mainType) {
        // A campaign sub-goal is done.
        engine::Log::Info("Marking condition " + Wincondition::TypeName(type) + " as done");
        Wincondition* sub = game->GetMajorGoal(type);
        if (!sub) return;
        // Must be set before SelectNextCondition runs, since that skips triggered sub-goals and
        // could otherwise pick this one again.
        sub->triggered = true;
        if (screens) {
            screens->ShowNotice(Wincondition::Format(TranslationHandler::Translate("major_goal_complete"), {sub->GetName()}), true);
            screens->PlayQuestDoneSound();
        }
        if (type == Wincondition::BUILD_A_LIGHTHOUSE) game->AddFlag(LIGHTHOUSE_RESTORED_FLAG);
        if (auto* campaign = dynamic_cast<MultipleConditions*>(mainGoal)) {
            // May post the campaign's own victory, which is handled before the selection moves on.
            campaign->AddToProgress(1);
            // With no revealed, unfinished sub-goal left the selection stays as it was, so no
            // refresh is sent.
            if (campaign->SelectNextCondition()) {
                if (ObserverEngine* bus = ObserverEngine::instance())
                    bus->SendGameMessage(GameSession::OBJECTIVES_CHANNEL,
                                         ObserverEngine::ObserverMessage(GameSession::OBJECTIVES_REFRESH_KEY));
            }
        }
        return;
    }

    // The main goal is reached. A running campaign ends with the story's own end screen instead.
    if (mainType != Wincondition::STORY_CAMPAIGN_MULTIPLE || game->hasFlag(CAMPAIGN_OVER_FLAG))
        OpenVictoryMenuSoon();
}

void MajorGameEvents::OpenVictoryMenuSoon() {
    // Set before the routine starts, so victories arriving during the half second are turned away.
    victoryMenuPending_ = true;
    // The lambda takes the object as a parameter and captures nothing: a coroutine keeps its
    // parameters in its own frame, while captures would die with this function's local lambda.
    auto open = [](MajorGameEvents* self) -> engine::Routine {
        co_await engine::WaitForSeconds{VICTORY_MENU_DELAY};
        self->victoryMenuPending_ = false;
        // Tested again after the wait, because the screens may have been detached in the meantime.
        if (self->screens) self->screens->OpenVictoryMenu();
    };
    StartRoutine(open(this));
}

void MajorGameEvents::OnDefeat() {
    GameSession* game = Game();
    if (screens) screens->ShowDefeatObject();
    WinconditionMap* map = game ? WinconditionMap::Of(*game) : nullptr;
    double* investment = map ? map->GetBailOutBankInvestment() : nullptr;
    // An investment of exactly 0 still pays, as the limit lies just below zero. A missing session,
    // map or investment makes the defeat final.
    if (!investment || *investment < BANKRUPCY_BEGINNING_VALUE) {
        if (screens) screens->ShowDefeat(true, 0);
        return;
    }
    if (screens) screens->ReportAchievement(Achievement::TOO_BIG_TO_FAIL);
    // Worked in 64 bits: the gold may sit at the bottom of the int32 range, whose absolute value
    // and fourfold do not fit in 32.
    const int64_t debt = std::llabs(static_cast<int64_t>(game->resources.GetValue(ResourceHolder::GOLD)));
    // The two formulas meet without a jump: a debt of 124 gives the minimum of 500, 125 gives 4 *
    // 125 = 500, and 1000 gives 4000.
    int64_t bail = 2 * debt <= 249 ? 500 : 4 * debt;
    // Debts of 536870912 and more would pass the int32 limit when multiplied by four, so the cast
    // below relies on this cap.
    bail = std::min<int64_t>(bail, std::numeric_limits<int32_t>::max());
    game->resources.ChangeResourceBy(ResourceHolder::GOLD, static_cast<int32_t>(bail));
    *investment -= 2.0 * static_cast<double>(bail);
    // The bank loses twice what it pays: an investment of 100 and a bail-out of 500 leave -900,
    // reported as a debt of 900. An investment of 1000 ends at 0 and reports none.
    int32_t bankDebt = 0;
    if (*investment < 0) {
        const double owed = std::trunc(-*investment);
        // Compared as doubles before the cast, since converting a double outside the int32 range
        // is undefined behaviour.
        bankDebt = owed >= static_cast<double>(std::numeric_limits<int32_t>::max())
                       ? std::numeric_limits<int32_t>::max()
                       : static_cast<int32_t>(owed);
    }
    if (screens) screens->ShowDefeat(false, bankDebt);
}

}  // namespace velmora
