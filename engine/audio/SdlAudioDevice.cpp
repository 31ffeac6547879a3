#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer, uint32_t device, int sampleRate, std::string driver)
    : mixer_(mixer), device_(device), sampleRate_(sampleRate), driver_(std::move(driver)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("SdlAudioDevice.Open: no audio: ") + SDL_GetError());
        return nullptr;
    }
    // The device is made before SDL's thread may call back, so the callback gets its address
    // through a holder filled in before the device is unpaused.
    auto holder = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer, 0, sampleRate, ""));
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = holder.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Warning(std::string("SdlAudioDevice.Open: could not open an output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    holder->device_ = id;
    holder->sampleRate_ = have.freq;
    holder->driver_ = driver ? driver : "";
    mixer.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(id, 0);
    return holder;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    // Closing waits for a running callback, so the mixer is not touched after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kOutputChannels);
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
