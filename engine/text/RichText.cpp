/*
 * Turns a UTF-8 label into a flat list of elements, each carrying the style in force where it
 * stands. Parse walks the text once; at a '<' it tries the tag on a copy of the Parser and adopts
 * the copy only if the tag is accepted, otherwise the '<' is read as an ordinary character.
 * PlainText runs the same parse and writes characters and breaks back out as UTF-8.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Decodes one UTF-8 sequence; a malformed byte reads as U+FFFD and moves on by one.
char32_t NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int length = 0;
    char32_t cp = 0;
    // The leading one bits of the first byte give the sequence length, and the bits after them
    // start the value.
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        cp = c & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    // A sequence cut off by the end of the text gives up one byte at a time, so E2 82 at the end
    // reads as two U+FFFD.
    if (i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read afresh;
            // a '<' there can still open a tag.
            ++i;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 130 to 8364, which is
        // U+20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    // Surrogates and values past the Unicode range are replaced after the whole sequence is
    // consumed, so they give one U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Works byte by byte, so the result is as long as the input and Apply can use offsets found in it
// to cut the original body. The unsigned char parameter matters, since std::tolower is undefined
// for negative values.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote, and a lone quote character is returned as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {
        {"white", Color::FromBytes(255, 255, 255)}, {"black", Color::FromBytes(0, 0, 0)},
        {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 255, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},      {"yellow", Color::FromBytes(255, 255, 0)},
        {"orange", Color::FromBytes(255, 128, 0)},  {"purple", Color::FromBytes(160, 32, 240)},
    };
    const std::string lower = Lower(name);
    for (const Named& n : names) {
        if (lower == n.name) return n.color;
    }
    return std::nullopt;
}

// What a well-formed tag does to the running style.
struct Parser {
    // A stack, so closing an inner colour brings the outer one back.
    std::vector<Color> colors;
    float alpha = 1.0f;
    // Strike and bold are depths, not flags: in <b><b>x</b>y</b> the y is still bold.
    int strike = 0;
    int bold = 0;

    RichText::Style Current() const {
        RichText::Style s;
        if (!colors.empty()) s.color = colors.back();
        s.alpha = alpha;
        s.strike = strike > 0;
        s.bold = bold > 0;
        return s;
    }

    // Applies the tag body (between '<' and '>'); false when it is not a tag we know, so the
    // caller keeps it as text. `sprite` receives the name of a sprite tag, `lineBreak` a <br>.
    bool Apply(std::string_view body, std::string& sprite, bool& lineBreak) {
        const std::string lower = Lower(body);
        if (lower == "/color") {
            // A stray closing tag is still accepted, so it vanishes from the text and changes
            // nothing.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (lower == "s" || lower == "/s") {
            // Stopping at zero keeps a stray </s> from cancelling a later <s>.
            strike = lower == "s" ? strike + 1 : std::max(0, strike - 1);
            return true;
        }
        if (lower == "b" || lower == "/b") {
            bold = lower == "b" ? bold + 1 : std::max(0, bold - 1);
            return true;
        }
        if (lower == "br" || lower == "br/" || lower == "br /") {
            lineBreak = true;
            return true;
        }
        if (lower == "/alpha") {
            // Alpha has no stack: closing it returns to 1, whatever value an earlier alpha tag had
            // set.
            alpha = 1.0f;
            return true;
        }
        if (lower.starts_with("color=")) {
            const std::string_view value = Unquote(body.substr(6));
            std::optional<Color> c = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (lower.starts_with("alpha=")) {
            const std::string_view value = Unquote(body.substr(6));
            if (value.size() != 3 || value[0] != '#') return false;
            // The two digits are placed as the alpha of a full colour, so "#80" becomes
            // "#00000080" and only its alpha is used.
            const auto c = Color::FromHex(std::string("#000000") + std::string(value.substr(1)));
            if (!c) return false;
            alpha = c->a;
            return true;
        }
        if (lower.starts_with("sprite ")) {
            // Attributes after the tag name; only the name matters to us.
            const size_t at = lower.find("name=");
            if (at == std::string::npos) return false;
            // Cut from the body rather than its lower-case copy, so the sprite name keeps its
            // case; 5 is the length of "name=".
            std::string_view rest = body.substr(at + 5);
            size_t end = 0;
            if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
                end = rest.find(rest[0], 1);
                if (end == std::string_view::npos) return false;
                // For "xbox_a" in quotes the closing quote is at 7, so six characters are taken
                // from position 1.
                sprite = std::string(rest.substr(1, end - 1));
            } else {
                end = rest.find(' ');
                // Without a space, end is npos and the name runs to the end of the tag.
                sprite = std::string(rest.substr(0, end));
            }
            return !sprite.empty();
        }
        return false;
    }
};

}  // namespace

std::vector<RichText::Element> RichText::Parse(std::string_view text, bool richText) {
    std::vector<Element> out;
    // An element uses up at least one byte of text, so this reserve is an upper bound.
    out.reserve(text.size());
    Parser parser;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t reopen = text.find('<', i + 1);
            // The tag must close before another '<' appears. In "a < b <b>" the first '<' is
            // therefore plain text and the second still opens a tag.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                std::string sprite;
                bool lineBreak = false;
                Parser trial = parser;
                if (trial.Apply(text.substr(i + 1, close - i - 1), sprite, lineBreak)) {
                    parser = trial;
                    if (lineBreak) out.push_back({Element::Kind::LineBreak, U'\n', {}, parser.Current()});
                    if (!sprite.empty()) out.push_back({Element::Kind::Sprite, 0, std::move(sprite), parser.Current()});
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a rejected tag, i still points at its '<', so that one character is emitted and
        // the rest of the tag follows as text.
        const char32_t cp = NextCodepoint(text, i);
        // Dropping the carriage return makes a Windows line ending count as one break.
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            out.push_back({Element::Kind::LineBreak, U'\n', {}, parser.Current()});
            continue;
        }
        // A tab becomes a single space, so the layout can also break a line there.
        out.push_back({Element::Kind::Char, cp == U'\t' ? U' ' : cp, {}, parser.Current()});
    }
    return out;
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (const Element& e : Parse(text)) {
        // Breaks carry '\n' as their codepoint, so a <br> comes out as a newline by the same path.
        if (e.kind == Element::Kind::Char || e.kind == Element::Kind::LineBreak) AppendUtf8(out, e.codepoint);
    }
    return out;
}

}  // namespace engine
