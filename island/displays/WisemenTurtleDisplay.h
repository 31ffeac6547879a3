#pragma once
// The wise men's turtle dozing in the water beside their island, rising and falling slowly.
#include "engine/scene/Component.h"

namespace velmora {

class WisemenTurtleDisplay : public engine::Component {
public:
    float t = 0.0f;

protected:
    void Update() override;
};

}  // namespace velmora
