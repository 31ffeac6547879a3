#pragma once
// A cloud sliding slowly left with a slight bob; once it is off the left of the screen and out of
// view it comes round again from the right at a random height.
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class SlowMovingCloud : public engine::Component {
public:
    float speed = 0.0f;
    float dy = 0.0f;
    engine::SpriteRenderer* sr = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsVisible() const;
    double loadedAt = 0.0;
};

}  // namespace velmora
