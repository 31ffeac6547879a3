/*
 * Lays out text with an installed font and checks the resulting mesh of lines, glyph quads and
 * inline sprites, then draws such meshes on a recording device and on one that gives real pixels.
 * Most expected numbers are computed from the font's own metrics or from measuring a shorter text,
 * so they follow the font instead of fixed pixel counts. The font search paths and the current
 * render device are process-wide, so a test that changes them puts them back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

// Holds the regular font at size 24, the size At also asks for, so metrics read from it are those
// the layouts use. A failed assertion in SetUp keeps the test body from running with a null font.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontLibrary::Get(FontStyle::Regular, 24);
        ASSERT_NE(font, nullptr) << "DejaVu Sans must be installed (fonts-dejavu-core)";
    }
    // A width of 0 means no limit, so nothing wraps. Width below relies on that to measure a text
    // as one line.
    static TextSettings At(float width, float height = 0.0f) {
        TextSettings s;
        s.fontSize = 24;
        s.width = width;
        s.height = height;
        return s;
    }
    static float Width(std::string_view text) { return TextLayout::Measure(text, At(0)).x; }
    Font* font = nullptr;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndMeasuresEachLine) {
    const std::string text = "the quick brown fox";
    // Just too narrow for three words: two lines of two words.
    const TextMesh mesh = TextLayout::Build(text, At(Width("the quick brown") - 1.0f));
    ASSERT_EQ(mesh.lines.size(), 2u);
    EXPECT_EQ(mesh.lines[0].firstElement, 0);
    // "the quick " takes elements 0 to 9. The space at the break keeps its element but adds
    // nothing to the line's width, which equals that of "the quick" alone.
    EXPECT_EQ(mesh.lines[1].firstElement, 10);  // "brown"
    EXPECT_FLOAT_EQ(mesh.lines[0].width, Width("the quick"));
    EXPECT_FLOAT_EQ(mesh.lines[1].width, Width("brown fox"));
    EXPECT_FLOAT_EQ(mesh.lines[1].top - mesh.lines[0].top, static_cast<float>(font->LineHeight()));
    EXPECT_FLOAT_EQ(mesh.preferredHeight, 2.0f * static_cast<float>(font->LineHeight()));
    EXPECT_FLOAT_EQ(mesh.preferredWidth, std::max(Width("the quick"), Width("brown fox")));

    // Exactly wide enough: one line; no width or wrapping off: one line.
    EXPECT_EQ(TextLayout::Build(text, At(Width(text))).lines.size(), 1u);
    TextSettings noWrap = At(50.0f);
    noWrap.wrap = false;
    EXPECT_EQ(TextLayout::Build(text, noWrap).lines.size(), 1u);
    EXPECT_EQ(TextLayout::Build(text, At(0)).lines.size(), 1u);
}

TEST_F(TextLayoutTest, LongWordsBreakAnywhereAndBreaksMakeEmptyLines) {
    const float three = Width("aaa");
    // The half unit of slack lets three letters fit and not a fourth, so ten letters split as 3 +
    // 3 + 3 + 1.
    const TextMesh mesh = TextLayout::Build("aaaaaaaaaa", At(three + 0.5f));
    ASSERT_EQ(mesh.lines.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.lines[static_cast<size_t>(i)].elementCount, 3) << i;
    EXPECT_EQ(mesh.lines[3].elementCount, 1);

    const TextMesh breaks = TextLayout::Build("a\n\nb<br>", At(500));
    // The lines are "a", an empty one, "b", and another empty one after the closing <br>. An empty
    // text, by contrast, has no lines at all.
    ASSERT_EQ(breaks.lines.size(), 4u);
    EXPECT_FLOAT_EQ(breaks.lines[1].width, 0.0f);
    EXPECT_TRUE(TextLayout::Build("", At(500)).lines.empty());
    EXPECT_FLOAT_EQ(TextLayout::Build("", At(500)).preferredHeight, 0.0f);
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheRectangle) {
    const float w = Width("hi");
    const float lh = static_cast<float>(font->LineHeight());
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float x;
        float top;
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, std::floor((200.0f - w) / 2), std::floor((100.0f - lh) / 2)},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, std::floor(200.0f - w), 100.0f - lh},
    };
    for (const Case& c : cases) {
        TextSettings s = At(200, 100);
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextMesh mesh = TextLayout::Build("hi", s);
        ASSERT_EQ(mesh.lines.size(), 1u);
        EXPECT_FLOAT_EQ(mesh.lines[0].x, c.x);
        EXPECT_FLOAT_EQ(mesh.lines[0].top, c.top);
        // The glyphs follow the line: the first quad starts near the line's left edge.
        ASSERT_FALSE(mesh.batches.empty());
        // The quad begins at the ink of the "h", not at the pen, hence the tolerance.
        EXPECT_NEAR(mesh.batches[0].vertices[0].position.x, c.x, 3.0f);
    }
    // Centred lines of different widths each centre on their own.
    TextSettings s = At(Width("wide words") + 1.0f);
    s.horizontal = HorizontalAlignment::Center;
    const TextMesh two = TextLayout::Build("wide words\nab", s);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_FLOAT_EQ(two.lines[1].x, std::floor((s.width - Width("ab")) / 2));
}

TEST_F(TextLayoutTest, AKernedPairMovesItsSecondGlyph) {
    // Each glyph's quad starts at its pen position plus the font's own ink offset, so the pen of
    // every glyph can be read back and compared with the font's advances and pair kerning.
    auto pens = [&](std::string_view text) {
        // Quads are matched to bytes of the text by counting, four vertices to a glyph. This works
        // only for ASCII text in which each character draws a quad.
        const TextMesh mesh = TextLayout::Build(text, At(0));
        std::vector<float> out;
        size_t glyph = 0;
        for (const auto& batch : mesh.batches)
            for (size_t v = 0; v < batch.vertices.size(); v += 4, ++glyph)
                out.push_back(batch.vertices[v].position.x - font->GetGlyph(static_cast<char32_t>(text[glyph])).box.x);
        return out;
    };
    for (const char* word : {"Total", "Your", "Wave", "Tea"}) {
        const std::string_view text(word);
        // Without kerning in the first pair, the comparison below would pass even if the layout
        // ignored kerning.
        ASSERT_NE(font->Kerning(static_cast<char32_t>(text[0]), static_cast<char32_t>(text[1])), 0.0f)
            << word << ": the font kerns its first pair";
        float pen = 0.0f;
        std::vector<float> expected;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<char32_t>(text[i]);
            // Kerning is added before the pen is recorded and the advance after it, so a pair
            // shifts its second glyph and everything behind it. The first glyph has no left
            // neighbour and starts at 0.
            if (i > 0) pen += font->Kerning(static_cast<char32_t>(text[i - 1]), c);
            expected.push_back(pen);
            pen += font->Advance(c);
        }
        const std::vector<float> got = pens(text);
        ASSERT_EQ(got.size(), expected.size()) << word;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << word << " glyph " << i;
        EXPECT_FLOAT_EQ(Width(text), pen) << word;
    }

    // A pair that wrapping splits is no pair: the o starts its own line at the left edge.
    const TextMesh split = TextLayout::Build("To", At(font->Advance(U'T') + 0.5f));
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_FLOAT_EQ(split.lines[1].width, font->Advance(U'o'));
    // Vertices 0 to 3 belong to the "T", so 4 is the first corner of the "o". Its x is just the
    // ink offset, which means the pen went back to 0 without any kerning.
    EXPECT_FLOAT_EQ(split.batches[0].vertices[4].position.x, font->GetGlyph(U'o').box.x);
}

TEST_F(TextLayoutTest, LineSpacingIsInHundredthsOfTheSize) {
    TextSettings s = At(500);
    s.lineSpacing = 50.0f;
    const TextMesh mesh = TextLayout::Build("a\nb", s);
    ASSERT_EQ(mesh.lines.size(), 2u);
    // 50 hundredths of size 24 is 12 extra units. They go between lines only, so two lines gain
    // them once in the total height.
    EXPECT_FLOAT_EQ(mesh.lines[1].top, static_cast<float>(font->LineHeight()) + 12.0f);
    EXPECT_FLOAT_EQ(mesh.preferredHeight, 2.0f * static_cast<float>(font->LineHeight()) + 12.0f);
}

TEST_F(TextLayoutTest, ColoursAlphaAndStrikeReachTheQuads) {
    TextSettings s = At(500);
    s.color = Color(1, 1, 1, 0.5f);
    const TextMesh mesh = TextLayout::Build("<color=#ff0000>a</color>b<alpha=#00>cd", s);
    ASSERT_EQ(mesh.batches.size(), 1u);
    const auto& v = mesh.batches[0].vertices;
    ASSERT_EQ(v.size(), 8u);  // the hidden "cd" makes no quads
    // The tag replaces the red, green and blue but keeps the alpha of 0.5 from the settings; after
    // the closing tag "b" is white again.
    EXPECT_EQ(v[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(v[4].color, Color(1, 1, 1, 0.5f));
    // Hidden characters still take their room, so revealing them moves nothing.
    EXPECT_FLOAT_EQ(mesh.preferredWidth, Width("abcd"));

    const TextMesh struck = TextLayout::Build("x<s>ab</s>", At(500));
    const TextMesh::Batch* bars = nullptr;
    // Strike bars are the batch without a texture.
    for (const auto& b : struck.batches) {
        if (!b.texture) bars = &b;
    }
    ASSERT_NE(bars, nullptr);
    // One bar of four vertices for each struck character. Vertex 1 is on the right edge of the
    // first bar and vertex 4 on the left edge of the second, so equal x values mean the bars
    // touch.
    ASSERT_EQ(bars->vertices.size(), 8u);
    // The bars run from the end of "x" to the end of "ab" without a gap.
    EXPECT_FLOAT_EQ(bars->vertices[0].position.x, Width("x"));
    EXPECT_FLOAT_EQ(bars->vertices[4].position.x, bars->vertices[1].position.x);
    EXPECT_NEAR(bars->vertices[5].position.x, Width("xab"), 1.0f);
}

TEST_F(TextLayoutTest, InlineSpritesComeFromTheResolver) {
    NullRenderDevice device;
    // Twice as wide as high, matching the aspect of 2 that the resolver returns. The mesh keeps a
    // plain pointer to this texture, so the icon has to outlive it.
    auto icon = device.CreateTexture(32, 16);
    InlineSpriteResolver resolver = [&](std::string_view name) -> std::optional<InlineSprite> {
        if (name == "xbox_a") return InlineSprite{icon.get(), {0, 0, 1, 1}, 2.0f};
        return std::nullopt;
    };
    LogCapture log;
    // Unknown names are remembered for the whole process: a fresh one on every run of this test.
    static int runs = 0;
    const std::string unknown = "nope" + std::to_string(++runs);
    const TextMesh mesh =
        TextLayout::Build("A<sprite name=\"xbox_a\">B<sprite name=\"" + unknown + "\">C", At(500), resolver);
    ASSERT_EQ(mesh.sprites.size(), 1u);
    const auto& sprite = mesh.sprites[0];
    EXPECT_EQ(sprite.name, "xbox_a");
    EXPECT_FLOAT_EQ(sprite.rect.x, Width("A"));
    EXPECT_FLOAT_EQ(sprite.rect.w, sprite.rect.h * 2.0f);
    // Only the known sprite adds its width to the three letters.
    EXPECT_FLOAT_EQ(mesh.preferredWidth, Width("ABC") + sprite.rect.w);
    bool drawnWithIcon = false;
    // Looks for a batch that uses the icon's texture and holds exactly one quad.
    for (const auto& b : mesh.batches) drawnWithIcon |= b.texture == icon.get() && b.vertices.size() == 4;
    EXPECT_TRUE(drawnWithIcon);
    // An unknown name takes no room and is reported once, however often it is laid out.
    TextLayout::Build("<sprite name=\"" + unknown + "\">", At(500), resolver);
    EXPECT_EQ(log.Count("TextLayout.Build: no inline sprite named " + unknown), 1);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextSettings s = At(300, 60);
    s.autoSize = true;
    s.autoSizeMin = 8;
    s.autoSizeMax = 60;
    const std::string text = "Sail west to reach the island of spices";
    const TextMesh mesh = TextLayout::Build(text, s);
    EXPECT_GE(mesh.fontSize, 8);
    EXPECT_LT(mesh.fontSize, 60);
    // The half unit above the box height of 60 allows for rounding.
    EXPECT_LE(mesh.preferredHeight, 60.5f);
    TextSettings bigger = s;
    // Fitting alone would not prove the size is the largest. The next size up, laid out with
    // auto-sizing off, has to overflow the same box.
    bigger.fontSize = mesh.fontSize + 1;
    bigger.autoSize = false;
    EXPECT_GT(TextLayout::Build(text, bigger).preferredHeight, 60.5f);
    // A short word in a large box grows to the limit.
    s.height = 1000;
    s.width = 1000;
    EXPECT_EQ(TextLayout::Build("Go", s).fontSize, 60);
}

TEST_F(TextLayoutTest, LabelCacheRebuildsOnlyOnChange) {
    TextLayout label;
    TextSettings s = At(200);
    // Update returns a reference to the mesh it keeps, so an unchanged address together with an
    // unchanged build count shows that the cache was used.
    const TextMesh* first = &label.Update("Gold: 120", s);
    EXPECT_EQ(label.BuildCount(), 1);
    EXPECT_EQ(&label.Update("Gold: 120", s), first);
    EXPECT_EQ(label.BuildCount(), 1);
    label.Update("Gold: 121", s);
    EXPECT_EQ(label.BuildCount(), 2);
    // Settings count as much as text: changing only the alignment causes the third build.
    s.horizontal = HorizontalAlignment::Right;
    label.Update("Gold: 121", s);
    EXPECT_EQ(label.BuildCount(), 3);
    label.Update("Gold: 121", s);
    EXPECT_EQ(label.BuildCount(), 3);
    // A new device means new atlas textures: the mesh is rebuilt against them.
    NullRenderDevice other;
    Graphics::SetDevice(&other);
    const TextMesh& rebuilt = label.Update("Gold: 121", s);
    EXPECT_EQ(label.BuildCount(), 4);
    ASSERT_FALSE(rebuilt.batches.empty());
    EXPECT_NE(font->PageTexture(0), nullptr);
    // Compared while the other device is still current, because the atlas textures belong to the
    // device.
    EXPECT_EQ(rebuilt.batches[0].texture, font->PageTexture(0));
    // The device is a local, so the global pointer is cleared before it goes out of scope.
    Graphics::SetDevice(nullptr);
}

TEST_F(TextLayoutTest, RendererPlacesScaledQuads) {
    NullRenderDevice device({400, 300});
    const TextMesh mesh = TextLayout::Build("Hi", At(0));
    device.BeginFrame(Color::Black());
    TextRenderer::Draw(device, mesh, {100, 50}, 0.5f, Color(1, 1, 1, 0.5f));
    ASSERT_EQ(device.Draws().size(), 1u);
    const auto& d = device.Draws()[0];
    ASSERT_EQ(d.vertices.size(), mesh.batches[0].vertices.size());
    // Vertices are scaled first and then moved: a mesh x of 20 lands at 100 + 20 * 0.5 = 110.
    // Vertex 2 lies away from the left and top edges, so the scale shows on both axes.
    EXPECT_FLOAT_EQ(d.vertices[2].position.x, 100.0f + mesh.batches[0].vertices[2].position.x * 0.5f);
    EXPECT_FLOAT_EQ(d.vertices[2].position.y, 50.0f + mesh.batches[0].vertices[2].position.y * 0.5f);
    EXPECT_FLOAT_EQ(d.vertices[0].color.a, 0.5f);
}

TEST_F(TextLayoutTest, GlyphsLandInsideTheirLineOnScreen) {
    auto device = SdlRenderDevice::Offscreen({200, 60});
    ASSERT_TRUE(device);
    // Set before Build so that the glyph textures are created on the device that draws them.
    Graphics::SetDevice(device.get());
    const TextMesh mesh = TextLayout::Build("Hg", At(0));
    device->BeginFrame(Color::Black());
    TextRenderer::Draw(*device, mesh, {10, 10});
    device->EndFrame();
    std::vector<uint8_t> px;
    SizeI size;
    ASSERT_TRUE(device->ReadPixels(px, size));
    Graphics::SetDevice(nullptr);
    // The start values lie outside the 200 by 60 image, so the first inked pixel replaces them. If
    // nothing is drawn they stay as they are and the checks below fail.
    int inkTop = 1000, inkBottom = -1, inkLeft = 1000, inkRight = -1;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Rows are 200 pixels of four bytes, and the first byte stands for brightness, as the
            // text is white on black. Values below 128 are skipped, which leaves out the faint
            // edges of glyphs.
            if (px[(static_cast<size_t>(y) * 200u + static_cast<size_t>(x)) * 4u] < 128) continue;
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
        }
    }
    // "H" rises to cap height below the line top; "g" hangs into the descent.
    const int baseline = 10 + font->Ascent();
    EXPECT_GT(inkTop, 10);
    EXPECT_LT(inkTop, baseline - 10);
    EXPECT_GT(inkBottom, baseline);
    EXPECT_LE(inkBottom, 10 + font->LineHeight());
    EXPECT_GE(inkLeft, 10);
    // The extra pixel makes up for the width being cut to a whole number.
    EXPECT_LE(inkRight, 10 + static_cast<int>(mesh.preferredWidth) + 1);
}

TEST(FontLibraryTest, MissingFontIsReportedOnceAndDrawsNothing) {
    const auto empty = std::filesystem::temp_directory_path() / "velmora-no-fonts";
    std::filesystem::create_directories(empty);
    // Pointing the search at an empty folder hides the installed fonts from every lookup that
    // follows.
    FontLibrary::SetSearchPaths({empty.string()});
    LogCapture log;
    TextSettings s;
    const TextMesh a = TextLayout::Build("hello", s);
    const TextMesh b = TextLayout::Build("<b>hello</b>", s);
    EXPECT_TRUE(a.fontMissing);
    EXPECT_TRUE(a.batches.empty());
    EXPECT_TRUE(b.batches.empty());
    EXPECT_EQ(TextLayout::Measure("hello", s).x, 0.0f);
    // Two builds and a measurement all miss the font, yet the message appears once.
    EXPECT_EQ(log.Count("FontLibrary.Get: font DejaVuSans.ttf not found; text is not drawn"), 1);
    // An empty list brings the default paths back; the lookups below prove it, and later tests in
    // the same process need them.
    FontLibrary::SetSearchPaths({});
    EXPECT_NE(FontLibrary::Get(FontStyle::Regular, 12), nullptr);
    EXPECT_NE(FontLibrary::Get(FontStyle::Bold, 12), FontLibrary::Get(FontStyle::Regular, 12));
}

}  // namespace
}  // namespace engine
