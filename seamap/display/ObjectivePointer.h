#pragma once
// An arrow that stands at one place on screen and turns towards a target (a quest's island, the
// bank, the player's ship), shrinking once it comes close to it.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class ObjectivePointer : public engine::Component {
public:
    void Init(engine::GameObject* target, bool showTip, float baseScale, float minDist);
    // The scale at a distance from the target: full beyond MIN_DISTANCE, easing down to 0 at
    // 150 units.
    static float ScaleAt(float distance, float baseScale, float minDistance);

    engine::Image* image = nullptr;
    // A hint beside the arrow, kept upright.
    engine::GameObject* returnHint = nullptr;
    engine::Handle<engine::GameObject> target;
    float MIN_DISTANCE = 500.f;
    float baseScale = 1.f;
    float objectiveDist = 0.f;

protected:
    void Update() override;
};

}  // namespace velmora
