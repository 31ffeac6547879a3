#pragma once
// Where the mixer's frames go. The game runs the same with a real output or the null one.
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string Name() const = 0;
    // Output frames per second; the mixer mixes at this rate.
    virtual int SampleRate() const = 0;
    virtual bool IsNull() const { return false; }
};

}  // namespace engine
