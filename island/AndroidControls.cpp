/*
 * Stores the swipe callback and derives the drag distance from the screen's height.
 */
#include "island/AndroidControls.h"

#include "engine/ui/Canvas.h"

namespace velmora {

void AndroidControls::Init(OnSwipe callback) {
    swipeCallback = std::move(callback);
    const int32_t height = static_cast<int32_t>(engine::Canvas::ScreenSize().y);
    // Integer division drops the fraction: a height of 1085 gives 16275 / 100 = 162.
    dragDistance = static_cast<float>(height * 15 / 100);
}

}  // namespace velmora
