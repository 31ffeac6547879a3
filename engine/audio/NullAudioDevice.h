#pragma once
// An output that plays nothing: it records what the game asked of the mixer, and tests pump it to
// mix a chosen number of frames, so mixing is deterministic and needs no sound card.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEvent.h"

namespace engine {

class AudioMixer;

class NullAudioDevice : public AudioDevice {
public:
    // Takes the mixer's listener for as long as it lives.
    explicit NullAudioDevice(AudioMixer& mixer, int sampleRate = 48000);
    ~NullAudioDevice() override;
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    std::string Name() const override { return "null"; }
    int SampleRate() const override { return sampleRate_; }
    bool IsNull() const override { return true; }

    // Mixes the next frames and returns them as interleaved stereo.
    std::vector<float> Pump(int frames);
    // Mixes the given seconds of audio (rounded up to whole frames) and drops the result.
    void PumpSeconds(double seconds);

    // At most this many events are kept; past it the older half is dropped, so a long run without
    // a sound card does not grow without end. 0 records nothing.
    static constexpr size_t kDefaultEventLimit = 100000;
    void SetEventLimit(size_t limit);

    const std::vector<AudioEvent>& Events() const { return events_; }
    std::vector<AudioEvent> EventsOfType(AudioEvent::Type type) const;
    std::vector<AudioEvent> Plays() const { return EventsOfType(AudioEvent::Type::Play); }
    std::vector<AudioEvent> Stops() const { return EventsOfType(AudioEvent::Type::Stop); }
    void ClearEvents() { events_.clear(); }

private:
    void Record(const AudioEvent& event);

    AudioMixer& mixer_;
    int sampleRate_;
    size_t eventLimit_ = kDefaultEventLimit;
    std::vector<AudioEvent> events_;
};

}  // namespace engine
