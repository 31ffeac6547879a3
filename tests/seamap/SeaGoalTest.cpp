// A goal counts in the real sea scene: the objective in the scene's own HUD follows the gold the
// player gains and loses while sailing, and the goal's progress is the player's gold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ResourceHolder.h"
#include "engine/ui/Label.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "ui/hud/ObjectiveInfoDisplay.h"
#include "world/goals/GatherGoldWincondition.h"

namespace velmora::testing {
namespace {

class SeaGoalTest : public SeaSceneTest {
protected:
    void SetUp() override {
        SeaSceneTest::SetUp();
        GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<GatherGoldWincondition>(4000, true);
        MakeSession(8, std::move(settings));
        session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
        LoadSea();
        display = host.FindObject<ObjectiveInfoDisplay>();
        ASSERT_NE(display, nullptr);
        ASSERT_NE(display->displayText, nullptr);
    }
    int32_t Gold() const { return session->resources.GetValue(ResourceHolder::GOLD); }
    Wincondition* Goal() { return session->GetMajorGoal(Map().GetGoalType()); }
    std::string Shown() const { return display->displayText->Text(); }
    std::string Expected() const { return "Gather gold: " + std::to_string(Gold()) + " of 4000"; }

    ObjectiveInfoDisplay* display = nullptr;
};

TEST_F(SeaGoalTest, TheHudsGoalFollowsTheGoldGainedAndSpentAtSea) {
    ASSERT_NE(Goal(), nullptr);
    EXPECT_TRUE(display->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(Goal()->progress, Gold());
    EXPECT_EQ(Shown(), Expected());

    for (int32_t change : {850, -300}) {
        session->resources.ChangeMoneyBy(change);
        host.Step(1);
        EXPECT_EQ(Goal()->progress, Gold());
        EXPECT_EQ(Shown(), Expected());
    }
}

}  // namespace
}  // namespace velmora::testing
