/*
 * Turns a sprite, or a plain colour, into textured quads covering the image's rectangle. Draw
 * picks the visible part through DrawRect and hands it to the drawer for the image type. Simple,
 * sliced and bar fills all end in DrawPart, which pairs a piece of the rectangle with the same
 * piece of the sprite; a partial radial sweep builds its own vertices instead. Local coordinates
 * and sprite fractions run y up, and are converted to device and texture coordinates just before
 * drawing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// A point of the sprite region in device texture units from fractions x right, y up.
PointF SpriteUv(const Sprite* sprite, Vector2 fraction) {
    // Texture v runs downwards, so y is flipped: in a region at v 0.5 with height 0.25, fraction y
    // 1 gives v 0.5 and fraction y 0 gives 0.75.
    const RectF uv = sprite ? sprite->UvRect() : RectF{0.0f, 0.0f, 1.0f, 1.0f};
    return {uv.x + fraction.x * uv.w, uv.y + (1.0f - fraction.y) * uv.h};
}

}  // namespace

// The fill drawers rely on this range: it keeps bars inside the rectangle and a sweep within one
// turn.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    const SpritePtr& sprite = ActiveSprite();
    if (!rect || !sprite) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->Width());
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->Height());
}

float Image::LayoutPreferredSize(int axis) {
    const SpritePtr& sprite = ActiveSprite();
    // Negative means unset, as in LayoutElement, so an image without a sprite asks for no
    // particular size.
    if (!sprite) return -1.0f;
    return axis == 0 ? sprite->Width() : sprite->Height();
}

UiRect Image::DrawRect() const {
    const RectTransform* rt = GetRectTransform();
    UiRect rect = rt ? rt->Rect() : UiRect{};
    const SpritePtr& sprite = ActiveSprite();
    // A nine-slice panel is meant to stretch, so it ignores the aspect setting. The height checks
    // guard the two divisions below.
    if (!preserveAspect_ || type_ == Type::Sliced || !sprite || sprite->Height() <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite->Width() / sprite->Height();
    const float rectAspect = rect.width / rect.height;
    const Vector2 pivot = rt->Pivot();
    // A 100 x 50 sprite in a 300 x 100 rectangle has aspect 2 against 3, so the width becomes 200.
    // The spare 100 is split by the pivot: at pivot x 0.5 the picture moves 50 to the right.
    if (rectAspect > spriteAspect) {
        const float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        const float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void Image::Draw(UiDrawContext& context) {
    // DrawPart and DrawRadial use the transform without checking it, so a missing one has to stop
    // here.
    if (!GetRectTransform() || DrawColor(context).a <= 0.0f) return;
    const Sprite* sprite = ActiveSprite().get();
    const UiRect rect = DrawRect();
    // DrawRadial divides by the width and height, so an empty rectangle must not reach it.
    if (rect.Empty()) return;
    switch (type_) {
        case Type::Simple: DrawSimple(context, rect, sprite); break;
        case Type::Sliced:
            if (sprite && sprite->GetBorder().Any()) DrawSliced(context, rect, *sprite);
            else DrawSimple(context, rect, sprite);
            break;
        case Type::Filled: DrawFilled(context, rect, sprite); break;
    }
}

void Image::DrawPart(UiDrawContext& context, const UiRect& local, const Sprite* sprite, Vector2 fromFraction,
                     Vector2 toFraction) {
    // Drops nine-slice pieces without area, such as the left column of a sprite whose left border
    // is 0.
    if (local.Empty()) return;
    const RectTransform* rt = GetRectTransform();
    // Unturned pictures land on whole pixels: pieces of a nine-slice panel then share their
    // edges exactly, with no hairline seams at fractional canvas scales.
    const bool snap = rt->Rotation() == 0.0f;
    const auto map = [&](float x, float y) {
        PointF p = context.ToDevice(rt->TransformPoint(Vector3(x, y, 0.0f)).XY());
        if (snap) p = {std::nearbyint(p.x), std::nearbyint(p.y)};
        return p;
    };
    Quad quad = BaseQuad(context);
    // Corners run from the upper left through upper right and lower right to lower left, matching
    // a texture rectangle that starts at its top-left.
    quad.corners = {map(local.x, local.YMax()), map(local.XMax(), local.YMax()), map(local.XMax(), local.y),
                    map(local.x, local.y)};
    quad.texture = sprite ? sprite->GetTexture().get() : nullptr;
    // Fractions run y up, so the top edge of the piece takes the larger y, from toFraction.
    const PointF topLeft = SpriteUv(sprite, {fromFraction.x, toFraction.y});
    const PointF bottomRight = SpriteUv(sprite, {toFraction.x, fromFraction.y});
    quad.uv = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    context.device.DrawQuad(quad);
}

void Image::DrawSimple(UiDrawContext& context, const UiRect& rect, const Sprite* sprite) {
    DrawPart(context, rect, sprite, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void Image::DrawSliced(UiDrawContext& context, const UiRect& rect, const Sprite& sprite) {
    const Sprite::Border& b = sprite.GetBorder();
    // Borders keep their layout size; a rectangle too small for them shrinks them evenly.
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    // In a width of 30, borders of 20 and 40 are scaled by 0.5 to 10 and 20. They then meet
    // exactly and the middle column has no width. Without this the columns would overlap.
    if (left + right > rect.width && left + right > 0.0f) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    const float w = sprite.Width() > 0.0f ? sprite.Width() : 1.0f;
    const float h = sprite.Height() > 0.0f ? sprite.Height() : 1.0f;
    // Texture cuts use the sprite's own borders, not the shrunken ones, so a shrunken corner shows
    // its whole picture squeezed rather than cropped.
    const float us[4] = {0.0f, b.left / w, 1.0f - b.right / w, 1.0f};
    const float vs[4] = {0.0f, b.bottom / h, 1.0f - b.top / h, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const UiRect part = UiRect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            DrawPart(context, part, &sprite, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
        }
    }
}

void Image::DrawFilled(UiDrawContext& context, const UiRect& rect, const Sprite* sprite) {
    if (fillAmount_ <= 0.0f) return;
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // The rectangle and the sprite are cut by the same fraction, so the picture is
            // uncovered rather than squashed. At 0.25 from the right a 200 wide image draws its
            // last 50 units with u from 0.75 to 1. Any origin other than Right fills from the
            // left.
            if (fillOrigin_ == FillOrigin::Right) {
                DrawPart(context, {rect.XMax() - rect.width * f, rect.y, rect.width * f, rect.height}, sprite, {1.0f - f, 0.0f},
                         {1.0f, 1.0f});
            } else {
                DrawPart(context, {rect.x, rect.y, rect.width * f, rect.height}, sprite, {0.0f, 0.0f}, {f, 1.0f});
            }
            break;
        case FillMethod::Vertical:
            // Any origin other than Top fills from the bottom, including the default Left.
            if (fillOrigin_ == FillOrigin::Top) {
                DrawPart(context, {rect.x, rect.YMax() - rect.height * f, rect.width, rect.height * f}, sprite,
                         {0.0f, 1.0f - f}, {1.0f, 1.0f});
            } else {
                DrawPart(context, {rect.x, rect.y, rect.width, rect.height * f}, sprite, {0.0f, 0.0f}, {1.0f, f});
            }
            break;
        case FillMethod::Radial360:
            // A full sweep needs no fan, so one quad does.
            if (f >= 1.0f) DrawSimple(context, rect, sprite);
            else DrawRadial(context, rect, sprite);
            break;
    }
}

void Image::DrawRadial(UiDrawContext& context, const UiRect& rect, const Sprite* sprite) {
    // A fan of triangles from the centre to the rectangle's edge. The sweep starts pointing at the
    // origin side; the edge is sampled every few degrees and at the corners, so a full sweep
    // covers the rectangle exactly.
    float start = 270.0f;
    // Angles are in degrees, counter-clockwise from the right with y up.
    switch (fillOrigin_) {
        case FillOrigin::Bottom: start = 270.0f; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = 90.0f; break;
        case FillOrigin::Left: start = 180.0f; break;
    }
    const float sweep = 360.0f * fillAmount_;
    const float direction = clockwise_ ? -1.0f : 1.0f;
    const Vector2 centre = rect.Center();
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    // The angle from the centre to the upper-right corner, from which symmetry gives the other
    // three. A 200 x 100 rectangle has corners at about 26.6, 153.4, 206.6 and 333.4 degrees.
    const float cornerAngle = std::atan2(halfH, halfW) * 180.0f / kPi;
    const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};

    std::vector<float> steps;  // offsets from the start along the sweep, 0..sweep
    constexpr float kStep = 10.0f;
    for (float a = 0.0f; a < sweep; a += kStep) steps.push_back(a);
    // Without a sample at each corner passed, a triangle would cut straight across it. Adding 720
    // keeps fmod's input positive, so offsets land in 0..360. Clockwise from the top, the corner
    // at 26.6 has offset (26.6 - 90) * -1 = 63.4.
    for (const float corner : corners) {
        // The corner's offset along the sweep direction from the start.
        float offset = std::fmod((corner - start) * direction + 720.0f, 360.0f);
        if (offset > 0.0f && offset < sweep) steps.push_back(offset);
    }
    steps.push_back(sweep);
    // Corner offsets were appended after the regular steps, and the fan joins neighbours, so they
    // must be in sweep order.
    std::sort(steps.begin(), steps.end());

    const RectTransform* rt = GetRectTransform();
    Color color = DrawColor(context);
    if (!sprite && OneColorStrength() > 0.0f) {
        // Batches carry no one-colour setting; a plain sweep can take the blend directly.
        const float alpha = color.a;
        color = Color::Lerp(color, OneColor(), OneColorStrength()).WithAlpha(alpha);
    }
    const auto vertex = [&](Vector2 local) {
        const Vector2 fraction{(local.x - rect.x) / rect.width, (local.y - rect.y) / rect.height};
        return Vertex{context.ToDevice(rt->TransformPoint(Vector3(local)).XY()), SpriteUv(sprite, fraction), color};
    };
    const auto edgePoint = [&](float offset) {
        const float radians = (start + direction * offset) * kPi / 180.0f;
        const float dx = std::cos(radians);
        const float dy = std::sin(radians);
        // Distance along the ray to the vertical sides, with ty for the horizontal ones; the
        // nearer is the edge. With half sizes 100 and 50 at 45 degrees, tx is about 141 and ty
        // about 71, giving the point (50, 50) from the centre. A ray nearly parallel to a side
        // gets a huge distance instead of a division by almost zero.
        const float tx = std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f;
        const float ty = std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    std::vector<Vertex> vertices;
    const Vertex middle = vertex(centre);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // A corner can fall on a regular step, which would give a triangle without area.
        if (steps[i + 1] - steps[i] <= 1e-4f) continue;
        const Vertex a = vertex(edgePoint(steps[i]));
        const Vertex b = vertex(edgePoint(steps[i + 1]));
        // One triangle as a quad whose last two corners meet.
        vertices.insert(vertices.end(), {middle, a, b, b});
    }
    if (!vertices.empty()) context.device.DrawQuads(sprite ? sprite->GetTexture().get() : nullptr, vertices);
}

}  // namespace engine
