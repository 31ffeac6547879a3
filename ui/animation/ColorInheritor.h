#pragma once
// Keeps a sprite in its parent sprite's colour (a building's parts when the building is tinted),
// checking about once a second; the first frame copies at once.
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class ColorInheritor : public engine::Component {
public:
    engine::SpriteRenderer* mainRenderer = nullptr;
    engine::SpriteRenderer* parentRenderer = nullptr;
    float lastCheck = -2.0f;

protected:
    void Update() override;
};

}  // namespace velmora
