/*
 * Plays character dialogue chains for story quests and sends walking figures along waypoint paths
 * between buildings and the docked ship. Three tables hold the chains for a quest's start, its
 * steps and its end; the processors look a beat up, make that moment's world changes, then hand it
 * to Play, which stores the flags and opens box after box through ShowFrom. The walks are
 * separate: AnimateQuestStart and AnimateQuestStage pick the two ends, StartVisit finds the path
 * and SendVisitors times the figures. Whatever a chain or walk still needs lives in its callbacks,
 * which reach scene objects through handles or look them up again.
 */
#include "island/story/QuestAnimator.h"

#include <map>
#include <optional>
#include <memory>
#include <utility>

#include "buildings/BuildingProcessorFactory.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "island/CrewRenderer.h"
#include "island/DockedShip.h"
#include "island/Docking.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/MultipathConnector.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPathHolder.h"
#include "island/displays/AbandonedProcessor.h"
#include "island/story/CharacterPortraitStrings.h"
#include "island/work/WorkSiteEffects.h"
#include "ui/IntroDialogMenu.h"
#include "ui/effects/EffectSounds.h"
#include "ui/journal/ItemGainedMenu.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

using MLQ = QuestGenerator::MultiLayerQuest;
using STEP = MLQ::STEP_TYPE;
using Beat = QuestAnimator::StoryBeat;
using Line = QuestAnimator::Dialogue;
using C = CharacterPortraitStrings;

// Beats store text keys, and ShowFrom translates them as each box opens, so the tables can be
// built once without holding any translated text.
std::string T(const std::string& key) { return TranslationHandler::Translate(key); }

// Gives nullptr for a quest of another kind, which is how the animation methods pass over quests
// that have no steps.
const MLQ* AsMultiLayer(const QuestGenerator::Quest& quest) { return dynamic_cast<const MLQ*>(&quest); }

MLQ* HeldStory(GameSession& session, const std::string& key) { return dynamic_cast<MLQ*>(session.GetQuest(key)); }

// ---- the chains ----

const std::map<std::string, Beat>& StartBeats() {
    // Built on the first call and kept until the program ends, so the pointers StartBeat hands out
    // stay valid. Each entry reads flags, boxes, item: "sck" sets flag "0", shows one box and
    // gives nothing, while "mbx" sets no flag and shows three boxes.
    static const std::map<std::string, Beat> beats = {
        {"sck", {{"0"}, {{C::ASH_CHAR, C::ASH_NAME, "quest_5_intro", "button_will_do"}}, ""}},
        {"med",
         {{"5"},
          {{C::ASH_CHAR, C::ASH_NAME, "quest_4_intro_1", "button_response_i_see"},
           {C::ASH_CHAR, C::ASH_NAME, "quest_4_intro_2", "button_will_do"}},
          ""}},
        {"mbx",
         {{},
          {{C::UNCLE_CHAR, C::UNCLE_NAME, "quest_13_intro_1", "button_response_i_see"},
           {C::UNCLE_CHAR, C::UNCLE_NAME, "quest_13_intro_2", "button_will_do"},
           {C::UNCLE_CHAR, C::UNCLE_NAME, "quest_13_intro_3", "button_will_do"}},
          ""}},
        {"yv1",
         {{},
          {{C::YVO_CHAR, C::YVO_NAME, "quest_8_intro_1", "button_help_how"},
           {C::YVO_CHAR, C::YVO_NAME, "quest_8_intro_2", "button_will_do"}},
          ""}},
        {"ian", {{"13"}, {{C::IAN_CHAR, C::IAN_NAME, "quest_11_intro", "button_lets_go"}}, ""}},
        {"gr4", {{}, {{C::UNCLE_CHAR, C::UNCLE_NAME, "new_island_discovery_quest_intro", "button_lets_go"}}, ""}},
        {"swq",
         {{},
          {{C::NEA_CHAR, C::NEA_NAME, "quest_15_intro_1", "button_what_happened"},
           {C::NEA_CHAR, C::NEA_NAME, "quest_15_intro_2", "button_lets_go"}},
          ""}},
        {"ira",
         {{"14"},
          {{C::UNCLE_CHAR, C::UNCLE_NAME, "quest_16_intro_1", "button_tell_me_more"},
           {C::IRA_CHAR, C::IRA_NAME, "quest_16_intro_2", "button_lets_go"}},
          ""}},
    };
    return beats;
}

// A step's boxes all share the speaker's name as header.
Beat Steps(const char* portrait, const char* header, std::initializer_list<std::pair<const char*, const char*>> pages) {
    Beat beat;
    // Pages keep their order, since ShowFrom plays the vector from the front: the two pages of
    // "ian" step 2 become boxes 0 and 1 with the same portrait.
    for (const auto& [body, button] : pages) beat.dialogues.push_back({portrait, header, body, button});
    return beat;
}

// "yv1" speaks at every step; -1 stands for "any".
constexpr int32_t ANY_STEP = -1;

const std::map<std::pair<std::string, int32_t>, Beat>& StepBeats() {
    // The lambda runs once, on the first call. Steps count from 0 while the text keys count from
    // 1, so "ira" step 0 shows "quest_16_visit_1".
    static const std::map<std::pair<std::string, int32_t>, Beat> beats = [] {
        std::map<std::pair<std::string, int32_t>, Beat> b;
        // An exact lookup for a real step misses this entry; it is reached through the second
        // lookup in StepBeat.
        b[{"yv1", ANY_STEP}] = Steps(C::ORA_CHAR, C::ORA_NAME, {{"quest_8_ora_arrived", "button_sure"}});
        b[{"ian", 0}] = Steps(C::IAN_CHAR, C::IAN_NAME, {{"quest_11_statue_1", "button_response_i_see"}});
        b[{"ian", 1}] = Steps(C::IAN_CHAR, C::IAN_NAME, {{"quest_11_statue_2", "button_response_i_see"}});
        b[{"ian", 2}] = Steps(C::IAN_CHAR, C::IAN_NAME,
                              {{"quest_11_statue_3_1", "button_tell_me_more"}, {"quest_11_statue_3_2", "button_response_i_see"}});
        // The portrait follows the mood of the line: steps 0, 2, 4 and 6 take the grumpy one, 1,
        // 3, 5 and 7 the plain one. The name in the header stays the same until the wise man
        // speaks at step 8.
        b[{"ira", 0}] = Steps(C::IRA_CHAR_GRUMPY, C::IRA_NAME, {{"quest_16_visit_1", "button_sorry"}});
        b[{"ira", 1}] = Steps(C::IRA_CHAR, C::IRA_NAME,
                              {{"quest_16_visit_2_1", "button_understood"},
                               {"quest_16_visit_2_2", "button_response_i_see"},
                               {"quest_16_visit_2_3", "button_interesting"}});
        b[{"ira", 2}] = Steps(C::IRA_CHAR_GRUMPY, C::IRA_NAME, {{"quest_16_visit_3", "button_response_i_see"}});
        b[{"ira", 3}] = Steps(C::IRA_CHAR, C::IRA_NAME,
                              {{"quest_16_visit_4_1", "button_interesting"},
                               {"quest_16_visit_4_2", "button_understood"},
                               {"quest_16_visit_4_3", "button_response_i_see"}});
        b[{"ira", 4}] = Steps(C::IRA_CHAR_GRUMPY, C::IRA_NAME, {{"quest_16_visit_5", "button_sorry"}});
        b[{"ira", 5}] = Steps(C::IRA_CHAR, C::IRA_NAME, {{"quest_16_visit_6", "button_interesting"}});
        b[{"ira", 6}] = Steps(C::IRA_CHAR_GRUMPY, C::IRA_NAME, {{"quest_16_visit_7", "button_response_i_see"}});
        b[{"ira", 7}] = Steps(C::IRA_CHAR, C::IRA_NAME, {{"quest_16_visit_8", "button_amazing"}});
        b[{"ira", 8}] = Steps(C::WISEMAN_CHAR, C::WISEMAN_NAME,
                              {{"quest_16_visit_9_1", "button_interesting"},
                               {"quest_16_visit_9_2", "button_response_i_see"},
                               {"quest_16_visit_9_3", "button_understood"},
                               {"quest_16_visit_9_4", "button_response_i_see"},
                               {"quest_16_visit_9_5", "button_wiseman_thanks"}});
        return b;
    }();
    return beats;
}

const std::map<std::string, Beat>& OverBeats() {
    // The last field of an entry must be one of the names ItemSprite knows, or be empty. "yv1"
    // sets three flags, plays two boxes and then shows "scroll_a"; "med" sets none and ends with
    // its only box.
    static const std::map<std::string, Beat> beats = {
        {"sck", {{"SB", "6"}, {{C::ASH_CHAR, C::ASH_NAME, "quest_5_over", "button_thanks_ash"}}, "scroll_b"}},
        {"med", {{}, {{C::ASH_CHAR, C::ASH_NAME, "quest_4_over", "button_see_you"}}, ""}},
        {"mbx", {{"8"}, {{C::UNCLE_CHAR, C::UNCLE_NAME, "quest_13_over", "button_see_you"}}, ""}},
        {"yv1",
         {{"9", "SA", "FM"},
          {{C::ORA_CHAR, C::ORA_NAME, "quest_8_end_1", "button_happy_to_help"},
           {C::ORA_CHAR, C::ORA_NAME, "quest_8_end_2", "button_thank_you_generic"}},
          "scroll_a"}},
        {"ian",
         {{"S3"},
          {{C::IAN_CHAR, C::IAN_NAME, "quest_11_end_1", "button_happy_to_help"},
           {C::IAN_CHAR, C::IAN_NAME, "quest_11_end_2", "button_thank_you_generic"}},
          "seed_3"}},
        {"gr4", {{}, {{C::UNCLE_CHAR, C::UNCLE_NAME, "new_island_discovery_quest_exit", "button_surprise"}}, ""}},
        {"swq", {{"SE"}, {{C::NEA_CHAR, C::NEA_NAME, "quest_15_outro", "button_happy_to_help"}}, "egg"}},
        {"ira", {{"SC"}, {{C::IRA_CHAR, C::IRA_NAME, "quest_16_return_final", "button_happy_to_help"}}, "scroll_c"}},
    };
    return beats;
}

// ---- showing a chain ----

engine::SpritePtr ItemSprite(const ItemGainedMenu& menu, const std::string& picture) {
    // Pairs each picture name with the address of the menu's sprite, so only the matching one is
    // copied out. A new item name in OverBeats needs a row here too.
    const std::pair<const char*, const engine::SpritePtr*> pictures[] = {
        {"scroll_a", &menu.scrollASprite}, {"scroll_b", &menu.scrollBSprite}, {"scroll_c", &menu.scrollCSprite},
        {"seed_3", &menu.seed3Sprite},     {"seed_6", &menu.seed6Sprite},     {"egg", &menu.eggSprite},
        {"duduk", &menu.dudukSprite}};
    for (const auto& [name, sprite] : pictures)
        if (picture == name) return *sprite;
    // An unknown name yields a null sprite, and ShowItem passes it on to the menu as it is.
    return nullptr;
}

void ShowItem(const std::string& picture) {
    // Beats without an item, such as "med" at its end, finish here without opening the menu.
    if (picture.empty()) return;
    LocalMapScene* scene = LocalMapScene::instance;
    if (!scene || !scene->itemMenu) return;
    scene->itemMenu->Show(ItemSprite(*scene->itemMenu, picture), nullptr);
}

// Looked up afresh for every box, because the scene may have changed between one box and the next.
IntroDialogMenu* DialogueBox() {
    ResourceGatheringSceneControls* controls = ResourceGatheringSceneControls::instance;
    return controls ? controls->tutorialIntroMenu : nullptr;
}

// Box `index` of the chain, the next one from its close; after the last, the item. A body
// argument fills "{0}" in the bodies that have one.
void ShowFrom(std::shared_ptr<const std::vector<Line>> lines, size_t index, std::string item,
              std::optional<std::string> bodyArgument) {
    // The index one past the last box means that all were read: with one box, index 0 opens it and
    // its close calls index 1, which shows the item. A beat without boxes would come here at once.
    if (index >= lines->size()) {
        ShowItem(item);
        return;
    }
    IntroDialogMenu* box = DialogueBox();
    // Without a box the chain stops here and its item is not shown; the flags are already in the
    // session, as Play stores them first.
    if (!box) {
        engine::Log::Warning("QuestAnimator.ShowFrom - No dialogue box in this scene");
        return;
    }
    const Line& line = (*lines)[index];
    std::string body = T(line.body);
    // Filled after translating, because the placeholder is in the translated text and not in the
    // key. Without an argument the body is shown as translated.
    if (bodyArgument) body = QuestGenerator::FormatText(std::move(body), {*bodyArgument});
    // The close callback owns a share of the lines and its own item and argument, so the chain
    // outlives the call to Play that began it. Each box hands them to the next one with the index
    // raised by one.
    box->Show(line.portrait, T(line.header), body, T(line.button),
              [lines, index, item = std::move(item), bodyArgument] { ShowFrom(lines, index + 1, item, bodyArgument); });
}

// Flags first, then the boxes: the session holds the story's news before a box is read.
void Play(const Beat& beat, std::optional<std::string> bodyArgument = std::nullopt) {
    // Without an active session the flags are skipped, yet the boxes still play.
    if (GameSession* session = ActiveSession::Get())
        for (const std::string& flag : beat.flags) session->AddFlag(flag);
    // The boxes are copied into a shared vector that the close callbacks keep alive, so the chain
    // does not depend on how long the beat passed in exists.
    ShowFrom(std::make_shared<const std::vector<Line>>(beat.dialogues), 0, beat.itemGained, bodyArgument);
}

// ---- where visitors walk ----

engine::GameObject* DockedShipObject() {
    LocalMapScene* scene = LocalMapScene::instance;
    auto* docked = scene && scene->dockingShip ? scene->dockingShip->GetComponent<DockedShip>() : nullptr;
    // Walks start or end at the object that holds the ship's exit path, not at the ship itself.
    // With no scene, no docked ship or no exit path this is nullptr, and StartVisit and Repopulate
    // then send nobody.
    return docked && docked->exitPath ? docked->exitPath->GetGameObject() : nullptr;
}

// The drawn building of a record of the island the scene shows; none for another island.
engine::GameObject* DrawnBuilding(int32_t islandId, int32_t tileId) {
    LocalMapScene* scene = LocalMapScene::instance;
    if (!scene || !scene->islandRenderer) return nullptr;
    const IslandMapStruct* shown = scene->ActiveIsland();
    // Tile ids count within one island, so the island must match first; otherwise tile 3 of a
    // distant island would pick out building 3 of the one on screen.
    if (!shown || shown->islandId != islandId) return nullptr;
    return scene->islandRenderer->DrawnBuilding(tileId);
}

// Holds a visitor to think the building over: a bubble, then the musing sound and a second one.
void Contemplate(engine::GameObject* walker) {
    if (!walker) return;
    auto* follower = walker->GetComponent<WaypointFollower>();
    if (!follower) return;
    // The hold lasts 3 seconds and the second thought comes after 1.5, halfway through, so the
    // figure is still standing under both bubbles. Keep the delay below the hold if either is
    // changed.
    follower->HoldUp(QuestAnimator::CONTEMPLATE_TIME, nullptr);
    const auto bubbleAt = [](engine::GameObject* figure) {
        const engine::Vector3 p = figure->GetTransform()->Position();
        WorkSiteEffects::ThinkingBubble({p.x, p.y + QuestAnimator::BUBBLE_HEIGHT, p.z});
    };
    bubbleAt(walker);
    // The callback runs later, so it keeps a handle instead of the bare pointer and asks again
    // whether the figure is there.
    engine::Handle<engine::GameObject> figure(walker);
    engine::TweenManager::NewSequence()
        .AppendInterval(QuestAnimator::SECOND_THOUGHT_DELAY)
        .AppendCallback([figure, bubbleAt] {
            engine::GameObject* still = figure.Get();
            // A figure returned to the pool in the meantime may still exist but be inactive; it
            // gets neither sound nor bubble.
            if (!still || !still->IsActiveInHierarchy()) return;
            EffectSounds::Play("touristHmm", 0.8f, 1.2f, 1.0f);
            bubbleAt(still);
        })
        .SetLifetime(walker->Lifetime());
}

// A visit that lasts while any of its visitors still walks: the point they stop at thinks for
// them until the last one is home, then does again what it did before.
struct Visit {
    // Stays empty when nobody is to stop on the way, and VisitorDone then has nothing to put back.
    engine::Handle<Waypoint> stop;
    Waypoint::OnReached before;
    int32_t walking = 0;
    void VisitorDone() {
        // Must be called once for each visitor counted in walking. With 24 visitors the first 23
        // calls only count down, and the last one restores the callback.
        if (--walking > 0) return;
        if (Waypoint* point = stop.Get()) point->reachWaypointCallback = before;
    }
};

// Schedules the figures on one timeline: three visitors with no first delay appear at 0, 0.1 and
// 0.2 seconds. The visit may be null when nothing has to happen after the last one is home.
void SendVisitors(const WaypointList& path, int32_t amount, float firstDelay, std::shared_ptr<Visit> visit) {
    LocalMapScene* scene = LocalMapScene::instance;
    if (!scene || !scene->crewRenderer || path.empty() || amount <= 0) return;
    // The renderer is asked for through a handle when each figure's turn comes, not when the walk
    // is planned.
    engine::Handle<CrewRenderer> crew(scene->crewRenderer);
    engine::Sequence sequence = engine::TweenManager::NewSequence();
    if (firstDelay > 0.0f) sequence.AppendInterval(firstDelay);
    for (int32_t i = 0; i < amount; ++i) {
        if (i > 0) sequence.AppendInterval(QuestAnimator::VISITOR_INTERVAL);
        // Path and visit are captured by value: the caller's path may be gone when the callback
        // runs, and the shared visit has to last until the last figure is done.
        sequence.AppendCallback([crew, path, visit] {
            CrewRenderer* renderer = crew.Get();
            const engine::Vector3 start = WorkSiteEffects::WalkStart(path);
            engine::GameObject* visitor =
                renderer ? renderer->CreateCustomer(path, start, [visit](engine::GameObject* walker) {
                    // Home: back to the pool, once.
                    if (auto* follower = walker->GetComponent<WaypointFollower>()) follower->Stop();
                    // The walker is stopped before this, since the pool can hand the same object
                    // out again for another walk.
                    VelmoraPoolManager::Return(walker);
                    if (visit) visit->VisitorDone();
                })
                         : nullptr;
            // A figure that could not be made still counts as done; otherwise the count would
            // never reach zero and the waypoint would keep its thinking callback.
            if (!visitor && visit) visit->VisitorDone();
        });
    }
    // Ties the timeline to the scene object, so figures still waiting for their turn do not appear
    // after the scene has ended.
    sequence.SetLifetime(scene->GetGameObject()->Lifetime());
}

}  // namespace

const QuestAnimator::StoryBeat* QuestAnimator::StartBeat(const std::string& questKey) {
    const auto it = StartBeats().find(questKey);
    return it == StartBeats().end() ? nullptr : &it->second;
}

const QuestAnimator::StoryBeat* QuestAnimator::StepBeat(const std::string& questKey, int32_t step) {
    const auto& beats = StepBeats();
    // A beat for the exact step wins over the one for any step. "yv1" at step 3 has no entry of
    // its own and falls back to ANY_STEP, while "ian" at step 3 has neither and gives nullptr.
    if (auto it = beats.find({questKey, step}); it != beats.end()) return &it->second;
    if (auto it = beats.find({questKey, ANY_STEP}); it != beats.end()) return &it->second;
    return nullptr;
}

const QuestAnimator::StoryBeat* QuestAnimator::OverBeat(const std::string& questKey) {
    const auto it = OverBeats().find(questKey);
    return it == OverBeats().end() ? nullptr : &it->second;
}

// ---- visitors ----

void QuestAnimator::StartVisit(engine::GameObject* from, engine::GameObject* to, bool circular, bool stopAndContemplate,
                               int32_t amount) {
    // Missing ends are normal here: the callers pass on nullptr when the building's island is not
    // on screen or no ship is docked, and the walk is then simply left out.
    LocalMapScene* scene = LocalMapScene::instance;
    if (!scene || !scene->crewRenderer || !scene->islandRenderer || !scene->islandRenderer->waypointConnector || !from ||
        !to || amount <= 0)
        return;
    const std::optional<WaypointList> path = scene->islandRenderer->waypointConnector->GetPathTo(from, to, circular, "");
    if (!path || path->empty()) return;
    auto visit = std::make_shared<Visit>();
    // Set to the full number before anyone sets out, so the first figure home cannot end the visit
    // for the others.
    visit->walking = amount;
    if (stopAndContemplate) {
        // Halfway is counted in waypoints, not in distance: a path of 5 points stops at index 2,
        // one of 4 also at index 2, and a single point is its own middle.
        if (Waypoint* middle = (*path)[path->size() / 2].Get()) {
            visit->stop = engine::Handle<Waypoint>(middle);
            visit->before = middle->reachWaypointCallback;
            Waypoint::OnReached before = visit->before;
            // The wrapper runs what the point did before as well, so other uses of the waypoint go
            // on during the visit.
            middle->reachWaypointCallback = [before](engine::GameObject* walker) {
                Contemplate(walker);
                if (before) before(walker);
            };
        }
    }
    SendVisitors(*path, amount, 0.0f, visit);
}

void QuestAnimator::Repopulate(engine::GameObject* from, const IslandChainRenderer* islandRenderer) {
    LocalMapScene* scene = LocalMapScene::instance;
    if (!scene || !islandRenderer || !islandRenderer->waypointConnector || !from) return;
    // One timeline for the whole town: each building's eight follow the previous building's.
    float delay = 0.0f;
    for (engine::GameObject* building : islandRenderer->islandList()) {
        if (!building) continue;
        // A building that no path reaches is skipped without adding to the delay, so it leaves no
        // gap in the stream.
        const std::optional<WaypointList> path = islandRenderer->waypointConnector->GetPathTo(from, building, false, "");
        if (!path || path->empty()) continue;
        // Nobody stops on the way, so there is no callback to restore and no visit to share.
        SendVisitors(*path, REPOPULATE_VISITORS, delay, nullptr);
        // Eight visitors at 0.1 seconds take up 0.8, so the second reachable building's group
        // starts at 0.8 and the third's at 1.6.
        delay += VISITOR_INTERVAL * REPOPULATE_VISITORS;
    }
}

void QuestAnimator::AnimateQuestStart(const QuestGenerator::Quest& quest) {
    const MLQ* steps = AsMultiLayer(quest);
    // Only a quest that begins by taking a passenger aboard has a walk at its start; other kinds
    // leave here.
    if (!steps || steps->questStartAnimationType != STEP::TAKE_PASSENGER) return;
    engine::Log::Info("Animating quest start");
    const int32_t visitors = steps->GetSpecialIndex() == SWQ_KEY ? SWQ_VISITORS : 1;
    StartVisit(DrawnBuilding(quest.originIslandId, quest.originIslandTile), DockedShipObject(), false, false, visitors);
}

void QuestAnimator::AnimateQuestStage(const QuestGenerator::Quest& quest) {
    const MLQ* steps = AsMultiLayer(quest);
    // Reads the current step, so the call has to come before the quest advances; afterwards it
    // would animate the following step.
    const MLQ::INTERMEDIATE_STEP* step = steps ? steps->GetCurrentStep() : nullptr;
    if (!step) return;
    engine::GameObject* ship = DockedShipObject();
    engine::GameObject* target = DrawnBuilding(steps->GetTargetIslandId(), steps->GetTargetTileId());
    switch (step->stepType) {
        case STEP::TAKE_PASSENGER: StartVisit(target, ship, false, false, 1); break;
        // The passenger goes from the ship to the building, thinks it over on the way and comes
        // back, while the two other kinds of step walk one way.
        case STEP::PASSENGER_VISITS: StartVisit(ship, target, true, true, 1); break;
        case STEP::RETURN_PASSENGER:
            if (steps->GetSpecialIndex() == SWQ_KEY) {
                // Only where the crew is brought ashore, not wherever the quest happens to end.
                LocalMapScene* scene = LocalMapScene::instance;
                const IslandMapStruct* shown = scene ? scene->ActiveIsland() : nullptr;
                if (shown && shown->islandId == steps->GetTargetIslandId())
                    Repopulate(ship, scene ? scene->islandRenderer : nullptr);
            } else {
                StartVisit(ship, target, false, false, 1);
            }
            break;
        default: break;
    }
}

// ---- the story ----

void QuestAnimator::PlaceOraWorkshop(GameSession& session) {
    MLQ* quest = HeldStory(session, YV1_KEY);
    GameMap* map = dynamic_cast<GameMap*>(session.currentMap.get());
    IslandMapStruct* island = quest && map ? map->GetIslandWithId(quest->GetTargetIslandId()) : nullptr;
    if (!island) {
        engine::Log::Warning("QuestAnimator.PlaceOraWorkshop - Ora's quest has no island to go to");
        return;
    }
    // Kept aside because the quest's own targets are rewritten below and have to be compared with
    // the tile first planned.
    const int32_t planned = quest->GetTargetTileId();
    int32_t workshop = -1;
    if (const IslandTileStruct* standing = island->GetFirstTileWithType(IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, true))
        workshop = standing->tileId;
    if (workshop < 0) {
        // The new record's id is the number of records before it is added, so this must be read
        // ahead of AddTile: with 12 records the workshop becomes 12. A second call finds the
        // standing workshop and adds none.
        workshop = static_cast<int32_t>(island->tiles.size());
        island->AddTile(BuildingProcessorFactory::CreateTileStruct(IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, 0,
                                                                   island->islandId));
    }
    // Nothing to redirect when the workshop stands exactly where the quest already points.
    if (workshop == planned) return;
    // The quest was made for a record at the end of the island; it goes to the one that stands.
    for (auto& step : quest->steps)
        if (step->targetIsland == island->islandId && step->targetTile == planned) step->targetTile = workshop;
    // The quest keeps a target besides those of its steps, and both must move together. Targets on
    // other islands or tiles are left as they are.
    if (quest->targetIslandId == island->islandId && quest->targetTileId == planned) quest->targetTileId = workshop;
}

void QuestAnimator::ClearShipwreck(GameSession& session) {
    MLQ* quest = HeldStory(session, SWQ_KEY);
    GameMap* map = dynamic_cast<GameMap*>(session.currentMap.get());
    IslandMapStruct* island = quest && map ? map->GetIslandWithId(quest->originIslandId) : nullptr;
    // The wreck is found through the quest's origin, so the session must still hold the quest at
    // this point. A tile of another type gives nullptr and stays unchanged.
    auto* wreck = island ? dynamic_cast<ShipWreckChickenTileStruct*>(island->GetTile(quest->originIslandTile)) : nullptr;
    if (wreck) wreck->status = ShipWreckChickenTileStruct::WAITING_FOR_CHICKEN;
}

void QuestAnimator::ResettleTown(GameSession& session) {
    GameMap* map = dynamic_cast<GameMap*>(session.currentMap.get());
    // Takes the island the session is on and not a quest's target, so this works without the quest
    // being held.
    IslandMapStruct* island = map ? map->GetIslandWithId(session.islandId) : nullptr;
    if (!island) return;
    if (auto* house = dynamic_cast<HouseTileStruct*>(island->GetFirstTileWithType(IslandTileStruct::HOUSE_IDENTIFICATOR, true)))
        house->abandoned = false;
    if (auto* shop = dynamic_cast<ShipVendorTileStruct*>(
            island->GetFirstTileWithType(IslandTileStruct::SHIP_SHOP_IDENTIFICATOR, true)))
        shop->abandoned = false;
    if (auto* post = dynamic_cast<TradePostTileStruct*>(
            island->GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, true)))
        post->abandoned = false;
}

void QuestAnimator::OnQuestStartProcessor(const std::string& questKey) {
    const StoryBeat* beat = StartBeat(questKey);
    GameSession* session = ActiveSession::Get();
    if (!beat || !session) return;
    std::optional<std::string> islandName;
    if (questKey == YV1_KEY) {
        PlaceOraWorkshop(*session);
        // Starts as an empty text and not as no value, so the placeholder in the body is still
        // replaced when the map or quest cannot be read.
        islandName = "";
        if (const MLQ* quest = HeldStory(*session, YV1_KEY))
            if (const GameMap* map = dynamic_cast<const GameMap*>(session->currentMap.get()))
                islandName = map->GetIslandName(quest->GetTargetIslandId());
    } else if (questKey == SWQ_KEY) {
        ClearShipwreck(*session);
    }
    // World changes come first and the dialogue last, so the records are already in place when the
    // first box opens. Only "yv1" passes an island name.
    Play(*beat, islandName);
}

void QuestAnimator::OnQuestStepProcessor(const std::string& questKey, int32_t step) {
    // A step without a beat passes silently, which is the usual case for quests that speak only at
    // their start and end.
    if (const StoryBeat* beat = StepBeat(questKey, step)) Play(*beat);
}

void QuestAnimator::OnQuestOverProcessor(const std::string& questKey) {
    const StoryBeat* beat = OverBeat(questKey);
    GameSession* session = ActiveSession::Get();
    if (!beat || !session) return;
    if (questKey == SWQ_KEY) {
        // The records must change before the refresh below, because the drawn buildings are to
        // show the new state.
        ResettleTown(*session);
        // The town the crew moved into shows it at once.
        for (AbandonedProcessor* building : engine::SceneManager::FindObjectsOfType<AbandonedProcessor>(true)) building->Refresh();
    }
    Play(*beat);
}

}  // namespace velmora
