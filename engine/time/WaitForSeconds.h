#pragma once
// co_await WaitForSeconds{s}: resume once s seconds of scaled time have passed (never while the
// time scale is 0), at the earliest in the next frame.

namespace engine {

struct WaitForSeconds {
    float seconds = 0.0f;
};

}  // namespace engine
