#pragma once
// Island distances are picture pixels, so island scenes draw one world unit per pixel. This
// component switches the pictures to that scale for as long as its object lives, and puts the
// previous scale back when the scene ends.
#include "engine/scene/Component.h"

namespace velmora {

class PixelUnits : public engine::Component {
public:
    // Sets one pixel per unit now; the scale in use before comes back with the component's end.
    void Apply();

protected:
    void OnDestroy() override;

private:
    float previous = 100.0f;
    bool applied = false;
};

}  // namespace velmora
