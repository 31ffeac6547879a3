#include "engine/ui/Graphic.h"

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Graphic::Awake() {
    if (!GetRectTransform()) {
        Log::Warning("Graphic.Awake - " + Name() + " has no RectTransform and will not be drawn or hit");
    }
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    // A graphic scaled to nothing along an axis is not there to hit: every screen point would
    // map back onto its centre.
    const Vector3 scale = rect->LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    return rect->ContainsScreenPoint(screenPoint);
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    c.a *= context.groupAlpha;
    return c;
}

Quad Graphic::BaseQuad(const UiDrawContext& context) const {
    Quad quad;
    if (const RectTransform* rect = GetRectTransform()) quad.corners = context.ToQuad(rect->WorldCorners());
    quad.color = DrawColor(context);
    quad.oneColorStrength = oneColorStrength_;
    quad.oneColor = oneColor_;
    return quad;
}

}  // namespace engine
