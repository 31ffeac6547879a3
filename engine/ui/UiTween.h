#pragma once
// Tween shortcuts for UI objects, on top of the generic value tweens. Each tween's target is the
// component it moves (so TweenManager::Kill(&image) stops it) and it ends silently when that
// component is destroyed. Callers chain ease, delay, unscaled time and callbacks on the result.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTween {
public:
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds);
    // One coordinate of the anchored position; the other stays free for other code or tweens.
    static Tween AnchorPosX(RectTransform& rect, float to, float seconds);
    static Tween AnchorPosY(RectTransform& rect, float to, float seconds);
    static Tween Scale(RectTransform& rect, Vector3 to, float seconds);
    static Tween Scale(RectTransform& rect, float to, float seconds) { return Scale(rect, Vector3{to, to, 1.0f}, seconds); }
    // The size along x with the current anchors (a bar growing, a panel opening sideways).
    static Tween Width(RectTransform& rect, float to, float seconds);
    // Images, raw images and labels alike.
    static Tween ColorTo(Graphic& graphic, const Color& to, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween FillAmount(Image& image, float to, float seconds);
};

}  // namespace engine
