/*
 * Lays out rich text as textured quads, grouped into one batch per texture. Build parses the text,
 * picks a size, breaks it into lines and then walks each line with a pen, emitting glyphs, inline
 * sprites and strike bars. Measure shares the path up to the line breaking and stops there, so it
 * agrees with the preferred size Build reports. Update keeps the last mesh and builds again only
 * when its inputs or the render device have changed. Elements are referred to by index throughout,
 * so the element list and the per-element arrays in Lines must stay parallel.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/text/FontLibrary.h"

namespace engine {

namespace {

using Element = RichText::Element;

InlineSpriteResolver& DefaultResolver() {
    static InlineSpriteResolver resolver;
    return resolver;
}

struct Fonts {
    Font* regular = nullptr;
    Font* bold = nullptr;
    // Bold text falls back to the regular font when there is no bold one.
    Font* For(const RichText::Style& style) const { return style.bold && bold ? bold : regular; }
};

Fonts FontsAt(const TextSettings& settings, int size) {
    Fonts f;
    f.bold = FontLibrary::Get(FontStyle::Bold, size);
    // With a bold base style both entries are the same font, so <b> changes nothing. Callers test
    // only regular, which must not be null once line breaking starts.
    f.regular = settings.style == FontStyle::Bold ? f.bold : FontLibrary::Get(FontStyle::Regular, size);
    return f;
}

// Inline pictures stand on the baseline a little into the descent and are as tall as capitals
// and ascenders, so button prompts sit level with the words around them.
float SpriteHeight(const Font& font) { return static_cast<float>(font.Ascent()); }
float SpriteDrop(const Font& font) { return static_cast<float>(font.Descent()) * 0.25f; }

struct Lines {
    struct Range {
        int begin = 0;
        int end = 0;  // exclusive; the break element, if any, is not included
        float width = 0.0f;
    };
    std::vector<Range> ranges;
    std::vector<float> advance;  // per element, the element's own advance
    // Per element, the kerning of the pair it ends (previous element, this one): it moves this
    // element, and counts only when both stand on the same line.
    std::vector<float> kern;
    std::vector<std::optional<InlineSprite>> sprites;
    float lineHeight = 0.0f;
    float lineStep = 0.0f;
    float widest = 0.0f;
    float total = 0.0f;
};

// How far element k moves the pen on a line that starts at lineBegin.
float Step(const Lines& lines, int k, int lineBegin) {
    const auto i = static_cast<size_t>(k);
    // The first element of a line drops its kerning, as its partner stands on the line before.
    // With advance 10 and kern -1 the step is 9 inside a line and 10 at its start.
    return lines.advance[i] + (k > lineBegin ? lines.kern[i] : 0.0f);
}

// U+3000 is the full-width space of East Asian text. A no-break space is not matched, so lines do
// not break at it.
bool IsSpace(const Element& e) { return e.kind == Element::Kind::Char && (e.codepoint == U' ' || e.codepoint == U'\u3000'); }

std::optional<InlineSprite> ResolveSprite(const std::string& name, const InlineSpriteResolver& resolver) {
    // A resolver passed in replaces the default one entirely; names it does not know are not
    // looked up in the default.
    const InlineSpriteResolver& use = resolver ? resolver : DefaultResolver();
    std::optional<InlineSprite> found = use ? use(name) : std::nullopt;
    if (!found || !found->texture) {
        static std::set<std::string> reported;
        // The set lets each missing name be logged once, although labels may be built again and
        // again.
        if (reported.insert(name).second) Log::Warning("TextLayout.Build: no inline sprite named " + name);
        return std::nullopt;
    }
    return found;
}

// Works in two passes: the first finds the advance, kerning and sprite of each element, the second
// fills lines greedily from those numbers. Widths therefore do not depend on where lines break,
// apart from the kerning that Step leaves out at a line start.
Lines BreakLines(const std::vector<Element>& elements, const TextSettings& settings, const Fonts& fonts,
                 const InlineSpriteResolver& resolver, bool resolveSprites) {
    Lines out;
    const size_t n = elements.size();
    out.advance.assign(n, 0.0f);
    out.kern.assign(n, 0.0f);
    out.sprites.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Element& e = elements[i];
        Font& font = *fonts.For(e.style);
        if (e.kind == Element::Kind::Char) {
            out.advance[i] = font.Advance(e.codepoint);
            // Kerning applies only within one font, so a pair that goes from regular to bold gets
            // none.
            if (i > 0 && elements[i - 1].kind == Element::Kind::Char && fonts.For(elements[i - 1].style) == &font) {
                out.kern[i] = font.Kerning(elements[i - 1].codepoint, e.codepoint);
            }
        } else if (e.kind == Element::Kind::Sprite && resolveSprites) {
            out.sprites[i] = ResolveSprite(e.sprite, resolver);
            // The height is fixed by the font and the width follows from the aspect: 16 high at
            // aspect 2 advances by 32.
            if (out.sprites[i]) out.advance[i] = SpriteHeight(font) * out.sprites[i]->aspect;
        }
    }

    // A width of zero or less means an unbounded box, so nothing wraps.
    const bool wrapping = settings.wrap && settings.width > 0.0f;
    int lineStart = 0;
    int lastSpace = -1;
    float pen = 0.0f;
    auto close = [&](int begin, int end) {
        float width = 0.0f, running = 0.0f;
        for (int k = begin; k < end; ++k) {
            running += Step(out, k, begin);
            if (!IsSpace(elements[static_cast<size_t>(k)])) width = running;  // trailing spaces do not count
        }
        out.ranges.push_back({begin, end, width});
        out.widest = std::max(out.widest, width);
    };
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const Element& e = elements[static_cast<size_t>(i)];
        if (e.kind == Element::Kind::LineBreak) {
            // The break element is left out of the range. Two breaks in a row give an empty range
            // of width 0 that still takes up a line.
            close(lineStart, i);
            lineStart = i + 1;
            lastSpace = -1;
            pen = 0.0f;
            continue;
        }
        const float adv = Step(out, i, lineStart);
        // A space never starts a new line, so it may hang past the edge. The first element of a
        // line is accepted whatever its width, so a very narrow box still makes progress. The
        // small margin absorbs float rounding.
        if (wrapping && !IsSpace(e) && i > lineStart && pen + adv > settings.width + 0.01f) {
            // Break after the last space of the line; a word longer than the line breaks here.
            const int next = lastSpace >= lineStart ? lastSpace + 1 : i;
            // With advances of 10 and width 45, "aa bbb" overflows at the second b, where pen is
            // 40. The line closes as elements 0 to 2 with width 20, and the next begins at element
            // 3.
            close(lineStart, next);
            lineStart = next;
            lastSpace = -1;
            pen = 0.0f;
            // The part of the word already passed moves down with the break, so the pen is summed
            // again from the new start, where the first kerning no longer counts.
            for (int k = lineStart; k < i; ++k) pen += Step(out, k, lineStart);
        }
        pen += Step(out, i, lineStart);
        if (IsSpace(e)) lastSpace = i;
    }
    // The last line has no break after it and is closed here. Text ending in a break gets an empty
    // last line, while empty text gets no lines and a total of 0.
    if (n > 0) close(lineStart, static_cast<int>(n));

    const Font& base = *fonts.regular;
    out.lineHeight = static_cast<float>(base.LineHeight());
    // Line spacing is a percentage of the pixel size: 10 at 20 pixels adds 2 to each step.
    out.lineStep = out.lineHeight + settings.lineSpacing * 0.01f * static_cast<float>(base.PixelSize());
    // Spacing lies only between lines, so three lines of height 24 with step 26 take 2 * 26 + 24 =
    // 76.
    if (!out.ranges.empty()) out.total = out.lineStep * static_cast<float>(out.ranges.size() - 1) + out.lineHeight;
    return out;
}

bool Fits(const Lines& lines, const TextSettings& settings) {
    // Half a pixel of overflow is tolerated, and a width or height of zero sets no limit.
    if (settings.width > 0.0f && lines.widest > settings.width + 0.5f) return false;
    if (settings.height > 0.0f && lines.total > settings.height + 0.5f) return false;
    return true;
}

int AutoSize(const std::vector<Element>& elements, const TextSettings& settings) {
    // If the limits are swapped, as with min 20 and max 10, both ends become 10.
    int lo = std::max(1, std::min(settings.autoSizeMin, settings.autoSizeMax));
    int hi = std::max(lo, settings.autoSizeMax);
    // When no size fits, the smallest one is used and the text overflows its box.
    int best = lo;
    // Text grows with its size, so the largest fitting size is found by halving.
    while (lo <= hi) {
        // From 10 to 20, with 16 the largest that fits, the probes are 15, 18, 16 and 17. A fit
        // raises lo and a miss lowers hi, and best keeps the last size that fitted.
        const int mid = lo + (hi - lo) / 2;
        const Fonts fonts = FontsAt(settings, mid);
        if (!fonts.regular) return best;
        if (Fits(BreakLines(elements, settings, fonts, {}, false), settings)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

struct MeshBuilder {
    TextMesh& mesh;
    std::unordered_map<const Texture*, size_t> index;

    void Quad(const Texture* texture, const RectF& dst, const RectF& uv, const Color& color) {
        // The index offered is the one a new batch would get; if the texture is already known,
        // emplace keeps the old index. Batches thus stand in order of first use, not strictly in
        // text order.
        auto [it, inserted] = index.emplace(texture, mesh.batches.size());
        if (inserted) mesh.batches.push_back({texture, {}});
        auto& v = mesh.batches[it->second].vertices;
        // Corners run clockwise from the top left, four to a quad.
        v.push_back({{dst.x, dst.y}, {uv.x, uv.y}, color});
        v.push_back({{dst.Right(), dst.y}, {uv.Right(), uv.y}, color});
        v.push_back({{dst.Right(), dst.Bottom()}, {uv.Right(), uv.Bottom()}, color});
        v.push_back({{dst.x, dst.Bottom()}, {uv.x, uv.Bottom()}, color});
    }
};

}  // namespace

void TextLayout::SetDefaultSpriteResolver(InlineSpriteResolver resolver) { DefaultResolver() = std::move(resolver); }

TextMesh TextLayout::Build(std::string_view text, const TextSettings& settings, const InlineSpriteResolver& resolver) {
    TextMesh mesh;
    const std::vector<Element> elements = RichText::Parse(text, settings.richText);
    int size = std::clamp(settings.fontSize, 1, 512);
    if (settings.autoSize) size = AutoSize(elements, settings);
    mesh.fontSize = size;
    const Fonts fonts = FontsAt(settings, size);
    if (!fonts.regular) {
        mesh.fontMissing = true;
        return mesh;
    }
    const Lines lines = BreakLines(elements, settings, fonts, resolver, true);
    mesh.preferredWidth = lines.widest;
    mesh.preferredHeight = lines.total;

    // Without a set size the box shrinks to the text, so a vertical alignment then moves nothing.
    const float boxW = settings.width > 0.0f ? settings.width : lines.widest;
    const float boxH = settings.height > 0.0f ? settings.height : lines.total;
    float top = 0.0f;
    if (settings.vertical == VerticalAlignment::Middle) top = (boxH - lines.total) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) top = boxH - lines.total;
    // Whole pixels keep glyphs sharp. Text taller than its box gives a negative top: 50 - 61
    // centred is -5.5, floored to -6.
    top = std::floor(top);

    MeshBuilder builder{mesh, {}};
    // The bar is about a fourteenth of the size, so 28 pixels gives 2, and it is never thinner
    // than one pixel.
    const float strikeThickness = std::max(1.0f, std::round(static_cast<float>(size) / 14.0f));
    for (size_t li = 0; li < lines.ranges.size(); ++li) {
        const Lines::Range& range = lines.ranges[li];
        float x = 0.0f;
        if (settings.horizontal == HorizontalAlignment::Center) x = (boxW - range.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) x = boxW - range.width;
        x = std::floor(x);
        const float lineTop = top + lines.lineStep * static_cast<float>(li);
        const float baseline = lineTop + static_cast<float>(fonts.regular->Ascent());
        mesh.lines.push_back({x, lineTop, baseline, range.width, range.begin, range.end - range.begin});

        float pen = x;
        for (int k = range.begin; k < range.end; ++k) {
            const Element& e = elements[static_cast<size_t>(k)];
            // A kerned pair closes up (or opens) before its second glyph: "To" tucks the o under
            // the T's bar.
            const float step = Step(lines, k, range.begin);
            // With pen 20, advance 10 and kern -1 the step is 9, so the glyph stands at 19 and the
            // pen moves on to 29.
            const float at = pen + step - lines.advance[static_cast<size_t>(k)];
            Font& font = *fonts.For(e.style);
            Color color = e.style.color ? *e.style.color : settings.color;
            // The three alphas multiply: 0.5 from the settings and 0.5 from an alpha tag give
            // 0.25. The 1.0 keeps the settings alpha from counting twice when no colour tag is
            // open.
            color.a = settings.color.a * (e.style.color ? e.style.color->a : 1.0f) * e.style.alpha;
            // A fully transparent element draws nothing but still moves the pen below, so text
            // revealed bit by bit does not shift.
            if (color.a > 0.0f) {
                if (e.kind == Element::Kind::Char) {
                    const Font::Glyph& g = font.GetGlyph(e.codepoint);
                    if (g.page >= 0) {
                        const RectF dst{at + g.box.x, baseline + g.box.y, g.box.w, g.box.h};
                        builder.Quad(font.PageTexture(g.page), dst, g.uv, color);
                    }
                } else if (const auto& sprite = lines.sprites[static_cast<size_t>(k)]) {
                    const float h = SpriteHeight(font);
                    // With ascent 16 and descent 4 the picture reaches from 15 above the baseline
                    // to 1 below it.
                    const RectF dst{at, baseline + SpriteDrop(font) - h, step, h};
                    // Sprites keep their own colours; only the alpha of the text reaches them.
                    const Color tint = Color::White().WithAlpha(color.a);
                    builder.Quad(sprite->texture, dst, sprite->uv, tint);
                    mesh.sprites.push_back({e.sprite, dst, tint});
                }
                // Strike through the middle of the lower-case letters, across the whole step so
                // neighbouring struck characters join into one bar, kerned or not.
                if (e.style.strike && step > 0.0f) {
                    const float y = std::round(baseline - static_cast<float>(font.Ascent()) * 0.3f);
                    // The bar starts at the pen, not at the kerned glyph position, so it meets the
                    // previous bar exactly. The null texture puts all bars in one batch of their
                    // own.
                    builder.Quad(nullptr, {pen, y, step, strikeThickness}, {}, color);
                }
            }
            pen += step;
        }
    }
    return mesh;
}

PointF TextLayout::Measure(std::string_view text, const TextSettings& settings, const InlineSpriteResolver& resolver) {
    const std::vector<Element> elements = RichText::Parse(text, settings.richText);
    int size = std::clamp(settings.fontSize, 1, 512);
    if (settings.autoSize) size = AutoSize(elements, settings);
    const Fonts fonts = FontsAt(settings, size);
    // Without a font the size is zero, matching the empty mesh from Build.
    if (!fonts.regular) return {};
    const Lines lines = BreakLines(elements, settings, fonts, resolver, true);
    return {lines.widest, lines.total};
}

void TextLayout::SetSpriteResolver(InlineSpriteResolver resolver) {
    resolver_ = std::move(resolver);
    // Update does not compare resolvers, so the cached mesh has to be dropped by hand.
    valid_ = false;
}

const TextMesh& TextLayout::Update(std::string_view text, const TextSettings& settings) {
    const uint32_t generation = Graphics::DeviceGeneration();
    // The device generation is part of the key because the batches hold raw pointers to atlas
    // textures, which the fonts discard when the device changes.
    if (valid_ && generation == generation_ && settings == settings_ && text == text_) return mesh_;
    text_.assign(text);
    settings_ = settings;
    generation_ = generation;
    mesh_ = Build(text, settings, resolver_);
    valid_ = true;
    ++buildCount_;
    return mesh_;
}

}  // namespace engine
