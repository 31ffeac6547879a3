/*
 * Runs the victory screen in stepped frames and checks its two jobs: setting off fireworks while
 * it stands open, and returning to the main menu with the goal marked and the game saved. The
 * firework tests write the screen's own counter and return flag directly and then count the bursts
 * among its children, so they depend on the frame length given in the comments below. The return
 * test goes through the whole way out and reads what was handed to the save recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FireworkBurst.h"
#include "tests/frontend/EndScreenFixture.h"

namespace {

using endscreentest::EndScreenTest;

class VictoryMenuTest : public EndScreenTest {
protected:
    // The fireworks now bursting on the screen.
    std::vector<velmora::FireworkBurst*> Fireworks() const {
        std::vector<velmora::FireworkBurst*> found;
        for (engine::Transform* child : victory->GetTransform()->Children()) {
            auto* burst = child->GetGameObject()->GetComponent<velmora::FireworkBurst>();
            if (burst && child->GetGameObject()->IsActiveInHierarchy()) found.push_back(burst);
        }
        return found;
    }
};

TEST_F(VictoryMenuTest, TheFirstFireworkComesOnceMoreThanTheIntervalOfRealTimeHasPassedAtAnyTimeScale) {
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        // The same screen serves all three passes, and a pass ends with backingToMenu set to true.
        // Without putting flag and counter back, the next scale would start with its fireworks
        // switched off.
        victory->lastFirework = 0.0f;
        victory->backingToMenu = false;
        victory->GetGameObject()->SetActive(true);
        engine::Time::SetTimeScale(scale);
        host->Step(2);  // 0.25 s: the counter has only just passed 0.2
        EXPECT_TRUE(Fireworks().empty());
        host->Step(1);
        EXPECT_EQ(Fireworks().size(), 1u);
        host->Step(3);  // the counter starts again from 0
        EXPECT_EQ(Fireworks().size(), 2u);
        // The bursts burn out, on real time too, while no new ones come.
        victory->backingToMenu = true;
        host->Step(12);
        EXPECT_TRUE(Fireworks().empty());
    }
}

TEST_F(VictoryMenuTest, FireworksBurstAtTwiceTheSizeAQuarterToAHalfOfTheWidthFromTheCentre) {
    engine::Random::Seed(7);
    victory->GetGameObject()->SetActive(true);
    auto* screen = dynamic_cast<engine::RectTransform*>(victory->GetTransform());
    const engine::Vector2 size = screen->Size();
    int left = 0, right = 0;
    for (int i = 0; i < 40; ++i) {
        // Puts the counter far past the interval, so the single step that follows is enough for a
        // new burst.
        victory->lastFirework = 1.0f;
        host->Step(1);
        std::vector<velmora::FireworkBurst*> bursts = Fireworks();
        ASSERT_FALSE(bursts.empty());
        // The newest burst stands first, behind the panel.
        auto* rect = dynamic_cast<engine::RectTransform*>(screen->GetChild(0));
        ASSERT_NE(rect->GetGameObject()->GetComponent<velmora::FireworkBurst>(), nullptr);
        const engine::Vector2 at = rect->AnchoredPosition();
        // The distance counts to either side: on a screen 1200 wide, x lies between 300 and 600 or
        // between -600 and -300. The 0.01 absorbs rounding.
        EXPECT_GE(std::abs(at.x), size.x / 4.0f - 0.01f);
        EXPECT_LE(std::abs(at.x), size.x / 2.0f + 0.01f);
        EXPECT_LE(std::abs(at.y), size.y / 2.0f + 0.01f);
        EXPECT_FLOAT_EQ(rect->LocalScale().x, velmora::VictoryMenu::FIREWORK_SCALE);
        (at.x < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
}

TEST_F(VictoryMenuTest, TheReturnStopsTheFireworksMarksTheGoalAndSavesTheStartedSlotOnce) {
    screens->OpenVictoryMenu();
    EXPECT_TRUE(screens->IsVictoryMenuShowing());
    Seconds(1.0f);
    EXPECT_FALSE(Fireworks().empty());
    victory->BackToMenu();
    const size_t bursting = Fireworks().size();
    victory->BackToMenu();
    host->Step(4);
    // Compared with "at most" because bursts already under way may burn out during these four
    // frames.
    EXPECT_LE(Fireworks().size(), bursting) << "no new fireworks once the return has begun";
    EXPECT_TRUE(saves.records.empty());
    ASSERT_TRUE(ReachesMainMenu());
    ASSERT_EQ(saves.records.size(), 1u);
    EXPECT_TRUE(saves.records[0].forced);
    EXPECT_TRUE(saves.records[0].goalTriggered);
    EXPECT_TRUE(saves.records[0].slotStarted) << "the game can be continued with its goal done";
    EXPECT_TRUE(Goal()->triggered);
    EXPECT_TRUE(game->gameStarted);
}

TEST_F(VictoryMenuTest, TheScreenNamesTheGoalReached) {
    screens->OpenVictoryMenu();
    const std::string message = screens->victoryMessage->Text();
    EXPECT_NE(message.find(Goal()->GetName()), std::string::npos) << message;
    EXPECT_EQ(message.find("{0}"), std::string::npos);
}

}  // namespace
