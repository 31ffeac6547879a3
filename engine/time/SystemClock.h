/*
 * Reports the monotonic steady_clock as fractional seconds, so changes to the system's wall time
 * do not move it.
 */
#pragma once
// The real steady clock.
#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    double NowSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace engine
