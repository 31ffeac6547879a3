#pragma once
// Base of everything a canvas draws (images, raw images, labels). A graphic has a colour set by
// its owner and a tint set by a selectable's state look; both multiply. A raycast target is what
// the pointer hits; an invisible image that is a raycast target still catches the pointer
// (full-screen click blockers rely on it).
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public LayoutSource {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // 0 draws the picture, 1 its silhouette in OneColor (hit flashes, locked looks).
    float OneColorStrength() const { return oneColorStrength_; }
    void SetOneColorStrength(float strength) { oneColorStrength_ = strength; }
    const Color& OneColor() const { return oneColor_; }
    void SetOneColor(const Color& color) { oneColor_ = color; }

    RectTransform* GetRectTransform() const;

    // Whether a UI screen point hits this graphic (its rectangle by default).
    virtual bool HitTest(Vector2 screenPoint) const;
    virtual void Draw(UiDrawContext& context) = 0;

protected:
    Graphic() = default;
    // A graphic needs its object made with a RectTransform; say so once instead of drawing
    // nothing silently.
    void Awake() override;
    // The colour drawn: colour times tint, alpha times the canvas groups' alpha.
    Color DrawColor(const UiDrawContext& context) const;
    // A quad over this graphic's rectangle with its colour and one-colour settings.
    Quad BaseQuad(const UiDrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    Color oneColor_ = Color::White();
    float oneColorStrength_ = 0.0f;
    bool raycastTarget_ = true;
};

}  // namespace engine
