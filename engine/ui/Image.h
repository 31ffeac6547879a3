#pragma once
// A sprite drawn over the rectangle: stretched (simple), as a nine-slice panel whose border keeps
// its size (sliced), or partly (filled: a bar or a clock-hand sweep showing a fill amount).
// Without a sprite the rectangle is filled with the colour. A selectable's state sprite shows
// in place of the own sprite while set.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four
    // (the side the sweep starts from).
    enum class FillOrigin { Left, Right, Bottom, Top };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const SpritePtr& OverrideSprite() const { return override_; }
    void SetOverrideSprite(SpritePtr sprite) { override_ = std::move(sprite); }
    // The sprite drawn: the override when set, else the own sprite.
    const SpritePtr& ActiveSprite() const { return override_ ? override_ : sprite_; }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return clockwise_; }
    void SetFillClockwise(bool clockwise) { clockwise_ = clockwise; }
    // Simple and filled images keep the sprite's proportions inside the rectangle, placed by the
    // rectangle's pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The sprite's layout size as the rectangle's size.
    void SetNativeSize();
    float LayoutPreferredSize(int axis) override;

    void Draw(UiDrawContext& context) override;

private:
    // The part of the local rectangle drawn (after preserving the aspect).
    UiRect DrawRect() const;
    void DrawSimple(UiDrawContext& context, const UiRect& rect, const Sprite* sprite);
    void DrawSliced(UiDrawContext& context, const UiRect& rect, const Sprite& sprite);
    void DrawFilled(UiDrawContext& context, const UiRect& rect, const Sprite* sprite);
    void DrawRadial(UiDrawContext& context, const UiRect& rect, const Sprite* sprite);
    // One quad over a part of the local rectangle showing the matching part of the sprite;
    // fractions are of the sprite region, x right and y up.
    void DrawPart(UiDrawContext& context, const UiRect& local, const Sprite* sprite, Vector2 fromFraction,
                  Vector2 toFraction);

    SpritePtr sprite_;
    SpritePtr override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1.0f;
    bool clockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
