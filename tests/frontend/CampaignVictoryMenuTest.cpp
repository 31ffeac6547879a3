#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/frontend/EndScreenFixture.h"
#include "ui/PlayerInputAxes.h"
#include "ui/animation/GraduallyFillingText.h"

namespace {

using endscreentest::EndScreenTest;

class CampaignVictoryMenuTest : public EndScreenTest {
protected:
    void SetUp() override {
        EndScreenTest::SetUp();
        // Keys without texts read as themselves: two short captions, the second one without picture.
        picture = engine::SpriteRegistry::Get("ending/ending_garden");
        ending->endingTextQuotes = {"first", "second"};
        ending->endingSprites = {picture};
        captionRect = dynamic_cast<engine::RectTransform*>(ending->fillText->GetTransform());
        captionY = captionRect->AnchoredPosition().y;
        island = engine::GameObject::Create("BottomMenu");
    }
    void TearDown() override {
        engine::ScriptedInput::ReleaseAction(velmora::PlayerInputAxes::GetCancelButtonName());
        EndScreenTest::TearDown();
    }
    std::string Caption() const { return ending->fillText->message->Text(); }

    engine::SpritePtr picture;
    engine::RectTransform* captionRect = nullptr;
    float captionY = 0.0f;
    engine::GameObject* island = nullptr;
};

TEST_F(CampaignVictoryMenuTest, SlidesFollowOneAnotherAndTheEndingReturnsWithTheGoalReached) {
    ending->Show();
    EXPECT_FALSE(island->IsActiveSelf()) << "the island's bottom bar hides behind the ending";
    EXPECT_EQ(ending->frame, -1);
    Seconds(0.5f);  // slid in: the first slide starts
    EXPECT_EQ(ending->frame, 0);
    Seconds(1.0f);
    EXPECT_EQ(ending->targetImage->GetSprite(), picture);
    EXPECT_FLOAT_EQ(ending->targetImage->Alpha(), 1.0f);
    EXPECT_EQ(Caption().find("first"), 0u) << Caption();
    EXPECT_FLOAT_EQ(captionRect->AnchoredPosition().y, captionY);
    ASSERT_TRUE(host->StepUntil([this] { return ending->frame == 1; }, 60));
    // Typed (5 characters at 1/24 s), shown half a second more, then held for 3 s.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ending->targetImage->Alpha(), 0.0f) << "no picture for this slide";
    EXPECT_FLOAT_EQ(captionRect->AnchoredPosition().y, captionY + velmora::CampaignVictoryMenu::CAPTION_RAISE);
    ASSERT_TRUE(host->StepUntil([this] { return ending->frame == 2; }, 60));
    EXPECT_TRUE(saves.records.empty());
    Seconds(3.5f);
    EXPECT_FALSE(ending->IsReturning()) << "the screen fades for 4 s before the return";
    ASSERT_TRUE(ReachesMainMenu());
    ASSERT_EQ(saves.records.size(), 1u);
    EXPECT_TRUE(saves.records[0].forced);
    EXPECT_TRUE(saves.records[0].goalTriggered);
    EXPECT_TRUE(saves.records[0].slotStarted);
    ASSERT_GE(musicFades.size(), 2u);
    EXPECT_FLOAT_EQ(musicFades.front(), velmora::CampaignVictoryMenu::ENDING_FADE);
}

TEST_F(CampaignVictoryMenuTest, WithoutTextsTheEndingGoesStraightToTheFadeAndTheReturn) {
    ending->endingTextQuotes.clear();
    ending->Show();
    Seconds(0.5f);
    EXPECT_EQ(ending->frame, 0);
    EXPECT_FALSE(ending->IsReturning());
    Seconds(3.5f);
    EXPECT_FALSE(ending->IsReturning());
    // The return begins within the next half second; how soon the main menu then replaces the
    // ending scene is the scene manager's business, so the screen may be gone by the next look.
    const engine::Handle<velmora::CampaignVictoryMenu> alive(ending);
    EXPECT_TRUE(host->StepUntil([&] { return !alive || alive->IsReturning(); }, 4));
    ASSERT_TRUE(ReachesMainMenu());
    EXPECT_EQ(saves.records.size(), 1u);
}

TEST_F(CampaignVictoryMenuTest, HoldingCancelPlaysTheEndingThreeTimesAsFastAndTheMenuAfterRunsAtNormalSpeed) {
    ending->endingTextQuotes.clear();
    engine::ScriptedInput::PressAction(velmora::PlayerInputAxes::GetCancelButtonName());
    ending->Show();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), velmora::CampaignVictoryMenu::FAST_TIME_SCALE);
    // The 4 s wait, at three times the speed, is over within 1.5 s.
    const engine::Handle<velmora::CampaignVictoryMenu> alive(ending);
    EXPECT_TRUE(host->StepUntil([&] { return !alive || alive->IsReturning(); }, 12));
    host->Step(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "cancel is still held";
    ASSERT_TRUE(ReachesMainMenu());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(CampaignVictoryMenuTest, ReleasingCancelGoesBackToNormalSpeed) {
    ending->Show();
    Seconds(0.5f);
    engine::ScriptedInput::PressAction(velmora::PlayerInputAxes::GetCancelButtonName());
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), velmora::CampaignVictoryMenu::FAST_TIME_SCALE);
    engine::ScriptedInput::ReleaseAction(velmora::PlayerInputAxes::GetCancelButtonName());
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(CampaignVictoryMenuTest, AnEarlyNextFrameDoesNotLetTheSkippedSlideAdvanceTheShowAgain) {
    // The second caption takes over two seconds to type, so it ends well after the first would.
    ending->endingTextQuotes = {"one", "a much longer second caption that takes a while to type", "three"};
    ending->Show();
    Seconds(0.75f);
    ASSERT_TRUE(ending->fillText->IsDone()) << "the first caption is typed and waits";
    ending->NextFrame();  // straight to the second slide while the first one is held
    EXPECT_EQ(ending->frame, 1);
    // The first slide's own wait would have ended about here; the second slide holds on.
    Seconds(4.25f);
    EXPECT_EQ(ending->frame, 1);
    ASSERT_TRUE(host->StepUntil([this] { return ending->frame == 2; }, 20));
}

}  // namespace
