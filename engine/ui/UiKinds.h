#pragma once
// Which UI roles a component plays (graphic, canvas group, mask, layout source, group, element,
// fitter), worked out once per component class: the canvas walk and the layout pass ask this of
// every component of every node each frame, and a dynamic_cast per role and component was the
// largest part of a big canvas's frame.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class UiKinds {
public:
    enum : uint8_t {
        GRAPHIC = 1 << 0,
        CANVAS_GROUP = 1 << 1,
        RECT_MASK = 1 << 2,
        LAYOUT_SOURCE = 1 << 3,
        LAYOUT_GROUP = 1 << 4,
        LAYOUT_ELEMENT = 1 << 5,
        CONTENT_SIZE_FITTER = 1 << 6,
    };

    // The roles of the component's own class (its most derived one).
    static uint8_t Of(const Component& component);
};

}  // namespace engine
