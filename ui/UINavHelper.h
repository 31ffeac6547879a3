#pragma once
// The tutorial's pointing marker: glides from the pointer (or the screen corner on a pad) to a
// target every POINTERTIME seconds and starts over, so the player sees where to tap.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace velmora {

class UINavHelper : public engine::Component {
public:
    float lifeTime = 0.0f;
    engine::Vector2 uiTarget;
    bool isUiTarget = false;
    float POINTERTIME = 2.0f;

    // A screen point when isUiTarget, else a world point seen through the main camera.
    void Init(float target_x, float target_y, bool isUiTarget);

    // Where the marker stands after `lifeTime`, between start and target.
    engine::Vector2 MarkerPoint(engine::Vector2 start, engine::Vector2 target) const;

protected:
    void Update() override;
};

}  // namespace velmora
