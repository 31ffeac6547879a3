#pragma once
// How a label lays out its text. Sizes are in layout pixels (a label's own units).
#include "engine/render/Color.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    int fontSize = 24;
    FontStyle style = FontStyle::Regular;
    Color color = Color::White();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // The label's rectangle: text wraps at `width` when `wrap` is on (width 0: no limit) and is
    // aligned inside width x height. Text that does not fit overflows, it is never cut.
    float width = 0.0f;
    float height = 0.0f;
    bool wrap = true;
    bool richText = true;
    // Extra space between lines in hundredths of the font size (negative packs them closer).
    float lineSpacing = 0.0f;
    // Picks the largest size in [autoSizeMin, autoSizeMax] at which the text fits the rectangle.
    bool autoSize = false;
    int autoSizeMin = 10;
    int autoSizeMax = 72;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

}  // namespace engine
