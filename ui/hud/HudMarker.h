#pragma once
// The small count badges of the HUD: a number, or nothing at all (scale 0) at zero or below.
#include "engine/scene/Transform.h"

namespace engine {
class Label;
}

namespace velmora {

class HudMarker {
public:
    static void Show(engine::Transform& marker, engine::Label* label, int count);
};

}  // namespace velmora
