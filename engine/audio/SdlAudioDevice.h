#pragma once
// Real output through SDL2: SDL's audio thread calls back and pulls frames from the mixer.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kBufferFrames = 1024;

    // Opens the default output as stereo float at the asked rate (SDL converts when the hardware
    // differs). Returns null and logs a warning when SDL has no audio or no device opens.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, int sampleRate = 48000);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string Name() const override { return "sdl:" + driver_; }
    int SampleRate() const override { return sampleRate_; }

private:
    SdlAudioDevice(AudioMixer& mixer, uint32_t device, int sampleRate, std::string driver);
    static void Callback(void* self, uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    uint32_t device_ = 0;
    int sampleRate_ = 0;
    std::string driver_;
};

}  // namespace engine
