/*
 * Turns a property of a UI component into a tween by pairing a getter with a setter and handing
 * both to Bound. The lambdas capture the component by bare reference, so they are valid only while
 * it exists; the lifetime attached in Bound is what keeps them from running later. Durations are
 * in seconds and pass through unchanged.
 */
#include "engine/ui/UiTween.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Every shortcut binds its tween to the object it moves.
template <typename T, typename Owner>
Tween Bound(Owner& owner, std::function<T()> get, std::function<void(const T&)> set, T to, float seconds) {
    // The target is the key for killing the tween, the lifetime guards the captured references.
    // Dropping SetLifetime would let a setter write to a destroyed component.
    return TweenManager::To<T>(std::move(get), std::move(set), to, seconds).SetTarget(&owner).SetLifetime(owner.Lifetime());
}

}  // namespace

// Writes both coordinates at every step, so it competes with an AnchorPosX or AnchorPosY tween on
// the same rect.
Tween UiTween::AnchorPos(RectTransform& rect, Vector2 to, float seconds) {
    return Bound<Vector2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](const Vector2& v) { rect.SetAnchoredPosition(v); }, to,
        seconds);
}

// The setter reads y afresh at each step instead of keeping the starting value. With x going to
// 100 here and y to 50 in another tween, the rect ends at (100, 50).
Tween UiTween::AnchorPosX(RectTransform& rect, float to, float seconds) {
    return Bound<float>(
        rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](const float& x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, to, seconds);
}

Tween UiTween::AnchorPosY(RectTransform& rect, float to, float seconds) {
    return Bound<float>(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](const float& y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }, to, seconds);
}

Tween UiTween::Scale(RectTransform& rect, Vector3 to, float seconds) {
    return Bound<Vector3>(
        rect, [&rect] { return rect.LocalScale(); }, [&rect](const Vector3& v) { rect.SetLocalScale(v); }, to, seconds);
}

// The value tweened is the resulting width, read from Size().x, not an offset from the anchors.
Tween UiTween::Width(RectTransform& rect, float to, float seconds) {
    return Bound<float>(
        rect, [&rect] { return rect.Size().x; },
        [&rect](const float& w) { rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w); }, to, seconds);
}

// The whole colour is tweened, alpha included, so the target must carry the alpha wanted at the
// end.
Tween UiTween::ColorTo(Graphic& graphic, const Color& to, float seconds) {
    return Bound<Color>(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](const Color& c) { graphic.SetColor(c); }, to, seconds);
}

Tween UiTween::Fade(Graphic& graphic, float alpha, float seconds) {
    return Bound<float>(
        graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](const float& a) { graphic.SetAlpha(a); }, alpha, seconds);
}

// Changes the group's own alpha and leaves the alpha stored in its graphics alone.
Tween UiTween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Bound<float>(
        group, [&group] { return group.Alpha(); }, [&group](const float& a) { group.SetAlpha(a); }, alpha, seconds);
}

// The target is passed on as given; nothing here limits it to a range.
Tween UiTween::FillAmount(Image& image, float to, float seconds) {
    return Bound<float>(
        image, [&image] { return image.FillAmount(); }, [&image](const float& f) { image.SetFillAmount(f); }, to, seconds);
}

}  // namespace engine
