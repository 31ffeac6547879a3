// The tutorial's island steps: what an arrival shows at each step, where the guide marker points,
// which step follows, and what happens as the dialogues close.
#include <gtest/gtest.h>

#include "core/SessionQuest.h"
#include "island/IslandTutorial.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/MenuManager.h"
#include "ui/UINavHelper.h"
#include "ui/hud/BottomActionMenu.h"
#include "engine/ui/Image.h"
#include "ui/journal/ItemGainedMenu.h"
#include "world/quests/TravelQuest.h"

namespace islandscenetest {
namespace {

using Step = GameSession::TUTORIAL_STEP;
using Marker = velmora::IslandTutorial::Marker;

// Each row is one arrival: the state set up before the scene loads, then what must be seen two
// frames later. The name becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct TutorialCase {
    const char* name;
    Step step;
    // Picks the quest's destination: the docked island when true, otherwise an id derived from the
    // capital's. Together with atCapital it tells apart the three rows that all start at
    // COMPLETE_QUEST_LANDED.
    bool atQuestTarget;  // the first quest leads to this island
    bool atCapital;
    const char* body;    // "" for no dialogue
    // The step while the arrival's dialogue is still open, not the one that follows its closing.
    // Rows that show no dialogue expect the step to stay as it was.
    Step after;
    Marker marker;
    // Read only when marker is Marker::BUILDING; the other rows leave it blank.
    const char* markerBuilding;
};

// Joins the scene fixture with the table, so that each row gets a fresh session, host and scene.
class TutorialStepTest : public IslandSceneTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialStepTest, TheArrivalShowsTheStepsDialogueAndMarker) {
    const TutorialCase& c = GetParam();
    // The capital comes first; the test docks there or at a second island.
    IslandMapStruct& capital = AddIsland(Type::City, Owner::ByAiNonPurchasable,
                                         {"velmora_fueldepot", "velmora_postoffice", "velmora_tradepost"});
    // A pointer, because it may be turned to the second island below. The capital's reference is
    // still read after that island is added, so an island must keep its address when the map
    // grows.
    IslandMapStruct* here = &capital;
    if (!c.atCapital)
        here = &AddIsland(Type::City, Owner::ByAiNonPurchasable,
                          {"velmora_tradepost", "velmora_postoffice", "velmora_fueldepot"}, {400.f, 300.f});
    // Rows away from the target need an id that differs from the docked island's. Seven past the
    // capital's id can't be the capital and is relied on to miss the second island as well.
    const int32_t target = c.atQuestTarget ? here->islandId : capital.islandId + 7;
    session->AddQuest(std::make_unique<velmora::QuestGenerator::TravelQuest>(capital.islandId, 0, target, 0, 100, 1, 1));
    // The docked island and the step are both set before Load, since the test is about what the
    // arrival makes of them.
    session->islandId = here->islandId;
    session->SetStep(c.step, false);
    Load(false);
    host->Step(2);

    EXPECT_EQ(session->tutorialStep, c.after);
    velmora::MenuManager* menus = velmora::MenuManager::currentManager();
    // Without a dialogue the check is wider than the dialogue itself: no menu of any kind may be
    // open.
    if (std::string(c.body).empty()) {
        EXPECT_FALSE(menus->hasMenuOpen());
    } else {
        ASSERT_TRUE(Dialog()->GetGameObject()->IsActiveInHierarchy());
        // The text as written, up to where the quest's island is filled in.
        std::string written = velmora::TranslationHandler::Translate(c.body);
        // A text without the placeholder is compared whole: find then returns npos, and substr(0,
        // npos) keeps everything.
        written = written.substr(0, written.find("{0}"));
        EXPECT_NE(DialogText().find(written), std::string::npos) << c.body;
    }
    velmora::UINavHelper* markerObject = scene->uiNavHelper;
    switch (c.marker) {
        case Marker::NONE: EXPECT_FALSE(markerObject->GetGameObject()->IsActiveSelf()); break;
        case Marker::BUILDING: {
            ASSERT_TRUE(markerObject->GetGameObject()->IsActiveSelf());
            // For a building the target is a point in the world, namely the position of its
            // interaction icon. The building is looked up by type, so the differing building order
            // on the two islands doesn't matter.
            EXPECT_FALSE(markerObject->isUiTarget);
            engine::GameObject* building = Renderer()->getTileWithType(c.markerBuilding);
            ASSERT_NE(building, nullptr);
            auto* icon = building->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
            EXPECT_FLOAT_EQ(markerObject->uiTarget.x, icon->GetTransform()->Position().x);
            EXPECT_FLOAT_EQ(markerObject->uiTarget.y, icon->GetTransform()->Position().y);
            // At the end of its glide the hand stands on the icon as the screen shows it.
            markerObject->lifeTime = markerObject->POINTERTIME - kFrame - 0.0001f;
            // The life time was set one frame and 0.0001 short of POINTERTIME, so this step brings
            // the hand almost to the end of the glide without passing it.
            host->Step(1);
            const engine::Vector2 screen = Camera()->WorldToScreenPoint(icon->GetTransform()->Position());
            const engine::Vector3 hand = markerObject->GetTransform()->Position();
            EXPECT_NEAR(hand.x, screen.x, 1.0f);
            // The camera's y and the hand's y run in opposite directions, so y is mirrored at the
            // screen height: on a screen 600 high, a camera y of 200 is a hand y of 400. The
            // tolerance of 1 covers the sliver of glide that is left.
            EXPECT_NEAR(hand.y, engine::Canvas::ScreenSize().y - screen.y, 1.0f);
            break;
        }
        case Marker::ACTION_BAR: {
            ASSERT_TRUE(markerObject->GetGameObject()->IsActiveSelf());
            // Here the target is taken from the bar's own position in the interface, shifted by 32
            // on both axes, and not from a point in the world.
            EXPECT_TRUE(markerObject->isUiTarget);
            const engine::Vector3 bar = controls->bottomActionMenu->GetTransform()->Position();
            EXPECT_FLOAT_EQ(markerObject->uiTarget.x, bar.x - 32.0f);
            EXPECT_FLOAT_EQ(markerObject->uiTarget.y, bar.y + 32.0f);
            break;
        }
    }
}

// The three COMPLETE_QUEST_LANDED rows differ only in where the ship docks. At the quest's target
// the dialogue shows and the step moves on; back at the capital only the action bar is marked; at
// another island nothing shows.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialStepTest,
    ::testing::Values(
        TutorialCase{"Intro", GameSession::START_SHOW_INTRO, false, true, "tutorial_1", GameSession::FUEL_THE_SHIP,
                     Marker::NONE, ""},
        TutorialCase{"Fuel", GameSession::FUEL_THE_SHIP, false, true, "tutorial_2", GameSession::FUEL_THE_SHIP_WAIT,
                     Marker::BUILDING, "velmora_fueldepot"},
        TutorialCase{"GuildTask", GameSession::GET_GUILD_TASK, false, true, "tutorial_3",
                     GameSession::GET_GUILD_TASK_WAIT, Marker::BUILDING, "velmora_postoffice"},
        TutorialCase{"BuyWood", GameSession::GOT_GUILD_TASK, false, true, "purchase_market_task",
                     GameSession::VISIT_MARKET, Marker::BUILDING, "velmora_tradepost"},
        TutorialCase{"Travel", GameSession::COMPLETE_QUEST, false, true, "off_to_travel_task",
                     GameSession::COMPLETE_QUEST_LANDED, Marker::ACTION_BAR, ""},
        TutorialCase{"LandedAtTarget", GameSession::COMPLETE_QUEST_LANDED, true, false,
                     "complete_quest_task_city_visit", GameSession::COMPLETE_QUEST_WAITING, Marker::NONE, ""},
        TutorialCase{"BackAtCapital", GameSession::COMPLETE_QUEST_LANDED, false, true, "",
                     GameSession::COMPLETE_QUEST_LANDED, Marker::ACTION_BAR, ""},
        TutorialCase{"LandedElsewhere", GameSession::COMPLETE_QUEST_LANDED, false, false, "",
                     GameSession::COMPLETE_QUEST_LANDED, Marker::NONE, ""},
        TutorialCase{"Ash", GameSession::TASK_SELL, false, true, "tutorial_ash", GameSession::TASK_SELL_WAITING,
                     Marker::NONE, ""},
        TutorialCase{"Final", GameSession::TASK_SELL_DONE, false, true, "tutorial_uncle_final_new_1",
                     GameSession::TUTORIAL_OVER_COMPLETELY, Marker::NONE, ""},
        TutorialCase{"Over", GameSession::TUTORIAL_OVER_COMPLETELY, false, true, "",
                     GameSession::TUTORIAL_OVER_COMPLETELY, Marker::NONE, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the intro's dialogue runs the next step at once; the last step's two dialogues end
// with the duduk, and the tutorial is marked done.
TEST_F(IslandSceneTest, ClosingDialoguesCarriesTheTutorialOn) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_fueldepot", "velmora_postoffice"});
    session->SetStep(GameSession::START_SHOW_INTRO, false);
    Load(false);
    // The step has already moved on during Load, while the intro's dialogue is still open. It is
    // the closing below that lets FUEL_THE_SHIP show its own dialogue and move on to waiting.
    ASSERT_EQ(session->tutorialStep, GameSession::FUEL_THE_SHIP);
    CloseDialog();
    ASSERT_TRUE(host->StepUntil([this] { return session->tutorialStep == GameSession::FUEL_THE_SHIP_WAIT; }, 40));
    EXPECT_NE(DialogText().find("fuel depot"), std::string::npos);
    // Dialogue and marker both belong to the new step, and they appear without a second Load.
    EXPECT_TRUE(scene->uiNavHelper->GetGameObject()->IsActiveSelf());
}

TEST_F(IslandSceneTest, TheLastStepEndsWithTheDudukAndTheDoneFlag) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost"});
    session->SetStep(GameSession::TASK_SELL_DONE, false);
    Load(false);
    // The flag and the final step are set as soon as the scene has loaded, before the player
    // closes either dialogue.
    EXPECT_TRUE(session->hasFlag("SD"));
    EXPECT_EQ(session->tutorialStep, GameSession::TUTORIAL_OVER_COMPLETELY);
    CloseDialog();
    // The second dialogue follows the first, then the duduk.
    ASSERT_TRUE(host->StepUntil([this] { return !Dialog()->IsClosing(); }, 40));
    // The word sought here tells the second dialogue from the first, as both are read through the
    // same Dialog().
    EXPECT_NE(DialogText().find("duduk"), std::string::npos);
    velmora::MenuManager* menus = velmora::MenuManager::currentManager();
    // The item window has to wait its turn: it may open only after the second dialogue is closed.
    EXPECT_FALSE(menus->isOpen(scene->itemMenu));
    CloseDialog();
    ASSERT_TRUE(host->StepUntil([&] { return menus->isOpen(scene->itemMenu); }, 40));
    EXPECT_EQ(scene->itemMenu->gainedItemImage->GetSprite(), scene->itemMenu->dudukSprite);
}

// The step a bus message moves the tutorial to waits until no window is open.
TEST_F(IslandSceneTest, TheFuelMessageMovesTheTutorialOnOnceTheWindowsAreClosed) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_fueldepot", "velmora_postoffice"});
    session->SetStep(GameSession::FUEL_THE_SHIP_WAIT, false);
    Load(false);
    Ship().AddFuel(3.0f, false);
    // The step changes within the AddFuel call, before any frame runs. Showing that step's
    // dialogue, which moves it on to GET_GUILD_TASK_WAIT, takes the frames below.
    EXPECT_EQ(session->tutorialStep, GameSession::GET_GUILD_TASK);
    ASSERT_TRUE(host->StepUntil([this] { return session->tutorialStep == GameSession::GET_GUILD_TASK_WAIT; }, 20));
    EXPECT_TRUE(velmora::MenuManager::currentManager()->hasMenuOpen());
}

TEST_F(IslandSceneTest, AFinishedTutorialQuestWithWoodLeftLeadsToSelling) {
    // Both passes share one session, so each sets the step again and loads the scene anew.
    for (bool wood : {true, false}) {
        AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost"});
        session->SetStep(GameSession::COMPLETE_QUEST_WAITING, false);
        // Emptied in each pass, or the 3 wood of the first pass would still be in the hold in the
        // second.
        Ship().mainShipContainer.Clear();
        if (wood) Ship().mainShipContainer.Add("res_wood", 3, 30);
        Load(false);
        // The completion message is sent by hand, so no quest has to be played through. The step
        // is checked right after it, with no frame in between.
        velmora::ObserverEngine::instance()->SendGameMessage(
            "", velmora::ObserverEngine::ObserverMessage(velmora::QuestGenerator::QUEST_COMPLETED_KEY));
        EXPECT_EQ(session->tutorialStep, wood ? GameSession::TASK_SELL : GameSession::TASK_SELL_DONE) << wood;
    }
}

}  // namespace
}  // namespace islandscenetest
