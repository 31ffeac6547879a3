#include "engine/audio/AudioSystem.h"

#include <memory>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct AudioState {
    // The device is declared after the mixer so it is destroyed first: SDL's thread must stop
    // pulling before the mixer goes.
    AudioMixer mixer;
    std::unique_ptr<AudioDevice> device;
    NullAudioDevice* null = nullptr;

    AudioState() { UseNull(); }
    NullAudioDevice& UseNull() {
        device.reset();
        auto fresh = std::make_unique<NullAudioDevice>(mixer);
        null = fresh.get();
        device = std::move(fresh);
        return *null;
    }
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

AudioMixer& AudioSystem::Mixer() { return State().mixer; }
AudioDevice& AudioSystem::Device() { return *State().device; }
NullAudioDevice* AudioSystem::GetNullDevice() { return State().null; }

AudioDevice& AudioSystem::OpenOutput(bool enabled) {
    AudioState& s = State();
    if (!s.device->IsNull()) return *s.device;
    if (!enabled) {
        Log::Warning("AudioSystem.OpenOutput: sound is disabled, playing through the null device");
        return *s.device;
    }
    // The null device holds the mixer's listener; let go of it before the real output starts.
    s.device.reset();
    s.null = nullptr;
    if (auto sdl = SdlAudioDevice::Open(s.mixer)) {
        Log::Info("AudioSystem.OpenOutput: playing through " + sdl->Name() + " at " +
                  std::to_string(sdl->SampleRate()) + " Hz");
        s.device = std::move(sdl);
        return *s.device;
    }
    Log::Warning("AudioSystem.OpenOutput: no audio output, playing through the null device");
    return s.UseNull();
}

NullAudioDevice& AudioSystem::UseNullDevice() {
    AudioState& s = State();
    s.mixer.StopAll();
    s.mixer.SetMasterVolume(1.0f);
    return s.UseNull();
}

void AudioSystem::Update(float unscaledDeltaTime) {
    if (NullAudioDevice* null = State().null; null && unscaledDeltaTime > 0.0f) null->PumpSeconds(unscaledDeltaTime);
}

void AudioSystem::Shutdown() {
    AudioState& s = State();
    s.mixer.StopAll();
    s.UseNull();
}

}  // namespace engine
