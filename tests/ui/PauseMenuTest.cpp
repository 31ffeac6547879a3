/*
 * Checks the pause menu's two ways out, continuing and quitting, against the time scale, the menu
 * stack and counters fed by static hooks. The fixture installs the hooks after the base scene is
 * built, and each test then steps 1/8 s frames to land before, inside or after a slide or fade.
 * Calls repeated during a transition are expected to have no effect.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/PauseMenu.h"

namespace {

using velmora::PauseMenu;

class PauseMenuTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // This hook and the next are static and capture this fixture, so TearDown empties them
        // before the fixture goes away.
        PauseMenu::saveProfile = [this] { ++saves; };
        PauseMenu::hideHoverHint = [this] { ++hints; };
        velmora::UiSounds::fadeOutMusic = [this](float) { ++musicFades; };
        pause = Panel<PauseMenu>();
    }
    void TearDown() override {
        PauseMenu::saveProfile = nullptr;
        PauseMenu::hideHoverHint = nullptr;
        PanelTest::TearDown();
    }

    PauseMenu* pause = nullptr;
    int saves = 0, hints = 0, musicFades = 0;
};

TEST_F(PauseMenuTest, StopsTimeFromShowOnAndContinuesOnlyOnceTheSlideInEnded) {
    pause->Show();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(manager->hasMenuOpen());
    pause->Continue();  // mid slide: ignored
    host->Step(3);
    EXPECT_TRUE(manager->hasMenuOpen());
    int actions = 0;
    pause->Close([&] { ++actions; });
    pause->Close([&] { ++actions; });  // a second press during the slide-out
    pause->Continue();
    // Two frames, 0.25 s, end inside the slide-out; by 0.5 s it has finished, the action has run
    // and time moves again.
    host->Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still sliding out";
    host->Step(2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(manager->hasMenuOpen());
}

TEST_F(PauseMenuTest, QuitSavesOnceAndFadesToBlackWhilePausedBeforeLeaving) {
    pause->Show();
    host->Step(3);
    pause->Quit();
    pause->Quit();
    pause->Continue();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(velmora::LoadingIndicator::instance(), nullptr);
    EXPECT_TRUE(velmora::LoadingIndicator::instance()->IsShowing());
    // After four frames, 0.5 s, the game is still paused and the hint hook has not run; five more,
    // 1.125 s in all, cover the whole fade.
    host->Step(4);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    host->Step(5);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(musicFades, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_NE(velmora::Fader::existingInstance(), nullptr);
    EXPECT_FLOAT_EQ(velmora::Fader::existingInstance()->FaderImage()->Alpha(), 1.0f);
}

}  // namespace

namespace {

TEST_F(PauseMenuTest, ThePointerMovesTheCursorAndAClickContinues) {
    pause->Show();
    // 0.5 / 0.125 + 0.5 = 4.5, cut to 4 frames, enough for the slide-in to end before the pointer
    // is used.
    Seconds(0.5f);
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Hover("Canvas/PauseMenu/Panel/Quit"));
    host->Step(1);
    EXPECT_EQ(pause->menu->GetYIndex(), 2);
    EXPECT_EQ(saves, 0) << "hovering does not press";
    ASSERT_TRUE(ui.Click("Canvas/PauseMenu/Panel/Continue"));
    EXPECT_EQ(pause->menu->GetYIndex(), 0);
    Seconds(0.5f);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(saves, 0);
}

}  // namespace
