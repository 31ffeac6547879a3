#pragma once
// The touch swipe detector of the island scene. Touches already scroll the camera as pointer
// drags (a finger is the mouse), so a swipe on top would move the camera twice: the detector
// keeps its callback and distance but reports no swipes.
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace velmora {

class AndroidControls : public engine::Component {
public:
    enum SwipeDirection : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    using OnSwipe = std::function<void(int32_t direction, float distance)>;

    // Keeps the callback; a swipe would have to cover 15 percent of the screen's height.
    void Init(OnSwipe callback);

    engine::Vector3 fp;
    engine::Vector3 lp;
    float dragDistance = 0.0f;
    OnSwipe swipeCallback;
};

}  // namespace velmora
