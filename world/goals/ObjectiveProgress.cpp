/*
 * Turns bus messages into goal progress. On connecting, it looks up the session's major goals by
 * type and listens only to the channels those goals need, so a campaign can bring in several at
 * once. Each message then goes through a static dispatcher that picks the goal by message key and
 * updates it, and the update itself posts the victory once a target is met. The session must
 * outlive the connection, because only its address is kept.
 */
#include "world/goals/ObjectiveProgress.h"

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/goals/Wincondition.h"

namespace velmora {

// Reading the main goal type first covers a session without a map, which counts as having no goal.
// The session is stored before any listener is added, so a message arriving right after
// registration finds it set.
bool ObjectiveProgress::Connect(GameSession& session) {
    const int32_t mainType = session.currentMap ? session.currentMap->GetGoalType() : SessionMap::NO_GOAL;
    if (mainType == SessionMap::NO_GOAL || mainType == Wincondition::NONE) return false;
    session_ = &session;
    ObserverEngine* bus = ObserverEngine::instance();
    if (!bus) return false;
    // Gold may already be at the target here, for instance 500 gold against a target of 500;
    // SetProgress then posts the victory from within this call.
    if (Wincondition* gold = session.GetMajorGoal(Wincondition::GET_RICH)) {
        bus->AddListener(ResourceHolder::RESOURCE_CHANNEL, this);
        gold->SetProgress(session.resources.GetValue(ResourceHolder::GOLD));
    }
    if (session.GetMajorGoal(Wincondition::FEED_THE_MONSTER))
        bus->AddListener(FeedTheMonsterCondition::FEED_CHANNEL, this);
    if (session.GetMajorGoal(Wincondition::BUILD_A_LIGHTHOUSE))
        bus->AddListener(BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL, this);
    if (session.GetMajorGoal(Wincondition::PLANT_PLANTS))
        bus->AddListener(RestoreBotanicalCondition::BOTANICAL_CHANNEL, this);
    // Inns get no channel here: their progress is counted from the map, so one refresh at
    // connection is enough to start from a correct number.
    if (auto* inns = dynamic_cast<SupplyInnsCondition*>(session.GetMajorGoal(Wincondition::SUPPLY_INNS)))
        inns->RefreshProgress(session);
    return true;
}

// The goals change before onUpdated runs, so a display that rereads its text in the callback sees
// the new progress.
void ObjectiveProgress::Receive(const ObserverEngine::ObserverMessage& message) {
    if (session_) Apply(*session_, message);
    if (onUpdated) onUpdated();
}

// Fed apples are added to the progress, so a message delivered twice counts twice. The other goals
// receive absolute values and can take a repeat without drifting. A key whose goal the session
// lacks is ignored.
void ObjectiveProgress::Apply(GameSession& session, const ObserverEngine::ObserverMessage& message) {
    if (message.key == ResourceHolder::RESOURCE_MESSAGE_KEY) {
        if (Wincondition* goal = session.GetMajorGoal(Wincondition::GET_RICH))
            goal->SetProgress(session.resources.GetValue(ResourceHolder::GOLD));
    } else if (message.key == FeedTheMonsterCondition::FEED_MESSAGE_KEY) {
        if (Wincondition* goal = session.GetMajorGoal(Wincondition::FEED_THE_MONSTER))
            goal->AddToProgress(message.Get<int32_t>(FeedTheMonsterCondition::APPLE_AMOUNT));
    } else if (message.key == BuildLighthouseWincondition::BUILD_PROGRESS_KEY) {
        if (Wincondition* goal = session.GetMajorGoal(Wincondition::BUILD_A_LIGHTHOUSE))
            goal->SetProgress(message.Get<int32_t>(BuildLighthouseWincondition::PROGRESS_IDX));
    } else if (message.key == RestoreBotanicalCondition::BOTANICAL_RESTORED_KEY) {
        if (Wincondition* goal = session.GetMajorGoal(Wincondition::PLANT_PLANTS))
            goal->SetProgress(RestoreBotanicalCondition::MAX_BOTANICAL_PROGRESS);
    }
}

}  // namespace velmora
