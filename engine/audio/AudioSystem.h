#pragma once
// The game's one mixer and its current output. Until an output is opened the null device is in
// place, so code that plays sounds runs the same in tests and headless runs.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

class AudioSystem {
public:
    static AudioMixer& Mixer();
    static AudioDevice& Device();

    // Opens the SDL output; when sound is disabled, or SDL has no driver or device, keeps a null
    // device and logs a warning. Returns the device in use.
    static AudioDevice& OpenOutput(bool enabled = true);
    // Stops every voice and puts a fresh null device in place (tests start from here).
    static NullAudioDevice& UseNullDevice();
    // The null device, or null while a real output is open.
    static NullAudioDevice* GetNullDevice();
    // Once a frame with the frame's real time: the null device, having no sound card to pull from
    // it, mixes that much audio so clips end and fades finish as they would be heard. Nothing to do
    // for a real output.
    static void Update(float unscaledDeltaTime);
    // Closes the output (waiting for SDL's thread) and stops every voice.
    static void Shutdown();
};

}  // namespace engine
