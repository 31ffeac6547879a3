#pragma once
// The rich-text subset every label understands:
//   <color=#rrggbb> <color=#rrggbbaa> <color=name> ... </color>   (nested, innermost wins)
//   <alpha=#xx>            alpha of what follows (typewriters reveal text by raising it)
//   <s> ... </s>           strike-through
//   <b> ... </b>           bold
//   <sprite name="xbox_a"> an inline picture, found through a resolver by name
//   <br> and '\n'          line breaks
// A tag that is broken or unknown stays in the text as written, so nothing a translator types
// can make a label vanish or crash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class RichText {
public:
    struct Style {
        std::optional<Color> color;  // from the innermost open colour tag
        float alpha = 1.0f;          // from the last alpha tag
        bool strike = false;
        bool bold = false;
        friend bool operator==(const Style&, const Style&) = default;
    };
    struct Element {
        enum class Kind { Char, Sprite, LineBreak };
        Kind kind = Kind::Char;
        char32_t codepoint = 0;
        std::string sprite;  // sprite name for Kind::Sprite
        Style style;
    };

    // With richText false every character is literal (only '\n' still breaks lines).
    static std::vector<Element> Parse(std::string_view text, bool richText = true);
    // The text as a player would read it: tags removed, sprites dropped, breaks as '\n' (UTF-8).
    static std::string PlainText(std::string_view text);
};

}  // namespace engine
