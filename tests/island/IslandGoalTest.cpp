// A goal counts in the real island scene: the objective in the scene's own HUD follows the gold
// the player gains and spends ashore, and the goal's progress is the player's gold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/hud/ObjectiveInfoDisplay.h"
#include "world/goals/GatherGoldWincondition.h"

namespace islandscenetest {
namespace {

class IslandGoalTest : public IslandSceneTest {};

TEST_F(IslandGoalTest, TheHudsGoalFollowsTheGoldGainedAndSpentAshore) {
    Map().gamemodeSettings.wincondition = std::make_shared<velmora::GatherGoldWincondition>(4000, true);
    AddIsland(Type::City, Owner::ByPlayer, {"velmora_house"});
    SetGold(700);
    Load();
    auto* display = host->FindObject<velmora::ObjectiveInfoDisplay>();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->displayText, nullptr);
    velmora::Wincondition* goal = session->GetMajorGoal(Map().GetGoalType());
    ASSERT_NE(goal, nullptr);
    auto expected = [this] { return "Gather gold: " + std::to_string(Gold()) + " of 4000"; };
    EXPECT_TRUE(display->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(goal->progress, 700);
    EXPECT_EQ(display->displayText->Text(), expected());

    for (int32_t change : {450, -200}) {
        SetGold(Gold() + change);
        host->Step(1);
        EXPECT_EQ(goal->progress, Gold());
        EXPECT_EQ(display->displayText->Text(), expected());
    }
}

}  // namespace
}  // namespace islandscenetest
