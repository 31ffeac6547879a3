#pragma once
// A band of drifting decorations (clouds, birds, waves) that follows the camera at its own rate,
// so distant bands seem to move slower. Init fills the band's width with copies of its templates.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Camera;
}

namespace velmora {

class ParallaxBackground : public engine::Component {
public:
    // What the templates carry: told its area when placed, and how wide it is with its spacing.
    class BGElement : public engine::Component {
    public:
        // Returns the horizontal space the element takes.
        virtual float PreGenerate(engine::Transform* parent, engine::Vector2 topLeft, engine::Vector2 bottomRight) = 0;
        virtual void GenerateNew(engine::Transform* parent, engine::Vector2 topLeft, engine::Vector2 bottomRight) = 0;
    };

    void Init(engine::Vector2 _topLeft, engine::Vector2 _bottomRight, bool assignColorFilter,
              const engine::Color& colorFilter, float gap);
    float getTopY() const { return overrideTopY ? overrideTopYValue : topLeft.y; }
    float getBottomY() const { return overrideBottomY ? overrideBottomYValue : bottomRight.y; }
    engine::Vector2 getTopLeftVector() const { return {topLeft.x, getTopY()}; }
    engine::Vector2 getBottomRightVector() const { return {bottomRight.x, getBottomY()}; }

    std::vector<engine::Prefab> backgrounds;
    engine::Camera* targetCamera = nullptr;
    float fromX = 0.0f;
    float toX = 0.0f;
    float currentX = 0.0f;
    float relativeToCameraMovementX = 1.0f;
    float relativeToCameraMovementY = 1.0f;
    bool overrideTopY = false;
    float overrideTopYValue = 0.0f;
    bool overrideBottomY = false;
    float overrideBottomYValue = 0.0f;
    engine::Vector2 topLeft;
    engine::Vector2 bottomRight;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace velmora
