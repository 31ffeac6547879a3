#pragma once
// An orthographic 2D camera looking down the z axis at its object's x and y. World y grows up;
// screen points are output pixels with the origin at the top-left and y growing down (the same
// as the render device and the mouse).
//
// The view is 2 * OrthographicSize world units tall. With a reference resolution the camera is
// pixel perfect instead: art made at `assetsPixelsPerUnit` shows at a whole (or, without integer
// scaling, the largest fitting) multiple of the reference size.
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The camera of an object tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    struct Reference {
        int width;
        int height;
        float pixelsPerUnit;
        bool integerScale;
    };

    void SetReferenceResolution(int width, int height, float assetsPixelsPerUnit, bool integerScale = true);
    void ClearReferenceResolution() { reference_.reset(); }
    bool HasReferenceResolution() const { return reference_.has_value(); }
    const std::optional<Reference>& GetReference() const { return reference_; }

    // The output the camera draws to (the render device's, unless set for tests or offscreen use).
    SizeI ViewportSize() const;
    void SetViewportSize(std::optional<SizeI> size) { viewport_ = size; }

    // The half-height actually used (after the reference resolution).
    float EffectiveOrthographicSize() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    float Aspect() const;
    // The world rectangle in view (x, y of the bottom-left corner, width, height).
    RectF WorldView() const;

    Vector2 WorldToScreenPoint(Vector3 world) const;
    // z of the result is 0.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize_ = 5.0f;
    Color background_ = Color::FromBytes(0x1f, 0x5f, 0x8b);
    std::optional<Reference> reference_;
    std::optional<SizeI> viewport_;
    bool listed_ = false;
};

}  // namespace engine
