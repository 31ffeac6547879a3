#pragma once
// A clock that only moves when told to, so frames can be stepped with chosen durations.
#include "engine/time/Clock.h"

namespace engine {

class ManualClock final : public Clock {
public:
    double NowSeconds() const override { return now_; }
    // Negative steps are ignored: a clock never runs backwards.
    void Advance(double seconds) {
        if (seconds > 0.0) now_ += seconds;
    }

private:
    double now_ = 0.0;
};

}  // namespace engine
