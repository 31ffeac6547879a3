#pragma once
// Where frame times come from. The game reads the system's steady clock; tests step a manual one.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed point; never goes backwards.
    virtual double NowSeconds() const = 0;
};

}  // namespace engine
