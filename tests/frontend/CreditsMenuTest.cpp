/*
 * Runs the credits panel through opening, scrolling, starting over, closing and opening again, and
 * checks that its text names the libraries used. Open puts the text back at its start position at
 * once, but scrolling waits until the panel has slid in and isOpen is set. The tests advance the
 * host in fixed frames and compare the label's anchored height between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/frontend/EndScreenFixture.h"

namespace {

using endscreentest::EndScreenTest;

class CreditsMenuTest : public EndScreenTest {
protected:
    engine::RectTransform* Text() const {
        return dynamic_cast<engine::RectTransform*>(credits->creditsText->GetTransform());
    }
};

TEST_F(CreditsMenuTest, TheCreditsStartBelowScrollOnRealTimeOnceOpenAndStartOverWhenGoneBy) {
    // A position far from the start shows that Open resets it, and a height of only 45 keeps one
    // full pass short.
    Text()->SetAnchoredPosition({0.0f, 500.0f});
    Text()->SetSizeDelta({1040.0f, 45.0f});
    engine::Time::SetTimeScale(0.0f);  // opened from the pause menu's settings
    credits->Open();
    EXPECT_FALSE(credits->isOpen);
    EXPECT_FLOAT_EQ(Text()->AnchoredPosition().y, -100.0f);
    host->Step(2);
    EXPECT_FLOAT_EQ(Text()->AnchoredPosition().y, -100.0f) << "still sliding in";
    ASSERT_TRUE(host->StepUntil([this] { return credits->isOpen; }, 10));
    const float start = Text()->AnchoredPosition().y;
    host->Step(8);  // one second
    EXPECT_NEAR(Text()->AnchoredPosition().y, start + velmora::CreditsMenu::SCROLL_SPEED, 0.01f);
    // From -100 past a height of 45 takes about five seconds; then it starts over.
    bool restarted = false;
    float highest = Text()->AnchoredPosition().y;
    // 48 frames at eight to the second are six seconds, a little more than one pass needs.
    for (int i = 0; i < 48 && !restarted; ++i) {
        host->Step(1);
        const float y = Text()->AnchoredPosition().y;
        // The text otherwise only moves up, so a drop marks the restart.
        if (y < highest) {
            restarted = true;
            EXPECT_FLOAT_EQ(y, -100.0f);
            // The frame that would pass 45 may already show the restart, so the highest position
            // seen can be up to one frame's travel short of it.
            EXPECT_GT(highest, 45.0f - velmora::CreditsMenu::SCROLL_SPEED * kFrame);
        }
        highest = std::max(highest, y);
    }
    EXPECT_TRUE(restarted);
}

TEST_F(CreditsMenuTest, CloseSlidesThePanelAwayAndThePanelCanOpenAgain) {
    credits->Open();
    Seconds(0.5f);
    credits->Close();
    Seconds(0.5f);
    EXPECT_FALSE(credits->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(manager->hasMenuOpen());
    credits->Open();
    // The second opening has to slide in again before it counts as open, just like the first.
    EXPECT_FALSE(credits->isOpen);
    EXPECT_FLOAT_EQ(Text()->AnchoredPosition().y, -100.0f);
    Seconds(0.5f);
    EXPECT_TRUE(credits->isOpen);
}

TEST_F(CreditsMenuTest, TheCreditsNameEveryLibraryWithItsLicence) {
    const std::string text = credits->creditsText->Text();
    for (const char* name : {"Velmora team", "SDL2", "SDL2_ttf", "DejaVu", "librsvg", "FluidSynth", "TimGM6mb", "zlib",
                             "pugixml", "stb", "GoogleTest", "Google Benchmark", "LGPL", "MIT", "Apache", "BSD"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_GT(Text()->Size().y, 300.0f) << "the label is as tall as its text";
}

}  // namespace
