#pragma once
// Text on a canvas, laid out inside the label's rectangle by the text engine. The graphic's
// colour is the text's base colour (rich-text colour tags override it); alpha, the state tint and
// canvas-group fades multiply on top, so fading a label does not lay it out again. Text is laid
// out at the canvas's pixel scale so it stays sharp at every resolution, and only again when the
// text, a setting, the size or the scale changed.
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAlignment.h"

namespace engine {

class Label : public Graphic {
public:
    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { style_ = style; }
    UiAlignment Alignment() const { return alignment_; }
    void SetAlignment(UiAlignment alignment) { alignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float hundredths) { lineSpacing_ = hundredths; }
    // The largest size in min..max at which the text fits the rectangle.
    void SetAutoSize(bool on, int minSize = 10, int maxSize = 72);

    // The text's natural width (unwrapped) and its height when wrapped at the current width.
    float PreferredWidth();
    float PreferredHeight();
    float LayoutPreferredSize(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    // Labels do not catch the pointer unless asked to.
    void Draw(UiDrawContext& context) override;
    // The mesh as last drawn (tests read lines and sizes from it).
    const TextMesh& Mesh() const { return layout_.Mesh(); }
    int LayoutCount() const { return layout_.BuildCount(); }

private:
    // A width fitted to the text, scaled back and forth, may come out a hair short; this many
    // pixels of slack keep such text on one line.
    static constexpr float kWrapSlack = 0.5f;

    // Output pixels per UI unit where the label is drawn.
    float PixelScale() const;
    TextSettings Settings(float width, float height, float scale) const;
    // Measures through a one-entry cache per axis: layout asks every frame, the text rarely changes.
    float Measured(int axis, const TextSettings& settings);

    struct Measurement {
        std::string text;
        TextSettings settings;
        float value = 0.0f;
        bool valid = false;
    };
    Measurement measured_[2];

    std::string text_;
    int fontSize_ = 24;
    FontStyle style_ = FontStyle::Regular;
    UiAlignment alignment_ = UiAlignment::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;
    bool autoSize_ = false;
    int autoSizeMin_ = 10;
    int autoSizeMax_ = 72;
    TextLayout layout_;
};

}  // namespace engine
