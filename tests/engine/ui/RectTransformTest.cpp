/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into rectangles, using numbers
 * worked out by hand. The tests build a canvas, usually hang rectangles under it with
 * uitest::Rect, then change a size, parent, rotation or screen and compare the result. World
 * rectangles are in screen pixels, while sizes and anchored positions are in canvas units. The two
 * agree at 1920 x 1080, and at 1280 x 720 one unit is 2/3 of a pixel. Tests that set no screen
 * size count on the fixture starting at 1920 x 1080.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

namespace {

// The size is added to the span between the anchors, so it may be negative. In the first case the
// span is 1920 x 1080 and (-40, -60) leaves 1880 x 1020. With a centred pivot moved by -10, the
// left edge is 960 - 10 - 940 = 10.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    UiRect expectedUnits;  // in canvas units from the canvas's lower-left corner
};

// WithParamInterface adds the parameter to a fixture that is already a ::testing::Test;
// TestWithParam would bring in a second Test base.
class AnchorTest : public uitest::UiTest, public ::testing::WithParamInterface<std::tuple<AnchorCase, Vector2>> {};

// Every rectangle sits in a 1920 x 1080 reference canvas; both screens are 16:9, so the canvas
// stays 1920 x 1080 units and only the pixel scale changes.
const AnchorCase kAnchorCases[] = {
    {"stretch_with_offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 1880, 1020}},
    {"top_right_corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {1710, 960, 200, 100}},
    {"bottom_left_corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {64, 64}, {5, 5, 64, 64}},
    {"centre_left_pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {50, 0}, {300, 100}, {1010, 490, 300, 100}},
    {"top_stretched_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-100, 80}, {50, 1000, 1820, 80}},
};

TEST_P(AnchorTest, WorldRectangleFollowsAnchorsPivotAndScale) {
    const auto& [c, screen] = GetParam();
    Canvas::SetScreenSize(screen);
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    // The width alone is enough because both screens are 16:9: 1280/1920 and 720/1080 are both
    // 2/3.
    const float scale = screen.x / 1920.0f;
    // A wrong scale stops the test here, since the four world expectations below are all
    // multiplied by it.
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), scale);
    RectTransform* rect = uitest::Rect("R", canvas->GetGameObject(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);

    const UiRect world = rect->WorldRect();
    EXPECT_NEAR(world.x, c.expectedUnits.x * scale, 0.01f) << c.name;
    EXPECT_NEAR(world.y, c.expectedUnits.y * scale, 0.01f) << c.name;
    EXPECT_NEAR(world.width, c.expectedUnits.width * scale, 0.01f) << c.name;
    EXPECT_NEAR(world.height, c.expectedUnits.height * scale, 0.01f) << c.name;
    // Size() stays in canvas units, so it is compared without the scale on both screens.
    EXPECT_NEAR(rect->Size().x, c.expectedUnits.width, 0.001f) << c.name;
    EXPECT_NEAR(rect->Size().y, c.expectedUnits.height, 0.001f) << c.name;
}

// Combine crosses the five layouts with the two screens, giving ten tests; a row added to the
// table runs at both sizes.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorTest,
                         ::testing::Combine(::testing::ValuesIn(kAnchorCases),
                                            ::testing::Values(Vector2{1280, 720}, Vector2{1920, 1080})));

class RectTransformTest : public uitest::UiTest {};

}  // namespace

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsSizeAndScreenChanges) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    // The pivot is the left middle, so the left edge is at 960 + 50 = 1010 and the panel covers x
    // 1010 to 1310 and y 490 to 590.
    RectTransform* panel = uitest::Rect("Panel", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {50, 0}, {300, 100});
    // Pinned to the panel's right middle, hanging outside it.
    RectTransform* tab = uitest::Rect("Tab", panel, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {10, 0}, {20, 20});
    // Stretched over the panel, inset 5 units.
    RectTransform* fill = uitest::Rect("Fill", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});

    // The tab starts 10 past the panel's right edge at 1310, and its height of 20 is centred on y
    // 540.
    EXPECT_EQ(tab->WorldRect(), (UiRect{1320, 530, 20, 20}));
    EXPECT_EQ(fill->WorldRect(), (UiRect{1015, 495, 290, 90}));

    panel->SetSizeDelta({400, 100});  // children move and stretch with it
    // The left pivot holds x 1010 still while the right edge goes from 1310 to 1410, so the tab
    // moves by the full 100 and the fill only gets wider.
    EXPECT_EQ(tab->WorldRect(), (UiRect{1420, 530, 20, 20}));
    EXPECT_EQ(fill->WorldRect(), (UiRect{1015, 495, 390, 90}));

    Canvas::SetScreenSize({960, 540});  // half scale: every pixel position halves
    EXPECT_EQ(tab->WorldRect(), (UiRect{710, 265, 10, 10}));
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightGeometrically) {
    // This screen is not 16:9, so the width ratio (0.667) and the height ratio (0.948) differ; on
    // a 16:9 screen the match value would make no difference.
    Canvas::SetScreenSize({1280, 1024});
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    canvas->SetMatchWidthOrHeight(0.0f);
    EXPECT_NEAR(canvas->ScaleFactor(), 1280.0f / 1920.0f, 1e-5f);
    canvas->SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas->ScaleFactor(), 1024.0f / 1080.0f, 1e-5f);
    canvas->SetMatchWidthOrHeight(0.5f);
    // Half-way is the square root of the product, about 0.795, and not the plain average of about
    // 0.807.
    const float blended = std::sqrt((1280.0f / 1920.0f) * (1024.0f / 1080.0f));
    EXPECT_NEAR(canvas->ScaleFactor(), blended, 1e-5f);
    // The canvas covers the whole screen in its own units.
    EXPECT_NEAR(canvas->GetRectTransform()->Size().x, 1280.0f / blended, 0.01f);
    EXPECT_NEAR(canvas->GetRectTransform()->WorldRect().width, 1280.0f, 0.01f);
    EXPECT_NEAR(canvas->GetRectTransform()->WorldRect().height, 1024.0f, 0.01f);

    // In this mode the reference size plays no part: 1280 pixels / 2 = 640 units.
    canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_NEAR(canvas->GetRectTransform()->Size().x, 640.0f, 0.01f);
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsUnderScaleAndRotation) {
    Canvas::SetScreenSize({1280, 720});
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* panel = uitest::Rect("Panel", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {50, 0}, {300, 100});
    // The panel's centre is at canvas units (1160, 540), pixels (773.33, 360).
    const Vector2 local = panel->ScreenPointToLocal({1160.0f * 2 / 3, 360});
    // Local points are measured from the pivot in canvas units, so the centre is 1160 - 1010 = 150
    // to the right and level with it.
    EXPECT_NEAR(local.x, 150.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    EXPECT_TRUE(panel->ContainsScreenPoint({1160.0f * 2 / 3, 360}));
    EXPECT_FALSE(panel->ContainsScreenPoint({1000, 360}));  // right of its 1310-unit edge

    // Turned a quarter about its pivot, the panel reaches up instead of right.
    panel->SetLocalRotation(90.0f);
    // The pivot does not move when the panel turns, so it stays at 1010 units, or 673.33 pixels.
    const float pivotX = 1010.0f * 2 / 3;
    EXPECT_TRUE(panel->ContainsScreenPoint({pivotX, 360 + 150.0f * 2 / 3}));
    // After the turn the panel reaches just 50 units to either side of the pivot, so this point
    // 150 units to the right, its centre before, is now outside.
    EXPECT_FALSE(panel->ContainsScreenPoint({pivotX + 150.0f * 2 / 3, 360}));
}

TEST_F(RectTransformTest, SizeAndEdgeSettersKeepAnchors) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* bar = uitest::Rect("Bar", canvas->GetGameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50});
    // The anchors span the full 1920, so a width of 1000 is stored as 1000 - 1920 = -920.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    EXPECT_FLOAT_EQ(bar->Size().x, 1000);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, -920);
    EXPECT_EQ(bar->AnchorMax(), (Vector2{1, 0}));

    RectTransform* row = uitest::Rect("Row", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Insets run inwards from the named edge of the parent: the top ends at 1080 - 10 = 1070, and
    // below the right side ends at 1920 - 20 = 1900.
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_EQ(row->WorldRect().YMax(), 1070);
    EXPECT_EQ(row->WorldRect().height, 40);
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 60);
    EXPECT_EQ(row->WorldRect().XMax(), 1900);
    EXPECT_EQ(row->WorldRect().width, 60);

    RectTransform* cover = uitest::Rect("Cover", canvas->GetGameObject(), {0.2f, 0.2f}, {0.3f, 0.3f}, {0, 0}, {7, 7}, {3, 3});
    // Stretching has to override the anchors, position and size given above, or the cover would
    // not fill the canvas.
    cover->StretchToParent();
    EXPECT_EQ(cover->WorldRect(), (UiRect{0, 0, 1920, 1080}));
    cover->SetOffsetMin({10, 20});
    // Negative maximum offsets pull the right and top edges inwards: 1920 - 10 - 30 = 1880 and
    // 1080 - 20 - 40 = 1020.
    cover->SetOffsetMax({-30, -40});
    EXPECT_EQ(cover->WorldRect(), (UiRect{10, 20, 1880, 1020}));
}

TEST_F(RectTransformTest, ReparentingPlacesTheRectangleByItsAnchorsInTheNewParent) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* left = uitest::Rect("Left", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    RectTransform* right = uitest::Rect("Right", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {1000, 0}, {400, 400});
    RectTransform* child = uitest::Rect("Child", left, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_EQ(child->WorldRect(), (UiRect{0, 0, 200, 200}));
    // The child is stretched with no size of its own, so it takes the new parent's 400 x 400 as
    // well as its place.
    child->SetParent(right);
    EXPECT_EQ(child->WorldRect(), (UiRect{1000, 0, 400, 400}));

    // Keeping the world position moves the anchored position instead.
    RectTransform* badge = uitest::Rect("Badge", left, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    badge->SetParent(right, true);
    EXPECT_EQ(badge->WorldRect(), (UiRect{10, 10, 20, 20}));
    // The new parent starts at x 1000, so staying at world x 10 needs 10 - 1000 = -990.
    EXPECT_EQ(badge->AnchoredPosition(), (Vector2{-990, 10}));
}

TEST_F(RectTransformTest, MovesThroughPlainTransformCallsAreKept) {
    Canvas::SetScreenSize({1280, 720});
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* panel = uitest::Rect("Panel", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    RectTransform* coin = uitest::Rect("Coin", panel, {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {20, 20});
    // An effect puts the coin at a screen point, as flying effects do.
    coin->SetPosition({100, 50, 0});
    EXPECT_NEAR(coin->WorldRect().Center().x, 100, 0.01f);
    // The anchored position tells where it now is relative to its anchors (in canvas units).
    const Vector2 expected{(100 - 640) * 1.5f + 150, (50 - 360) * 1.5f + 150};
    // The distance from the panel's centre at pixel (640, 360) is turned into units at 1.5 per
    // pixel. The coin's anchor is the panel's lower-left corner, 150 units from that centre, so
    // 150 is added: -810 + 150 = -660 and -465 + 150 = -315.
    EXPECT_NEAR(coin->AnchoredPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(coin->AnchoredPosition().y, expected.y, 0.01f);
    // A later refresh (every frame) keeps it there, and anchor changes start from there.
    canvas->GetRectTransform()->RefreshTree();
    EXPECT_NEAR(coin->WorldRect().Center().y, 50, 0.01f);
    // The coin's pivot is its centre, so growing it must leave the centre where it is.
    coin->SetSizeDelta({40, 40});
    EXPECT_NEAR(coin->WorldRect().Center().x, 100, 0.01f);
    // Moving the parent carries the child along as usual.
    panel->SetAnchoredPosition({30, 0});
    // 30 units are 20 pixels at this scale, which takes the centre from 100 to 120.
    EXPECT_NEAR(coin->WorldRect().Center().x, 120, 0.01f);
    // The plain Transform re-parent keeps the world position too.
    coin->Transform::SetParent(canvas->GetRectTransform());
    // The qualified call above runs Transform's own SetParent instead of RectTransform's, which
    // places by anchors unless told otherwise. The refresh shows that the kept position also
    // survives a layout pass.
    canvas->GetRectTransform()->RefreshTree();
    EXPECT_NEAR(coin->WorldRect().Center().x, 120, 0.01f);
    EXPECT_NEAR(coin->WorldRect().Center().y, 50, 0.01f);
}
