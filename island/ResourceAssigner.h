#pragma once
// A counter button of the walking test bed: each press counts one more and sends a crew member
// from the ship along the scene's "Path"; the figure goes back to the pool at the path's end.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ResourceAssigner : public engine::Component {
public:
    static constexpr const char* kPathObject = "Path";
    static constexpr float WALK_SPEED = 80.0f;

    void IncreaseResource();

    engine::Label* resourceText = nullptr;
    int32_t val = 0;
};

}  // namespace velmora
