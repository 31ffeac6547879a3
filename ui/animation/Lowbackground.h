#pragma once
// A band that sits low in the view of a pixel-perfect camera (the sea under an island): when it
// is made it moves to 45 units above the bottom of the camera's reference view.
#include <cstdint>

#include "engine/scene/Component.h"

namespace velmora {

class Lowbackground : public engine::Component {
public:
    static constexpr int32_t RAISE = 45;

    // The height the band takes for a camera whose reference view is this tall.
    static float HeightFor(int referenceHeight) { return static_cast<float>(RAISE - referenceHeight / 2); }

protected:
    void Awake() override;
};

}  // namespace velmora
