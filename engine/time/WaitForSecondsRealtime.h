#pragma once
// co_await WaitForSecondsRealtime{s}: resume once s seconds of unscaled time have passed, whatever
// the time scale (menus that animate while the game is paused), at the earliest in the next frame.

namespace engine {

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

}  // namespace engine
