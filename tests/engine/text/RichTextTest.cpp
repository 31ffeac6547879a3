/*
 * Checks how markup turns into a flat list of elements, each a character, line break or sprite
 * carrying its own style. Most tests first compare the flattened text and then look up styles by
 * position, so the text check also guards the indices that follow. Broken markup has to survive as
 * visible text.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace engine {
namespace {

using Kind = RichText::Element::Kind;

// Writes one character per element, with '@' for a sprite, so a position in the result is also the
// index of the element.
std::u32string Chars(const std::vector<RichText::Element>& elements) {
    std::u32string out;
    for (const auto& e : elements) {
        if (e.kind == Kind::Char) out += e.codepoint;
        if (e.kind == Kind::LineBreak) out += U'\n';
        if (e.kind == Kind::Sprite) out += U'@';
    }
    return out;
}

TEST(RichTextTest, BrokenAndUnknownTagsStayAsText) {
    struct Case {
        const char* input;
        const char* shown;
    };
    // A '<' that opens no valid tag is kept and reading goes on after it, so "<<b>x</b>" shows
    // "<x". Invalid UTF-8 gives one U+FFFD per bad byte: one for \xFF, two for the cut-off
    // \xE2\x82.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#ff0000>red</color>", "red"},
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x"},  // bad colour: the tag is text; the stray close is not
        {"<color=#ff0000 unclosed", "<color=#ff0000 unclosed"},
        {"a < b > c", "a < b > c"},
        {"<unknown>t</unknown>", "<unknown>t</unknown>"},
        {"<<b>x</b>", "<x"},
        {"</color></s></b>end", "end"},  // closing what is not open does no harm
        {"<alpha=#1>x", "<alpha=#1>x"},
        {"<sprite>x", "<sprite>x"},
        {"<sprite name=\"open>x", "<sprite name=\"open>x"},
        {"<>", "<>"},
        {"<", "<"},
        {"tail<", "tail<"},
        {"a<br>b\nc", "a\nb\nc"},
        {"tab\there", "tab here"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"bad\xFF byte", "bad\xEF\xBF\xBD byte"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::PlainText(c.input), c.shown) << c.input;
}

TEST(RichTextTest, ColourSpansNestAndTheInnermostWins) {
    const auto e = RichText::Parse("<color=#ff0000>a<color=#00ff0080>b</color>c</color>d<color=yellow>e");
    ASSERT_EQ(Chars(e), U"abcde");
    ASSERT_TRUE(e[0].style.color && e[1].style.color && e[2].style.color && e[4].style.color);
    // Closing the inner span brings red back for "c", and closing the outer one leaves "d" without
    // a colour. The unclosed yellow lasts to the end.
    EXPECT_EQ(*e[0].style.color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(*e[1].style.color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(*e[2].style.color, Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(e[3].style.color.has_value());
    EXPECT_EQ(*e[4].style.color, Color::FromBytes(255, 255, 0));
}

TEST(RichTextTest, AlphaStrikeAndBoldApplyToWhatFollows) {
    const auto e = RichText::Parse("a<alpha=#00>b<alpha=#80>c</alpha><s>d<B>e</s>f</b>g");
    ASSERT_EQ(Chars(e), U"abcdefg");
    EXPECT_FLOAT_EQ(e[0].style.alpha, 1.0f);
    EXPECT_FLOAT_EQ(e[1].style.alpha, 0.0f);
    EXPECT_FLOAT_EQ(e[2].style.alpha, 128.0f / 255.0f);
    // One </alpha> after two alpha tags returns to full opacity, not to the earlier 0, so alpha
    // does not nest as colours do.
    EXPECT_FLOAT_EQ(e[3].style.alpha, 1.0f);
    EXPECT_TRUE(e[3].style.strike);
    EXPECT_FALSE(e[3].style.bold);
    EXPECT_TRUE(e[4].style.strike && e[4].style.bold);
    // The strike closes while the bold opened inside it goes on: spans may overlap. The capital
    // <B> counts as <b>.
    EXPECT_TRUE(!e[5].style.strike && e[5].style.bold);
    EXPECT_TRUE(!e[6].style.strike && !e[6].style.bold);
}

TEST(RichTextTest, SpriteTagsByName) {
    const auto e = RichText::Parse("Press <sprite name=\"xbox_a\"> or <sprite name=key_e tint=1>!");
    ASSERT_EQ(Chars(e), U"Press @ or @!");
    // "Press " fills elements 0 to 5, so the first sprite is 6; " or " takes 7 to 10 and the
    // second is 11. Quotes around a name are optional, and the extra tint attribute leaves the
    // name intact.
    EXPECT_EQ(e[6].kind, Kind::Sprite);
    EXPECT_EQ(e[6].sprite, "xbox_a");
    EXPECT_EQ(e[11].sprite, "key_e");
    EXPECT_EQ(RichText::PlainText("a<sprite name=\"x\">b"), "ab");
}

TEST(RichTextTest, PlainModeKeepsTagsLiteral) {
    const auto e = RichText::Parse("<b>x</b>\ny", false);
    EXPECT_EQ(Chars(e), U"<b>x</b>\ny");
    for (const auto& el : e) EXPECT_FALSE(el.style.bold);
}

}  // namespace
}  // namespace engine
