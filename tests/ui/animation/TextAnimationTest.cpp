// The typewriter of character speech and the counting numbers of the currency displays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/animation/AnimatedTextIncrease.h"
#include "ui/animation/GraduallyFillingText.h"

namespace {

using velmora::AnimatedTextIncrease;
using velmora::GraduallyFillingText;

// Frames of 1/8 s and a delay of 1/4 s are exact in float, so reveals land on known frames.
constexpr float kFrame = 0.125f;
constexpr float kDelay = 0.25f;

// Time moves only through Frames here, so a count of frames is an exact measure of the delays
// between characters.
class TextAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create<engine::RectTransform>("Speech");
        label = go->AddComponent<engine::Label>();
        writer = go->AddComponent<GraduallyFillingText>();
        writer->message = label;
    }
    void Frames(int n) { host.Step(n, kFrame); }
    // Frames until the writer shows one more character (at most limit).
    int FramesToNextReveal(int limit = 50) {
        const int before = writer->activeSymbol;
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (writer->activeSymbol != before) return n;
        }
        // No frame count is negative, so a writer that stalls fails the caller's comparison
        // instead of looping for ever.
        return -1;
    }

    engine::HeadlessHost host{kFrame};
    engine::GameObject* go = nullptr;
    engine::Label* label = nullptr;
    GraduallyFillingText* writer = nullptr;
};

// The characters still to come stay in the label behind a zero alpha tag. They take up their room
// unseen, so the line does not shift as it fills.
TEST_F(TextAnimationTest, TypewriterRevealsOneCharacterPerDelayAndKeepsTheRestInPlace) {
    writer->Init("abc", false, nullptr, kDelay);
    EXPECT_EQ(label->Text(), "");
    Frames(2);  // 0.25 s does not yet exceed the delay
    EXPECT_EQ(writer->activeSymbol, 0);
    Frames(1);
    EXPECT_EQ(writer->activeSymbol, 1);
    EXPECT_EQ(label->Text(), "a<alpha=#00>bc");
    // The first character needs three frames and the later ones two, so reveals fall at 0.375,
    // 0.625 and 0.875 s.
    EXPECT_EQ(FramesToNextReveal(), 2);
    EXPECT_EQ(FramesToNextReveal(), 2);
    EXPECT_EQ(label->Text(), "abc<alpha=#00>");
    EXPECT_TRUE(writer->IsDone());
}

TEST_F(TextAnimationTest, PunctuationHoldsTheNextCharacterForThreeDelays) {
    struct Case {
        const char* text;
        int framesAfterSecond;
    };
    // The character after a full stop, comma or exclamation mark comes three delays (6 frames)
    // after it; after any other character one delay (2 frames).
    for (const Case c : {Case{"a.b", 6}, Case{"a,b", 6}, Case{"a!b", 6}, Case{"a?b", 2}, Case{"aab", 2}}) {
        writer->Init(c.text, false, nullptr, kDelay);
        // The writer is reused for the next text, so its last post time goes back to 0 and each
        // case starts with the same three frames.
        writer->lastCharPostedTime = 0.0f;
        ASSERT_EQ(FramesToNextReveal(), 3) << c.text;
        // The second character is the mark itself. It arrives after a normal delay, as the longer
        // wait applies only to what follows it.
        ASSERT_EQ(FramesToNextReveal(), 2) << c.text;
        EXPECT_EQ(FramesToNextReveal(), c.framesAfterSecond) << c.text;
    }
}

// Forty paused frames are 5 s of real time, yet none of it counts: after resuming, the first
// character still needs its full three frames.
TEST_F(TextAnimationTest, TypewriterStallsWhileTheGameIsPaused) {
    writer->Init("abc", false, nullptr, kDelay);
    engine::Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_EQ(writer->activeSymbol, 0);
    engine::Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_EQ(writer->activeSymbol, 1);
}

TEST_F(TextAnimationTest, FinishedLineCallsBackHalfASecondLaterAndHidesWhenAsked) {
    int done = 0;
    writer->Init("ab", true, [&] { ++done; }, kDelay);
    // Two characters need 3 + 2 frames. The half second that follows is four frames, so the
    // callback is still due after two and has run after four.
    Frames(5);
    ASSERT_TRUE(writer->IsDone());
    Frames(2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(go->IsActiveSelf());
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(go->IsActiveSelf());
    // Waking the hidden object must not run the finished line's callback again.
    go->SetActive(true);
    Frames(20);
    EXPECT_EQ(done, 1);
}

TEST_F(TextAnimationTest, AnEmptyLineStillCompletes) {
    int done = 0;
    writer->Init("", false, [&] { ++done; }, kDelay);
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->Text(), "");
    Frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TextAnimationTest, CharactersOfTranslationsAreRevealedWhole) {
    // Each accented letter takes two bytes in UTF-8, so these five bytes are three characters.
    // Counting bytes would put the alpha tag inside a letter and break the text.
    writer->Init("\xC3\xA9t\xC3\xA9", false, nullptr, kDelay);  // "été"
    EXPECT_EQ(writer->SymbolCount(), 3);
    Frames(3);
    EXPECT_EQ(label->Text(), "\xC3\xA9<alpha=#00>t\xC3\xA9");
    writer->AddToText("!");
    EXPECT_EQ(writer->SymbolCount(), 4);
}

// The counter writes to the same label as the writer, which is never started in these tests and so
// leaves the text to the counter.
class CountingNumberTest : public TextAnimationTest {
protected:
    void SetUp() override {
        TextAnimationTest::SetUp();
        counter = go->AddComponent<AnimatedTextIncrease>();
        counter->text = label;
    }
    AnimatedTextIncrease* counter = nullptr;
};

TEST_F(CountingNumberTest, CountsUpEasingAndCallsBackOnceAtTheEnd) {
    host.SetFrameTime(0.05f);
    int done = 0;
    // SetValue shows its number at once and hands over the callback, which then waits for the
    // count begun by AddValue.
    counter->SetValue(100, [&] { ++done; });
    EXPECT_EQ(label->Text(), "100");
    counter->AddValue(50);
    int last = 100;
    for (int i = 0; i < 4; ++i) {
        host.Step(1);
        // Equal values are allowed, since the count is shown in whole numbers and a frame may add
        // less than one.
        EXPECT_GE(counter->currentVal, last);
        EXPECT_LT(counter->currentVal, 150);
        last = counter->currentVal;
    }
    EXPECT_GT(last, 100);
    // The count is still short of 150 after 0.2 s and complete by 0.3 s.
    host.Step(2);
    EXPECT_EQ(counter->currentVal, 150);
    EXPECT_EQ(label->Text(), "150");
    EXPECT_EQ(done, 1);
    // The callback was used up by the first count, so a second count ends without calling it.
    counter->AddValue(10);
    host.Step(10);
    EXPECT_EQ(label->Text(), "160");
    EXPECT_EQ(done, 1);
}

// The flag passed with the prefix selects unscaled time. The first count, 5 - 20 = -15, therefore
// finishes while the time scale is 0.
TEST_F(CountingNumberTest, APrefixFormatsTheNumberAndUnscaledCountsRunWhilePaused) {
    counter->SetPrefix("{0} coins", true);
    counter->SetValue(5);
    EXPECT_EQ(label->Text(), "5 coins");
    engine::Time::SetTimeScale(0.0f);
    counter->AddValue(-20);
    host.Step(5, 0.1f);
    EXPECT_EQ(label->Text(), "-15 coins");

    counter->SetPrefix("", false);
    counter->AddValue(15);
    host.Step(5, 0.1f);
    // Back on scaled time, the count to 0 stays at its start until the time scale returns to 1.
    EXPECT_EQ(counter->currentVal, -15);
    engine::Time::SetTimeScale(1.0f);
    host.Step(5, 0.1f);
    EXPECT_EQ(label->Text(), "0");
}

}  // namespace
