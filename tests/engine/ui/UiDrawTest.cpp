/*
 * Draws small UI scenes into a recording render device and checks the quads and batches that come
 * out. A test sets up graphics under the fixture's canvas, calls Draw() to render one frame, and
 * reads the records for their corners, texture region, colour and clip. UI positions count up from
 * the bottom of the screen while device pixels count down from the top, so expected y values are
 * flipped: a top edge at UI y 200 is 1080 - 200 = 880. The records belong to the device and are
 * replaced by the next frame, so they must be read before drawing again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/platform/LogCapture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::Image;
using engine::NullRenderDevice;
using engine::PointF;
using engine::RectF;
using engine::Sprite;
using engine::Vector2;

namespace {

using Record = NullRenderDevice::DrawRecord;

// Holds the recording device and a sprite over half of a texture, so that mixing up sprite and
// texture coordinates shows: the whole sprite ends at 0.5 across the texture, not at 1.
class UiDrawTest : public uitest::CanvasTest {
protected:
    void SetUp() override {
        // The base set-up comes first; MakeImage() later needs the canvas that the base fixture
        // provides.
        CanvasTest::SetUp();
        texture = device.CreateTexture(128, 32);
        // The left half of the texture, 64 x 32 layout pixels.
        sprite = std::make_shared<Sprite>("bar", texture, RectF{0, 0, 64, 32}, Vector2{64, 32});
    }
    // An image over (100, 100)-(300, 200) in UI space: device y 880..980.
    Image* MakeImage(const std::string& name = "Image") {
        auto* rect = uitest::Rect(name, canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
        auto* image = rect->GetGameObject()->AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }
    const std::vector<Record>& Draw() {
        // A new frame is begun before rendering so that the counts in the tests cover one frame,
        // even when a test draws several times.
        device.BeginFrame(engine::Color::Black());
        engine::UiSystem::Render(device);
        return device.Draws();
    }
    // Corner 0 is the upper left and corner 2 the lower right in device pixels. Two opposite
    // corners are enough for an upright rectangle.
    static void ExpectCorners(const Record& r, RectF expected) {
        EXPECT_NEAR(r.corners[0].x, expected.x, 0.01f);
        EXPECT_NEAR(r.corners[0].y, expected.y, 0.01f);
        EXPECT_NEAR(r.corners[2].x, expected.Right(), 0.01f);
        EXPECT_NEAR(r.corners[2].y, expected.Bottom(), 0.01f);
    }
    // The region is in fractions of the whole texture, which explains the much tighter tolerance
    // than for pixels.
    static void ExpectUv(const Record& r, RectF expected) {
        EXPECT_NEAR(r.uv.x, expected.x, 1e-4f);
        EXPECT_NEAR(r.uv.y, expected.y, 1e-4f);
        EXPECT_NEAR(r.uv.w, expected.w, 1e-4f);
        EXPECT_NEAR(r.uv.h, expected.h, 1e-4f);
    }
    // Area of a fan drawn as quads whose last two corners meet, and its bounds.
    static float FanArea(const Record& r, RectF* bounds) {
        float area = 0;
        // The bounds start inside out so that the first vertex replaces all four. With no vertices
        // they stay that way and the area is 0.
        float l = 1e9f, t = 1e9f, rr = -1e9f, b = -1e9f;
        // Adding 3 to the index, rather than taking 3 from the unsigned size, avoids a wrap-around
        // when there are no vertices.
        for (size_t i = 0; i + 3 < r.vertices.size(); i += 4) {
            const PointF a = r.vertices[i].position, p = r.vertices[i + 1].position, q = r.vertices[i + 2].position;
            // Half the cross product is the area of the triangle of the first three corners. The
            // fourth corner coincides with the third, so it adds nothing. Taking the absolute
            // value of each piece makes the winding direction irrelevant.
            area += std::fabs((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y)) * 0.5f;
            for (int k = 0; k < 4; ++k) {
                const PointF v = r.vertices[i + k].position;
                l = std::min(l, v.x), t = std::min(t, v.y), rr = std::max(rr, v.x), b = std::max(b, v.y);
            }
        }
        *bounds = {l, t, rr - l, b - t};
        return area;
    }

    NullRenderDevice device{{1920, 1080}};
    engine::TexturePtr texture;
    std::shared_ptr<Sprite> sprite;
};

}  // namespace

TEST_F(UiDrawTest, SimpleImageCoversItsRectangleWithTheSpriteRegion) {
    Image* image = MakeImage();
    image->SetColor({1, 0.5f, 0.25f, 0.8f});
    image->SetOneColorStrength(0.5f);
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    // The sprite is 64 x 32, yet the quad takes the full 200 x 100 of the rectangle: a simple
    // image stretches.
    ExpectCorners(draws[0], {100, 880, 200, 100});
    ExpectUv(draws[0], {0, 0, 0.5f, 1});
    EXPECT_EQ(draws[0].texture, texture.get());
    EXPECT_EQ(draws[0].color, (engine::Color{1, 0.5f, 0.25f, 0.8f}));
    EXPECT_FLOAT_EQ(draws[0].oneColorStrength, 0.5f);
}

// One bar fill and the quad it must give. The corners and the texture region have to shrink
// together, or the picture would be squashed instead of cut off.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    RectF corners;  // device pixels
    RectF uv;
};

class FillTest : public UiDrawTest, public ::testing::WithParamInterface<FillCase> {};

// A quarter from the left is 50 of 200 pixels and 0.125 of the sprite's 0.5 texture width. From
// the right, the region starts at 0.5 - 0.125 = 0.375. Texture rows count downwards, so the bottom
// half starts at 0.5.
TEST_P(FillTest, BarFillsShowThePartOfTheSpriteThatIsFilled) {
    const FillCase& c = GetParam();
    Image* image = MakeImage();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 1u) << c.name;
    ExpectCorners(draws[0], c.corners);
    ExpectUv(draws[0], c.uv);
}

// The last argument names each test after its case. GoogleTest accepts only letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"left_quarter", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.25f, {100, 880, 50, 100}, {0, 0, 0.125f, 1}},
        FillCase{"right_quarter", Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.25f, {250, 880, 50, 100}, {0.375f, 0, 0.125f, 1}},
        FillCase{"bottom_half", Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0.5f, {100, 930, 200, 50}, {0, 0.5f, 0.5f, 0.5f}},
        FillCase{"top_tenth", Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.1f, {100, 880, 200, 10}, {0, 0, 0.5f, 0.1f}},
        FillCase{"full_radial_is_the_whole_picture", Image::FillMethod::Radial360, Image::FillOrigin::Top, 1.0f, {100, 880, 200, 100}, {0, 0, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawTest, EmptyFillDrawsNothingAndAmountsAreClamped) {
    Image* image = MakeImage();
    image->SetType(Image::Type::Filled);
    // Out-of-range amounts are pulled to the nearest end when set: -0.5 reads back as 0 and 7 as
    // 1.
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_TRUE(Draw().empty());
    image->SetFillAmount(7);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(UiDrawTest, RadialFillSweepsTheRightShareFromItsOrigin) {
    Image* image = MakeImage();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    // Centre at device (200, 930); the rectangle is 200 x 100 = 20000 px.
    struct Case {
        // Origin, direction and amount describe the sweep; the bounds tell which part was covered,
        // which the area alone cannot.
        Image::FillOrigin origin;
        bool clockwise;
        float amount;
        RectF bounds;
    };
    // Amounts in quarter steps end on the centre lines, where the share of the area equals the
    // amount even though the rectangle is not square. The last case runs from the right down,
    // round the left and up to the top, leaving out the upper-right quarter, so its bounds are
    // still the full rectangle.
    const Case cases[] = {
        {Image::FillOrigin::Top, true, 0.25f, {200, 880, 100, 50}},     // top, clockwise: the upper-right quarter
        {Image::FillOrigin::Bottom, false, 0.5f, {200, 880, 100, 100}},  // bottom, counter-clockwise: the right half
        {Image::FillOrigin::Left, true, 0.5f, {100, 880, 200, 50}},      // left, clockwise over the top: the upper half
        {Image::FillOrigin::Right, true, 0.75f, {100, 880, 200, 100}},
    };
    for (const Case& c : cases) {
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const auto& draws = Draw();
        ASSERT_EQ(draws.size(), 1u);
        // A partial sweep is not a rectangle, so it has to arrive as a batch; FanArea() reads the
        // batch's vertices.
        ASSERT_EQ(draws[0].kind, NullRenderDevice::DrawKind::Batch);
        RectF bounds;
        // This call also fills in the bounds checked below. A quarter, for example, must cover
        // 5000 square pixels.
        EXPECT_NEAR(FanArea(draws[0], &bounds), 20000 * c.amount, 1.0f) << c.amount;
        EXPECT_NEAR(bounds.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(bounds.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(bounds.w, c.bounds.w, 0.01f);
        EXPECT_NEAR(bounds.h, c.bounds.h, 0.01f);
    }
}

TEST_F(UiDrawTest, SlicedImageKeepsItsBorderSize) {
    // The borders are 16 at the sides and 8 at the top and bottom. In the 128 x 32 texture that is
    // 0.125 across and 0.25 down.
    auto panel = std::make_shared<Sprite>("panel_b16", texture, RectF{0, 0, 48, 32}, Vector2{48, 32}, Vector2{0.5f, 0.5f},
                                          100.0f, engine::SpriteBorder{16, 8, 16, 8});
    Image* image = MakeImage();
    image->SetSprite(panel);
    image->SetType(Image::Type::Sliced);
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 9u);
    // Lower-left corner piece first, then along the bottom row; the centre is the fifth.
    ExpectCorners(draws[0], {100, 972, 16, 8});
    ExpectUv(draws[0], {0, 0.75f, 0.125f, 0.25f});
    // The centre takes what the borders leave: 200 - 32 = 168 wide and 100 - 16 = 84 high.
    ExpectCorners(draws[4], {116, 888, 168, 84});
    ExpectUv(draws[4], {0.125f, 0.25f, 0.125f, 0.5f});
    ExpectCorners(draws[8], {284, 880, 16, 8});

    // Narrower than both borders: the borders shrink to fit and the middle column vanishes.
    image->GetRectTransform()->SetSizeDelta({20, 100});
    const auto& narrow = Draw();
    // The side borders need 32 but have 20, so each shrinks to 10 and nothing is left between
    // them. Two columns of three rows remain, and the height of 8 is unchanged because 100 is
    // enough for both.
    ASSERT_EQ(narrow.size(), 6u);
    ExpectCorners(narrow[0], {100, 972, 10, 8});
}

TEST_F(UiDrawTest, SlicedPiecesShareWholePixelEdgesAtFractionalScales) {
    auto panel = std::make_shared<Sprite>("panel_b16", texture, RectF{0, 0, 48, 32}, Vector2{48, 32}, Vector2{0.5f, 0.5f},
                                          100.0f, engine::SpriteBorder{16, 8, 16, 8});
    device.SetOutputSize({1280, 720});  // two thirds of the reference: edges fall between pixels
    Image* image = MakeImage();
    image->SetSprite(panel);
    image->SetType(Image::Type::Sliced);
    // The left edge falls at 101 x 2/3 = 67.33 pixels and a side border is 10.67 wide, so
    // unrounded edges would not be whole pixels.
    image->GetRectTransform()->SetAnchoredPosition({101, 103});
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        for (const PointF& p : draws[i].corners) {
            // A value equals its own rounding only when it is already whole.
            EXPECT_EQ(p.x, std::nearbyint(p.x));
            EXPECT_EQ(p.y, std::nearbyint(p.y));
        }
        // Pieces run left to right, three to a row, and the last in a row has no right-hand
        // neighbour.
        if (i % 3 != 2) {
            EXPECT_EQ(draws[i].corners[1].x, draws[i + 1].corners[0].x) << i;  // no gap to the right
        }
        if (i < 6) {
            // Rows go upwards, so piece i + 3 lies directly above: its lower edge must be exactly
            // this piece's upper edge. Exact comparison matters, since even a one-pixel difference
            // would show as a seam or an overlap.
            EXPECT_EQ(draws[i].corners[0].y, draws[i + 3].corners[3].y) << i;  // nor above
        }
    }
}

TEST_F(UiDrawTest, PreserveAspectFitsTheSpriteAtThePivot) {
    Image* image = MakeImage();  // 200 x 100 box, sprite 2:1 -> already fits; make it square
    image->GetRectTransform()->SetSizeDelta({200, 200});
    image->SetPreserveAspect(true);
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    // The 2:1 sprite gets 200 x 100 of the square box, which reaches from device y 780 to 980. A
    // pivot at the top would put the picture at 780 instead.
    ExpectCorners(draws[0], {100, 880, 200, 100});  // pivot at the bottom: the picture sits low
}

TEST_F(UiDrawTest, CanvasGroupsAndTintsMultiplyAndMasksClip) {
    auto* viewport = uitest::Panel("View", canvas->GetGameObject(), {100, 100}, {300, 300});
    viewport->SetColor({1, 1, 1, 0.5f});
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    viewport->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* inside = uitest::Panel("Inside", viewport->GetGameObject(), {10, 10}, {50, 50});
    inside->SetColor({0.5f, 1, 1, 0.8f});
    inside->SetTint({1, 0.5f, 1, 1});
    uitest::Panel("Outside", viewport->GetGameObject(), {400, 400}, {50, 50});

    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 2u);  // the outside panel is culled by the clip
    // The view's own alpha of 0.5 times the group's 0.5; the group also applies to the graphic on
    // its own object.
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.25f);
    // Colour times tint gives (0.5, 0.5, 1, 0.8), and the group halves the alpha to 0.4. The
    // view's own colour is not passed down, or the alpha would be 0.2.
    EXPECT_EQ(draws[1].color, (engine::Color{0.5f, 0.5f, 1, 0.4f}));
    ASSERT_TRUE(draws[1].clip.has_value());
    // The view covers UI y 100 to 400, which is device y 680 to 980.
    EXPECT_EQ(*draws[1].clip, (RectF{100, 680, 300, 300}));

    // A faded-out group draws nothing at all.
    viewport->GetGameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDrawTest, CanvasesDrawBackToFrontAndSkipHiddenParts) {
    Canvas* top = Canvas::CreateRoot("Top", 10);
    // This panel is made before the others but must be drawn last, because the canvas order comes
    // before the order within a canvas.
    uitest::Panel("TopPanel", top->GetGameObject(), {0, 0}, {10, 10})->SetColor({0, 0, 1, 1});
    uitest::Panel("First", canvas->GetGameObject(), {0, 0}, {10, 10})->SetColor({1, 0, 0, 1});
    auto* second = uitest::Panel("Second", canvas->GetGameObject(), {0, 0}, {10, 10});
    second->SetColor({0, 1, 0, 1});
    auto* hidden = uitest::Panel("Hidden", canvas->GetGameObject(), {0, 0}, {10, 10});
    hidden->GetGameObject()->SetActive(false);

    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(draws[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(draws[2].color, (engine::Color{0, 0, 1, 1}));

    // Sibling order decides what is drawn first within a canvas, so moving the green panel to the
    // front of the list puts it behind the red one.
    second->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(Draw()[0].color, (engine::Color{0, 1, 0, 1}));
    top->SetEnabled(false);
    // Disabling the canvas takes its blue panel away and leaves the red and green ones.
    EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(UiDrawTest, LabelLaysOutOnlyWhenSomethingChanged) {
    auto* rect = uitest::Rect("Title", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 60});
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetText("Trade post");
    label->SetColor({0.1f, 0.2f, 0.3f, 1});
    label->SetFontSize(32);
    const auto& first = Draw();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].kind, NullRenderDevice::DrawKind::Batch);
    EXPECT_EQ(label->LayoutCount(), 1);
    // Drawn from the rectangle's top-left corner (device (100, 920)); glyph bearings may reach
    // a pixel or two past it.
    EXPECT_NEAR(first[0].corners[0].x, 100.0f, 3.0f);
    // The rectangle's top is at 1080 - 160 = 920, so this range proves that the text starts near
    // the top of the 60-pixel box.
    EXPECT_GE(first[0].corners[0].y, 918.0f);
    EXPECT_LT(first[0].corners[0].y, 960.0f);

    // An unchanged frame and setting the same text again must both leave the layout count at 1.
    Draw();
    label->SetText("Trade post");
    label->SetAlpha(0.5f);  // a fade multiplies, it does not lay out again
    const auto& faded = Draw();
    EXPECT_EQ(label->LayoutCount(), 1);
    ASSERT_FALSE(faded.empty());
    // The fade reaches the text through its vertex colours, so the glyph positions can be kept.
    EXPECT_NEAR(faded[0].vertices[0].color.a, 0.5f, 1e-3f);

    label->SetText("Market");
    Draw();
    EXPECT_EQ(label->LayoutCount(), 2);
    // The canvas scale changes the pixel size the text is laid out at.
    device.SetOutputSize({1280, 720});
    Draw();
    EXPECT_EQ(label->LayoutCount(), 3);
    // 32 x 2/3 is 21.33; the size is rounded to whole pixels, which is why a new scale needs a new
    // layout.
    EXPECT_EQ(label->Mesh().fontSize, 21);  // 32 x 2/3, to the nearest
}

TEST_F(UiDrawTest, RawImageRepeatsThroughItsUvRectangleAndTakesTheTextureSize) {
    auto* rect = uitest::Rect("Strip", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto* raw = rect->GetGameObject()->AddComponent<engine::RawImage>();
    raw->SetTexture(texture);
    raw->SetNativeSize();
    // The native size is that of the whole texture, replacing the 10 x 10 given above.
    EXPECT_EQ(rect->Size(), (Vector2{128, 32}));
    raw->SetUvRect({0, 0, 4, 1});  // four repeats along x
    rect->SetSizeDelta({512, 32});
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, texture.get());
    // A region wider than 1 is passed on unclamped. Four repeats over 512 pixels give 128 each,
    // the texture's own width.
    ExpectUv(draws[0], {0, 0, 4, 1});
    ExpectCorners(draws[0], {0, 1048, 512, 32});
    // No texture: a plain colour block.
    raw->SetTexture(nullptr);
    EXPECT_EQ(Draw()[0].texture, nullptr);
}

TEST_F(UiDrawTest, AGraphicWithoutARectTransformWarnsAndDrawsNothing) {
    // The capture has to exist before the component is added, because the warning is logged while
    // the component wakes.
    engine::LogCapture log;
    auto* plain = engine::GameObject::Create("Plain", canvas->GetGameObject());
    plain->AddComponent<engine::RawImage>();
    EXPECT_TRUE(log.Contains("Graphic.Awake - Plain has no RectTransform"));
    EXPECT_TRUE(Draw().empty());
    // The object must also be passed over when the pointer looks for a target, not just when
    // drawing.
    EXPECT_EQ(engine::EventSystem::Current().Raycast({0, 0}), nullptr);
}

TEST_F(UiDrawTest, ALabelFittedToItsTextKeepsItOnOneLineAtEveryScreenSize) {
    auto* rect = uitest::Rect("Name", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 40});
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetFontSize(28);
    auto* fitter = rect->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // The box starts only 10 wide, so the fitter must widen it before the text is laid out, within
    // the same Draw().
    for (const char* text : {"Harbour office", "Wandering sage of the yellow isles", "Iiiiiiiiiiil llll WWWW"}) {
        label->SetText(text);
        // Font sizes are rounded to whole pixels, so text does not scale exactly with the screen.
        // At 1280 x 720 a size of 28 becomes 18.67 and then 19, making the text slightly wider
        // than a scaled width would allow, which could push the last word onto a second line.
        for (const engine::SizeI screen : {engine::SizeI{1280, 720}, engine::SizeI{1366, 768}, engine::SizeI{1920, 1080},
                                           engine::SizeI{2560, 1440}}) {
            device.SetOutputSize(screen);
            Draw();
            EXPECT_EQ(label->Mesh().lines.size(), 1u) << text << " at " << screen.width;
        }
    }
    // Wrapped text grows the fitted height instead.
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    // With the horizontal fit off, the width of 150 stays and forces the text to wrap.
    rect->SetSizeDelta({150, 40});
    label->SetText("Wandering sage of the yellow isles");
    // Back at the reference size one unit is one pixel, so the rectangle's height can be compared
    // directly with the height of the laid-out text.
    device.SetOutputSize({1920, 1080});
    Draw();
    EXPECT_GT(label->Mesh().lines.size(), 1u);
    EXPECT_NEAR(rect->Size().y, label->Mesh().preferredHeight, 1.0f);
}
