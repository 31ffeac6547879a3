/*
 * Translates a label's settings into text-engine settings in output pixels, then measures or draws
 * the text with them. Setters only store values; Measured and the layout object receive the full
 * settings on every call. Settings is shared by both paths, and sizes measured in pixels are
 * divided by PixelScale to return to UI units.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

HorizontalAlignment HorizontalOf(UiAlignment a) {
    // Relies on the enumerators running left, centre, right within each row, top row first: value
    // 5 has remainder 2, right, and quotient 1, middle.
    switch (static_cast<int>(a) % 3) {
        case 0: return HorizontalAlignment::Left;
        case 1: return HorizontalAlignment::Center;
        default: return HorizontalAlignment::Right;
    }
}

VerticalAlignment VerticalOf(UiAlignment a) {
    switch (static_cast<int>(a) / 3) {
        case 0: return VerticalAlignment::Top;
        case 1: return VerticalAlignment::Middle;
        default: return VerticalAlignment::Bottom;
    }
}

int ScaledSize(int size, float scale) { return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(size) * scale))); }

}  // namespace

Label::Label() { SetRaycastTarget(false); }

void Label::SetText(std::string_view text) { text_ = text; }

void Label::SetFontSize(int size) { fontSize_ = std::max(1, size); }

void Label::SetAutoSize(bool on, int minSize, int maxSize) {
    autoSize_ = on;
    autoSizeMin_ = std::max(1, minSize);
    // Uses the minimum already corrected above, so a request for 20..10 becomes 20..20.
    autoSizeMax_ = std::max(autoSizeMin_, maxSize);
}

TextSettings Label::Settings(float width, float height, float scale) const {
    TextSettings s;
    s.fontSize = ScaledSize(fontSize_, scale);
    s.style = style_;
    const Color& c = GetColor();
    // Alpha is fixed at 1 and applied in Draw, so a fade leaves the settings equal and the layout
    // reusable.
    s.color = {c.r, c.g, c.b, 1.0f};
    s.horizontal = HorizontalOf(alignment_);
    s.vertical = VerticalOf(alignment_);
    s.width = width * scale;
    s.height = height * scale;
    s.wrap = wrap_;
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    s.autoSize = autoSize_;
    s.autoSizeMin = ScaledSize(autoSizeMin_, scale);
    s.autoSizeMax = ScaledSize(autoSizeMax_, scale);
    return s;
}

float Label::Measured(int axis, const TextSettings& settings) {
    // Width and height are measured with different settings, so one shared entry would be replaced
    // on every alternate call.
    Measurement& m = measured_[axis];
    if (!m.valid || m.text != text_ || !(m.settings == settings)) {
        const PointF size = TextLayout::Measure(text_, settings);
        m = {text_, settings, axis == 0 ? size.x : size.y, true};
    }
    return m.value;
}

float Label::PixelScale() const {
    const RectTransform* rect = GetRectTransform();
    const float scale = rect ? std::fabs(rect->LossyScale().x) : 1.0f;
    // The preferred sizes divide by this, so a zero scale falls back to 1.
    return scale > 0.0f ? scale : 1.0f;
}

// Sizes are measured at the pixel size the label is drawn at (glyph widths do not scale exactly
// with the font size), so a rectangle fitted to the text holds it on every screen.
float Label::PreferredWidth() {
    const float scale = PixelScale();
    TextSettings s = Settings(0.0f, 0.0f, scale);
    s.wrap = false;
    // The natural size is that of the set font size, not of one fitted to the rectangle.
    s.autoSize = false;
    return Measured(0, s) / scale;
}

float Label::PreferredHeight() {
    const RectTransform* rect = GetRectTransform();
    const float scale = PixelScale();
    TextSettings s = Settings(rect ? rect->Rect().width : 0.0f, 0.0f, scale);
    // The same slack as in Draw, so the height is measured with the line width used for drawing.
    if (s.width > 0.0f) s.width += kWrapSlack;
    s.autoSize = false;
    return Measured(1, s) / scale;
}

void Label::Draw(UiDrawContext& context) {
    const RectTransform* rect = GetRectTransform();
    if (!rect || text_.empty()) return;
    // Laid out in output pixels at the canvas's scale.
    const UiRect local = rect->Rect();
    const auto corners = rect->WorldCorners();
    const float scale = PixelScale();
    TextSettings settings = Settings(local.width, local.height, scale);
    if (settings.width > 0.0f) settings.width += kWrapSlack;
    // Runs before the alpha test, so Mesh() is current even for a fully faded label.
    const TextMesh& mesh = layout_.Update(text_, settings);
    Color tint = Tint();
    tint.a *= GetColor().a * context.groupAlpha;
    if (tint.a <= 0.0f) return;
    // The scene turns counter-clockwise with y up; the device turns clockwise on screen.
    TextRenderer::Draw(context.device, mesh, context.ToDevice(corners[1]), 1.0f, tint, -rect->Rotation());
}

}  // namespace engine
