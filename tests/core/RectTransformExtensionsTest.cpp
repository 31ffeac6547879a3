/*
 * Checks the geometry helpers for UI rectangles: world rectangles, containment, height
 * containment, overlap and the debug outlines. The fixture builds a canvas with one container, and
 * each test places further rectangles beside it in the same coordinates. In those units the
 * container spans 100 to 400 in x and 100 to 500 in y, which the expected results rely on. The
 * debug switch and its list of lines are static, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "core/RectTransformExtensions.h"
#include "engine/ui/UiTestSupport.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using velmora::RectTransformExtensions;

namespace {

// A 300 x 400 container with its lower-left corner at (100, 100).
class RectTransformExtensionsTest : public uitest::CanvasTest {
protected:
    void SetUp() override {
        // The base class has to run first, because Place hangs its rectangles under the canvas
        // that it provides.
        CanvasTest::SetUp();
        container = Place("Container", {100, 100}, {300, 400});
    }
    void TearDown() override {
        RectTransformExtensions::debug = false;
        // The recorded lines pile up in a static list, so they are cleared or the next test would
        // count them too.
        RectTransformExtensions::DebugLines().clear();
        CanvasTest::TearDown();
    }
    RectTransform* Place(const char* name, Vector2 position, Vector2 size) {
        return uitest::Rect(name, canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, position, size);
    }
    RectTransform* container = nullptr;
};

}  // namespace

TEST_F(RectTransformExtensionsTest, WorldRectStartsAtTheLowerLeftCornerAndScales) {
    const engine::UiRect plain = RectTransformExtensions::GetWorldRect(container);
    // Scaling must leave the corner where it is and change just the extents: the width doubles and
    // the height halves.
    container->SetLocalScale(Vector3(2.0f, 0.5f, 1.0f));
    const engine::UiRect scaled = RectTransformExtensions::GetWorldRect(container);
    EXPECT_FLOAT_EQ(scaled.x, plain.x);
    EXPECT_FLOAT_EQ(scaled.y, plain.y);
    EXPECT_FLOAT_EQ(scaled.width, plain.width * 2.0f);
    EXPECT_FLOAT_EQ(scaled.height, plain.height * 0.5f);
}

TEST_F(RectTransformExtensionsTest, ContainmentCountsLowerEdgesInAndUpperEdgesOut) {
    struct Case {
        const char* what;
        Vector2 position, size;
        bool fully, height;
    };
    // The third case ends at 350 + 50 = 400 and 450 + 50 = 500, exactly on the container's upper
    // edges, which already count as outside. The fourth ends at 430 in x but spans 150 to 200 in
    // y, so it fails the full test and passes the height test.
    const Case cases[] = {
        {"inside", {150, 150}, {50, 50}, true, true},
        {"on the lower edges", {100, 100}, {50, 50}, true, true},
        {"reaching the upper edges", {350, 450}, {50, 50}, false, false},
        {"sticking out to the right only", {380, 150}, {50, 50}, false, true},
        {"far to the side, inside in height", {2000, 200}, {10, 10}, false, true},
        {"below", {150, 20}, {50, 50}, false, false},
    };
    for (const Case& c : cases) {
        RectTransform* child = Place(c.what, c.position, c.size);
        EXPECT_EQ(RectTransformExtensions::IsFullyWithin(child, container), c.fully) << c.what;
        EXPECT_EQ(RectTransformExtensions::IsWithinHeight(child, container), c.height) << c.what;
    }
}

TEST_F(RectTransformExtensionsTest, OverlapIsStrictAndCanTurnMirroredRectanglesRound) {
    RectTransform* across = Place("Across", {350, 450}, {100, 100});
    // It starts at x = 400, where the container ends. A shared edge has no area, so this is not an
    // overlap.
    RectTransform* touching = Place("Touching", {400, 100}, {50, 50});
    EXPECT_TRUE(RectTransformExtensions::Overlaps(across, container));
    EXPECT_FALSE(RectTransformExtensions::Overlaps(touching, container));

    // Mirrored in x: its world rectangle has a negative width.
    RectTransform* mirrored = Place("Mirrored", {150, 150}, {50, 50});
    // The corner stays at x = 150 while the width becomes negative, so the far side lies at 100.
    // Turned round, the rectangle spans 100 to 150 and overlaps the container; taken as it stands,
    // it does not.
    mirrored->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    EXPECT_LT(RectTransformExtensions::GetWorldRect(mirrored).width, 0.0f);
    EXPECT_FALSE(RectTransformExtensions::Overlaps(mirrored, container, false));
    EXPECT_TRUE(RectTransformExtensions::Overlaps(mirrored, container, true));
}

TEST_F(RectTransformExtensionsTest, MissingRectanglesAreNeverWithinOrOverlapping) {
    EXPECT_FALSE(RectTransformExtensions::IsFullyWithin(nullptr, container));
    EXPECT_FALSE(RectTransformExtensions::IsWithinHeight(container, nullptr));
    EXPECT_FALSE(RectTransformExtensions::Overlaps(nullptr, nullptr, true));
}

TEST_F(RectTransformExtensionsTest, DebugOutlinesTheFirstInYellowAndTheSecondByResult) {
    RectTransform* inside = Place("Inside", {150, 150}, {50, 50});
    RectTransform* outside = Place("Outside", {0, 0}, {50, 50});
    // With the switch off the call must record nothing.
    RectTransformExtensions::IsFullyWithin(inside, container);
    EXPECT_TRUE(RectTransformExtensions::DebugLines().empty());

    RectTransformExtensions::debug = true;
    RectTransformExtensions::IsFullyWithin(inside, container);
    RectTransformExtensions::Overlaps(outside, container);
    const auto& lines = RectTransformExtensions::DebugLines();
    // Two calls, two rectangles each and four edges per rectangle give 16. The second call starts
    // at index 8, so 12 is the first edge of its container, red because the rectangles do not
    // overlap. The assertion stops the test before a short list is indexed.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0].color, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    EXPECT_EQ(lines[4].color, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(lines[12].color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The four edges close the outline.
    EXPECT_EQ(lines[3].to, lines[0].from);
}
