/*
 * Turns SVG files into pixels and then into sprites, and checks the result at both stages. The
 * rasterizer tests call its static functions directly with a path and a scale. The registry tests
 * share a fixture, because the device, art root and scale are static state that outlives a test:
 * SetUp puts them in place before the first lookup and TearDown puts them back. Sprites are then
 * asked for by name and compared by handle, size, texture pixels and logged warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// VELMORA_ASSET_DIR has to be a string literal defined by the build. The tests read real art below
// it, so redrawing or resizing a file named here changes the expected numbers.
const std::string kArt = std::string(VELMORA_ASSET_DIR) + "/art";

struct Rgba {
    int r, g, b, a;
};
// Pixels are packed row after row at four bytes each, with no padding between rows. In a 64 wide
// image (56, 26) starts at byte (26 * 64 + 56) * 4 = 6880. There is no range check, so x and y
// must lie inside the image.
Rgba PixelOf(const SvgRasterizer::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4u;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

TEST(SvgRasterizerTest, RendersAtTheAskedScaleWithStraightAlpha) {
    const std::string wood = kArt + "/icons/resources/res_wood.svg";
    for (const float scale : {1.0f, 2.0f}) {
        const auto image = SvgRasterizer::Rasterize(wood, scale);
        ASSERT_TRUE(image) << scale;
        // Sample points are multiplied by s so that both passes look at the same spot of the
        // drawing: (56, 26) at scale 1 is (112, 52) at scale 2.
        const int s = static_cast<int>(scale);
        EXPECT_EQ(image->width, 64 * s);
        EXPECT_EQ(image->height, 64 * s);
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(64 * s * 64 * s * 4));
        EXPECT_EQ(PixelOf(*image, 0, 0).a, 0) << "corner is empty";
        // The end grain of the top log in its palette colour #d9b27c.
        const Rgba grain = PixelOf(*image, 56 * s, 26 * s);
        EXPECT_EQ(grain.a, 255);
        EXPECT_NEAR(grain.r, 0xd9, 2);
        EXPECT_NEAR(grain.g, 0xb2, 2);
        EXPECT_NEAR(grain.b, 0x7c, 2);
        // The quarter-opaque shadow keeps its own colour, not a darkened premultiplied one.
        const Rgba shadow = PixelOf(*image, 32 * s, 55 * s);
        // A quarter of 255 is about 64. Premultiplied red would be near 0x1b / 4, about 7 instead
        // of 27, well outside the tolerance of 4.
        EXPECT_NEAR(shadow.a, 64, 3);
        EXPECT_NEAR(shadow.r, 0x1b, 4);
        EXPECT_NEAR(shadow.b, 0x3a, 4);
    }
    // The size comes from the file alone, with no scale passed in. The sloop is not square, so
    // swapped sides would show.
    const auto size = SvgRasterizer::IntrinsicSize(kArt + "/ships/ship_sloop.svg");
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->width, 128.0f);
    EXPECT_FLOAT_EQ(size->height, 112.0f);
}

TEST(SvgRasterizerTest, UnreadableFilesFailWithAWarning) {
    const fs::path broken = fs::temp_directory_path() / "velmora-broken.svg";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Rasterize opens the file. The markup stops inside a tag to make parsing fail.
    std::ofstream(broken) << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect";
    LogCapture log;
    EXPECT_FALSE(SvgRasterizer::Rasterize(broken.string(), 1.0f));
    EXPECT_FALSE(SvgRasterizer::Rasterize(kArt + "/nothing/here.svg", 1.0f));
    // This file is good, as the test above shows, so only the zero scale can make the call fail.
    EXPECT_FALSE(SvgRasterizer::Rasterize(kArt + "/icons/resources/res_wood.svg", 0.0f));
    // Three failures, three lines: broken markup, a missing file and a zero scale.
    EXPECT_EQ(log.Lines().size(), 3u);
    fs::remove(broken);
}

class SpriteRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Graphics::SetDevice(&device);
        SpriteRegistry::SetArtRoot(kArt);
        SpriteRegistry::SetScale(1.0f);
    }
    // Tests move the root and the scale, so both are reset for whichever test runs next. The
    // device pointer is cleared here because the device is a member and is destroyed with the
    // fixture, after TearDown.
    void TearDown() override {
        SpriteRegistry::SetArtRoot(kArt);
        SpriteRegistry::SetScale(1.0f);
        Graphics::SetDevice(nullptr);
    }
    NullRenderDevice device;
};

TEST_F(SpriteRegistryTest, SpritesByPathOrBareNameKeepTheirLayoutSizeAtAnyScale) {
    const SpritePtr wood = SpriteRegistry::Get("icons/resources/res_wood");
    ASSERT_TRUE(wood);
    EXPECT_FALSE(wood->IsPlaceholder());
    // The bare name, and the path with a leading slash and extension, must give the very same
    // sprite as the plain path.
    EXPECT_EQ(SpriteRegistry::Get("res_wood"), wood);
    EXPECT_EQ(SpriteRegistry::Get("/icons/resources/res_wood.svg"), wood);
    EXPECT_EQ(wood->Size(), (Vector2{64, 64}));
    EXPECT_EQ(wood->GetTexture()->Width(), 64);
    // 64 layout units make 0.64 world units, which is 100 to one.
    EXPECT_FLOAT_EQ(wood->WorldSize().x, 0.64f);

    // A new scale yields a new sprite with a texture twice as wide, while Size stays at 64 so
    // layouts do not move. TextureRect counts texture pixels and therefore grows too; UvRect is a
    // fraction and does not.
    SpriteRegistry::SetScale(2.0f);
    const SpritePtr sharp = SpriteRegistry::Get("res_wood");
    EXPECT_NE(sharp, wood);
    EXPECT_EQ(sharp->Size(), (Vector2{64, 64}));
    EXPECT_EQ(sharp->GetTexture()->Width(), 128);
    EXPECT_EQ(sharp->TextureRect(), (RectF{0, 0, 128, 128}));
    EXPECT_EQ(sharp->UvRect(), (RectF{0, 0, 1, 1}));
}

TEST_F(SpriteRegistryTest, PivotAndNineSliceBorderComeFromTheFile) {
    const SpritePtr ship = SpriteRegistry::Get("ship_sloop");
    // The two sprites differ in both pivot and border, so one fixed default could not satisfy this
    // test.
    EXPECT_EQ(ship->Pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(ship->Size(), (Vector2{128, 112}));
    EXPECT_FALSE(ship->GetBorder().Any());
    const SpritePtr panel = SpriteRegistry::Get("ui/panel_parchment_b24");
    EXPECT_EQ(panel->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(panel->GetBorder().left, 24.0f);
    EXPECT_FLOAT_EQ(panel->GetBorder().bottom, 24.0f);
}

TEST_F(SpriteRegistryTest, MissingSpriteIsAVisiblePlaceholderWarnedOnce) {
    LogCapture log;
    EXPECT_EQ(SpriteRegistry::Find("icons/resources/res_unobtainium"), nullptr);
    EXPECT_FALSE(SpriteRegistry::Exists("res_unobtainium"));
    // Find and Exists only ask, so a miss must log nothing. This has to be checked before Get,
    // which does warn.
    EXPECT_TRUE(log.Lines().empty());

    const SpritePtr a = SpriteRegistry::Get("icons/resources/res_unobtainium");
    const SpritePtr b = SpriteRegistry::Get("icons/resources/res_unobtainium");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsPlaceholder());
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Count("SpriteRegistry.Get: missing sprite icons/resources/res_unobtainium"), 1);
    // The placeholder made by Get must not turn up as a real sprite in later lookups.
    EXPECT_EQ(SpriteRegistry::Find("icons/resources/res_unobtainium"), nullptr);
    // Magenta and black squares, so it cannot be mistaken for art.
    const auto& px = a->GetTexture()->Pixels();
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 255);
    // This is the red byte of pixel 8 in the first row. Pixel 0 is magenta, so a zero here means
    // the next square has begun.
    EXPECT_EQ(px[8 * 4], 0);
    SpriteRegistry::Get("other_missing");
    // One line for each of the two missing names, however often the first was asked for.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SpriteRegistryTest, DuplicateBareNamesAreReportedAndPathsStillWork) {
    const fs::path root = fs::temp_directory_path() / "velmora-art-dup";
    // Clears what an aborted run may have left, since Names is compared with an exact list below.
    fs::remove_all(root);
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    // This is a format string: %d takes the width and %% prints a single percent sign. The widths
    // 10 and 20 later tell which file was loaded.
    const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='8'><rect width='100%%' height='8'/></svg>";
    char text[200];
    std::snprintf(text, sizeof text, svg, 10);
    std::ofstream(root / "a" / "same.svg") << text;
    std::snprintf(text, sizeof text, svg, 20);
    std::ofstream(root / "b" / "same.svg") << text;
    SpriteRegistry::SetArtRoot(root.string());
    // Capture starts after the root is set, so the duplicate has to be reported by the Names call.
    LogCapture log;
    EXPECT_EQ(SpriteRegistry::Names(), (std::vector<std::string>{"a/same", "b/same"}));
    EXPECT_TRUE(log.Contains("sprite name same is used by a/same and b/same"));
    EXPECT_FLOAT_EQ(SpriteRegistry::Get("b/same")->Width(), 20.0f);
    // The shared bare name goes to a/same, the first in the order Names returns; width 10 proves
    // it.
    EXPECT_FLOAT_EQ(SpriteRegistry::Get("same")->Width(), 10.0f);
    fs::remove_all(root);
}

TEST_F(SpriteRegistryTest, ANewDeviceGetsItsOwnTextures) {
    const SpritePtr first = SpriteRegistry::Get("res_wood");
    NullRenderDevice other;
    Graphics::SetDevice(&other);
    const SpritePtr second = SpriteRegistry::Get("res_wood");
    EXPECT_NE(first->GetTexture(), second->GetTexture());
    EXPECT_EQ(first->GetTexture()->Pixels(), second->GetTexture()->Pixels());
    // The local device is destroyed when this test returns, before TearDown runs, so Graphics must
    // be pointed away from it here.
    Graphics::SetDevice(&device);
}

TEST_F(SpriteRegistryTest, LabelsFindInlineSpritesByName) {
    const auto prompt = SpriteRegistry::ResolveInline("xbox_a");
    ASSERT_TRUE(prompt);
    EXPECT_FLOAT_EQ(prompt->aspect, 1.0f);
    EXPECT_EQ(prompt->texture, SpriteRegistry::Get("xbox_a")->GetTexture().get());
    EXPECT_FALSE(SpriteRegistry::ResolveInline("no_such_prompt"));

    SpriteRegistry::InstallTextSprites();
    const TextMesh mesh = TextLayout::Build("Press <sprite name=\"xbox_a\">", TextSettings{});
    // The default resolver is shared by later tests. It is removed before the assertions, because
    // a failing ASSERT returns early and would skip it. The mesh is already built and keeps its
    // sprites.
    TextLayout::SetDefaultSpriteResolver({});
    ASSERT_EQ(mesh.sprites.size(), 1u);
    EXPECT_EQ(mesh.sprites[0].name, "xbox_a");
}

}  // namespace
}  // namespace engine
