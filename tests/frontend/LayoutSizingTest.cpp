/*
 * Checks components that take a rectangle's size, position or scale from another rectangle or from
 * its own sides. The usual path is to make a target and an element on the shared canvas, add the
 * component while the element is inactive, fill in its fields and then activate it. Activating
 * does the first run at once, so results are read without stepping a frame. Tests of the later
 * runs change the target afterwards and step the headless host until a run is due. Expected values
 * are small exact quotients or sums, which is why plain equality is enough.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/LogCapture.h"
#include "engine/ui/LayoutElement.h"
#include "frontend/sizing/CopyRTSizeToLayoutElement.h"
#include "frontend/sizing/CopyRectTransformPosition.h"
#include "frontend/sizing/CopySize.h"
#include "frontend/sizing/ScaleFromDimension.h"
#include "frontend/sizing/SquareFromDimension.h"
#include "frontend/sizing/WidthEqualsHeight.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

class LayoutSizingTest : public layouttest::LayoutFixture {
protected:
    // A component added to a new rectangle while its object is inactive, so the test sets it up
    // before the first run; Activate() then enables it as a screen opening would.
    template <typename T>
    T* Inactive(engine::RectTransform* rect) {
        // Switching the object off has to come before AddComponent: on an active object the
        // component runs as soon as it is added, before the test could give it a target. The
        // missing-target test relies on exactly that. The object stays inactive until Activate().
        rect->GetGameObject()->SetActive(false);
        return rect->GetGameObject()->AddComponent<T>();
    }
    // Also serves to enable an object a second time after a test has switched it off, which is how
    // repeated screen openings are played through.
    static void Activate(engine::Component* component) { component->GetGameObject()->SetActive(true); }
};

// The same x offset goes into the heights as into the widths.
TEST_F(LayoutSizingTest, CopyRTSizeWritesTheTargetSizePlusTheXOffset) {
    // The width and height here are the expected results; the target itself is 100 x 50 in each
    // case.
    struct Case {
        bool addOffset, negative;
        float width, height;
    };
    // With the target at x = 20 the sizes become 100 + 20 = 120 and 50 + 20 = 70, or 100 - 20 = 80
    // and 50 - 20 = 30 when negative. The target's y of 5 differs from x on purpose of the check:
    // using it for the heights would give 55 or 45.
    const Case cases[] = {{false, false, 100, 50}, {true, false, 120, 70}, {true, true, 80, 30}};
    engine::RectTransform* target = Rect("Target", {100, 50}, {20, 5});
    for (const Case& c : cases) {
        engine::RectTransform* own = Rect("Own", {10, 10});
        // The layout element has to be on the object before the copy is activated, since the first
        // run writes into it straight away.
        auto* element = own->GetGameObject()->AddComponent<engine::LayoutElement>();
        auto* copy = Inactive<CopyRTSizeToLayoutElement>(own);
        copy->TargetDimension = target;
        copy->MinWidth = copy->PrefWidth = copy->MinHeight = copy->PrefHeight = true;
        copy->AddXOffset = c.addOffset;
        copy->NegativeOffset = c.negative;
        Activate(copy);
        EXPECT_EQ(element->MinWidth(), c.width);
        EXPECT_EQ(element->PreferredWidth(), c.width);
        EXPECT_EQ(element->MinHeight(), c.height);
        EXPECT_EQ(element->PreferredHeight(), c.height);
    }
}

// A size whose flag is off keeps the layout element's unset value of -1, so the -1 checks tell
// "not written" apart from any copied size.
TEST_F(LayoutSizingTest, CopyRTSizeWritesOnlyFlaggedSizesAndSkipsEqualSizes) {
    engine::RectTransform* target = Rect("Target", {100, 50});
    engine::RectTransform* own = Rect("Own", {10, 10});
    auto* element = own->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* copy = Inactive<CopyRTSizeToLayoutElement>(own);
    copy->TargetDimension = target;
    copy->PrefWidth = true;
    Activate(copy);
    EXPECT_EQ(element->PreferredWidth(), 100.f);
    EXPECT_EQ(element->MinWidth(), -1.f);
    EXPECT_EQ(element->PreferredHeight(), -1.f);

    // Already the target's size (within rounding noise): the element is left as it is.
    engine::RectTransform* same = Rect("Same", {100.000001f, 50});
    auto* sameElement = same->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* sameCopy = Inactive<CopyRTSizeToLayoutElement>(same);
    sameCopy->TargetDimension = target;
    sameCopy->PrefWidth = true;
    Activate(sameCopy);
    // Three frames are about 0.047 s, past the first re-run at 0.025 s, so neither the run at
    // enabling nor a later one may have written the width.
    host->Step(3);
    EXPECT_EQ(sameElement->PreferredWidth(), -1.f);
}

// The layout settles over the first frames: a target that gets its size late is copied by the
// re-runs after enabling, the last one a second later; SeveralResize starts the same series.
TEST_F(LayoutSizingTest, CopyRTSizeRunsAgainWhileTheLayoutSettles) {
    // Each new target height marks one stage: 60 must come from the early re-runs, 70 from the
    // late one, 80 from SeveralResize and 90 from the series it starts.
    engine::RectTransform* target = Rect("Target", {100, 50});
    engine::RectTransform* own = Rect("Own", {10, 10});
    auto* element = own->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* copy = Inactive<CopyRTSizeToLayoutElement>(own);
    copy->TargetDimension = target;
    copy->PrefHeight = true;
    Activate(copy);
    // Changed after the run at enabling has already copied 50, so a 60 can only come from a
    // re-run.
    target->SetSizeDelta({100, 60});
    StepSeconds(0.025f);
    EXPECT_EQ(element->PreferredHeight(), 60.f);
    StepSeconds(0.075f);  // past the runs at 0.05 and 0.075 s
    target->SetSizeDelta({100, 70});
    // About 0.6 s after enabling: the early runs are over and the late one is not yet due, so the
    // height of 70 must not have been seen. The next half second takes the clock past 1 s, where
    // the last run picks it up.
    StepSeconds(0.5f);
    EXPECT_EQ(element->PreferredHeight(), 60.f);
    StepSeconds(0.5f);
    EXPECT_EQ(element->PreferredHeight(), 70.f);
    target->SetSizeDelta({100, 80});
    StepSeconds(2.f);
    EXPECT_EQ(element->PreferredHeight(), 70.f);  // no more runs of its own

    // The first run of the new series happens inside the call, so 80 is there before any frame is
    // stepped.
    copy->SeveralResize();
    EXPECT_EQ(element->PreferredHeight(), 80.f);
    target->SetSizeDelta({100, 90});
    StepSeconds(1.f);
    EXPECT_EQ(element->PreferredHeight(), 90.f);
}

// Here the components go onto an active object on purpose: they run on being added, find no
// target, log a warning that ends in the object's name and leave the rectangle at 10 x 10. The
// capture is created first so that it is listening by then.
TEST_F(LayoutSizingTest, MissingTargetsAreReported) {
    engine::LogCapture log;
    engine::RectTransform* own = Rect("Lonely", {10, 10});
    own->GetGameObject()->AddComponent<engine::LayoutElement>();
    own->GetGameObject()->AddComponent<CopyRTSizeToLayoutElement>();
    own->GetGameObject()->AddComponent<CopySize>();
    EXPECT_TRUE(log.Contains(std::string(CopyRTSizeToLayoutElement::NO_TARGET_WARNING) + "Lonely"));
    EXPECT_TRUE(log.Contains(std::string(CopySize::NO_TARGET_WARNING) + "Lonely"));
    EXPECT_EQ(own->Size(), (engine::Vector2{10, 10}));
}

TEST_F(LayoutSizingTest, CopySizeTakesTheTargetSizeKeepingItsAnchors) {
    engine::RectTransform* target = Rect("Target", {120, 45});
    engine::RectTransform* own = Rect("Own", {0, 0});
    // Anchors from 0.25 to 0.5 span a quarter of the 1200 unit wide canvas (2400 pixels at 2 per
    // unit), which is 300 units. Reaching a width of 120 therefore takes more than copying the
    // target's size delta, and the anchors must not be moved to get there.
    own->SetAnchors({0.25f, 0.5f}, {0.5f, 0.5f});
    auto* copy = Inactive<CopySize>(own);
    copy->TargetDimension = target;
    Activate(copy);
    EXPECT_EQ(own->Size(), (engine::Vector2{120, 45}));
    EXPECT_EQ(own->AnchorMin(), (engine::Vector2{0.25f, 0.5f}));
    target->SetSizeDelta({130, 45});
    StepSeconds(0.025f);
    EXPECT_EQ(own->Size(), (engine::Vector2{130, 45}));
}

// The target is assigned after the component is already enabled, so it has to be read in the frame
// update rather than once at the start. The second move checks that the following goes on after
// the first copy.
TEST_F(LayoutSizingTest, CopyPositionFollowsTheTargetEveryFrame) {
    engine::RectTransform* target = Rect("Target", {10, 10}, {40, -30});
    engine::RectTransform* own = Rect("Own", {10, 10});
    own->GetGameObject()->AddComponent<CopyRectTransformPosition>()->Target = target;
    host->Step(1);
    EXPECT_EQ(own->Position(), target->Position());
    target->SetAnchoredPosition({-100, 12});
    host->Step(1);
    EXPECT_EQ(own->Position(), target->Position());
}

// A 200 x 100 target and a 50 x 50 element at scale 1.
TEST_F(LayoutSizingTest, ScaleFromDimensionByMode) {
    using Mode = ScaleFromDimension::SquareFromMode;
    struct Case {
        Mode mode;
        float factor;
    };
    // The two possible factors are 200 / 50 = 4 from the widths and 100 / 50 = 2 from the heights.
    // The height ratio of 0.5 then halves only the y scale, so a factor of 4 gives (4, 2, 1).
    const Case cases[] = {{Mode::Larger, 4}, {Mode::Smaller, 2}, {Mode::Width, 4}, {Mode::Height, 2}};
    engine::RectTransform* target = Rect("Target", {200, 100});
    for (const Case& c : cases) {
        engine::RectTransform* own = Rect("Own", {50, 50});
        auto* scale = Inactive<ScaleFromDimension>(own);
        scale->TargetDimension = target;
        scale->Mode = c.mode;
        scale->WidthRatio = 1.f;
        scale->HeightRatio = 0.5f;
        Activate(scale);
        EXPECT_EQ(own->LocalScale(), (engine::Vector3{c.factor, c.factor * 0.5f, 1})) << static_cast<int>(c.mode);
        EXPECT_TRUE(scale->IsResized());
    }
}

// The platform's own mode wins when asked for; an unknown mode changes nothing.
TEST_F(LayoutSizingTest, ScaleFromDimensionModeChoiceAndUnknownMode) {
    // Height would give 100 / 50 = 2 and Width gives 200 / 50 = 4, so a scale of 4 shows that
    // MobileMode was used in place of Mode.
    engine::RectTransform* target = Rect("Target", {200, 100});
    engine::RectTransform* own = Rect("Own", {50, 50});
    auto* scale = Inactive<ScaleFromDimension>(own);
    scale->TargetDimension = target;
    scale->Mode = ScaleFromDimension::SquareFromMode::Height;
    scale->UseSpecificForPlatform = true;
    scale->MobileMode = ScaleFromDimension::SquareFromMode::Width;
    Activate(scale);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{4, 4, 1}));

    scale->UseSpecificForPlatform = false;
    scale->Mode = static_cast<ScaleFromDimension::SquareFromMode>(7);
    // RetryResize goes back to scale 1 before it looks for a factor. With a mode it does not know
    // it finds none, so the earlier 4 is gone, the scale stays at 1 and the element counts as not
    // resized.
    scale->RetryResize();
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(scale->IsResized());
}

// Enabling again does not scale twice; with DelayedRetry it starts over from 1 shortly after.
TEST_F(LayoutSizingTest, ScaleFromDimensionRemembersThatItScaled) {
    engine::RectTransform* target = Rect("Target", {200, 100});
    engine::RectTransform* own = Rect("Own", {50, 50});
    auto* scale = Inactive<ScaleFromDimension>(own);
    scale->TargetDimension = target;
    Activate(scale);
    own->GetGameObject()->SetActive(false);
    // Widened while the element is off: a fresh calculation on enabling would give 400 / 50 = 8,
    // so the 4 that remains proves that the second enabling left the scale alone.
    target->SetSizeDelta({400, 100});
    Activate(scale);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{4, 4, 1}));

    engine::RectTransform* retried = Rect("Retried", {50, 50});
    auto* again = Inactive<ScaleFromDimension>(retried);
    again->TargetDimension = target;
    again->DelayedRetry = true;
    Activate(again);
    // With DelayedRetry the enabling itself leaves scale 1 and the resized flag off; the factor of
    // 400 / 50 = 8 arrives only once the delay has passed.
    EXPECT_EQ(retried->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(again->IsResized());
    StepSeconds(0.05f);
    EXPECT_EQ(retried->LocalScale(), (engine::Vector3{8, 8, 1}));
    EXPECT_TRUE(again->IsResized());
}

// An element without width gives no factor: it keeps trying every 0.025 s until it has one.
TEST_F(LayoutSizingTest, ScaleFromDimensionRetriesUntilTheElementHasASize) {
    engine::RectTransform* target = Rect("Target", {200, 100});
    // A width of 0 would mean dividing 200 by 0, and an infinite scale must never reach the
    // transform. Once the width is 25 the next try gives 200 / 25 = 8.
    engine::RectTransform* own = Rect("Own", {0, 50});
    auto* scale = Inactive<ScaleFromDimension>(own);
    scale->TargetDimension = target;
    scale->Mode = ScaleFromDimension::SquareFromMode::Width;
    Activate(scale);
    StepSeconds(0.1f);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(scale->IsResized());
    own->SetSizeDelta({25, 50});
    StepSeconds(0.03f);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{8, 8, 1}));
    EXPECT_TRUE(std::isfinite(own->LocalScale().x));
}

// A target that has no size yet would give a factor of 0: the element is not shrunk to nothing
// but waits for the target's size.
TEST_F(LayoutSizingTest, ScaleFromDimensionWaitsForTheTargetsSize) {
    engine::RectTransform* target = Rect("Target", {0, 0});
    engine::RectTransform* own = Rect("Own", {50, 50});
    auto* scale = Inactive<ScaleFromDimension>(own);
    scale->TargetDimension = target;
    Activate(scale);
    StepSeconds(0.1f);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(scale->IsResized());
    // The next try after this finds 100 / 50 = 2; the 0.03 s step is just long enough to contain
    // one 0.025 s interval.
    target->SetSizeDelta({100, 100});
    StepSeconds(0.03f);
    EXPECT_EQ(own->LocalScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(LayoutSizingTest, SquareFromDimension) {
    using Mode = SquareFromDimension::SquareFromMode;
    struct Case {
        const char* what;
        bool withTarget;
        Mode mode;
        float widthRatio, heightRatio;
        engine::Vector2 expected;
    };
    // Without a target the element's own 300 x 120 supplies the side. The chosen side is
    // multiplied by each ratio, so a target width of 80 at 2:1 gives 160 x 80. An unknown mode
    // leaves the size untouched.
    const Case cases[] = {
        {"own smaller side", false, Mode::Smaller, 1, 1, {120, 120}},
        {"own larger side", false, Mode::Larger, 1, 1, {300, 300}},
        {"target width, 2:1", true, Mode::Width, 2, 1, {160, 80}},
        {"target height", true, Mode::Height, 1, 1, {90, 90}},
        {"unknown mode", true, static_cast<Mode>(9), 1, 1, {300, 120}},
    };
    engine::RectTransform* target = Rect("Target", {80, 90});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RectTransform* own = Rect("Own", {300, 120});
        auto* square = Inactive<SquareFromDimension>(own);
        if (c.withTarget) square->TargetDimension = target;
        square->Mode = c.mode;
        square->WidthRatio = c.widthRatio;
        square->HeightRatio = c.heightRatio;
        Activate(square);
        EXPECT_EQ(own->Size(), c.expected);
    }
}

// Without a target the element's own height of 120 becomes its width, at once on being added. With
// a target both sides take the target's height, 64, and its width of 10 plays no part; the re-run
// after 0.025 s then follows the change to 70.
TEST_F(LayoutSizingTest, WidthEqualsHeight) {
    engine::RectTransform* own = Rect("Own", {300, 120});
    own->GetGameObject()->AddComponent<WidthEqualsHeight>();
    EXPECT_EQ(own->Size(), (engine::Vector2{120, 120}));

    engine::RectTransform* target = Rect("Target", {10, 64});
    engine::RectTransform* follower = Rect("Follower", {300, 120});
    auto* equal = Inactive<WidthEqualsHeight>(follower);
    equal->TargetHeight = target;
    Activate(equal);
    EXPECT_EQ(follower->Size(), (engine::Vector2{64, 64}));
    target->SetSizeDelta({10, 70});
    StepSeconds(0.025f);
    EXPECT_EQ(follower->Size(), (engine::Vector2{70, 70}));
}

}  // namespace
}  // namespace velmora
