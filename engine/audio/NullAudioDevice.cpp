/*
 * Stands in for a sound card by recording the mixer's events and mixing only when pumped. The
 * constructor sets the mixer's output rate and installs a listener that passes events to Record;
 * the destructor removes it, since the listener holds a pointer to this device. The mixer must
 * therefore outlive the device.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

NullAudioDevice::NullAudioDevice(AudioMixer& mixer, int sampleRate)
    : mixer_(mixer), sampleRate_(sampleRate > 0 ? sampleRate : AudioMixer::kDefaultOutputRate) {
    mixer_.SetOutputRate(sampleRate_);
    mixer_.SetListener([this](const AudioEvent& event) { Record(event); });
}

void NullAudioDevice::SetEventLimit(size_t limit) {
    eventLimit_ = limit;
    // Drops from the front, so the newest events stay.
    if (events_.size() > eventLimit_) events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(eventLimit_));
}

void NullAudioDevice::Record(const AudioEvent& event) {
    if (eventLimit_ == 0) return;
    if (events_.size() >= eventLimit_) {
        // Leaves the newest half: with a limit of 100, the first 50 go and the new event becomes
        // the 51st. Dropping many at once avoids shifting the vector for each event.
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(events_.size() - eventLimit_ / 2));
    }
    events_.push_back(event);
}

NullAudioDevice::~NullAudioDevice() { mixer_.SetListener(nullptr); }

std::vector<float> NullAudioDevice::Pump(int frames) {
    std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * AudioMixer::kOutputChannels);
    mixer_.Mix(out.data(), frames);
    return out;
}

void NullAudioDevice::PumpSeconds(double seconds) {
    // Mix in slices so a long pump does not need one huge buffer.
    constexpr int kSlice = 4096;
    int64_t left = AudioClip::FramesFor(seconds, sampleRate_);
    std::vector<float> buffer(static_cast<size_t>(kSlice) * AudioMixer::kOutputChannels);
    while (left > 0) {
        // 10000 frames are mixed as 4096, 4096 and 1808.
        const int n = left < kSlice ? static_cast<int>(left) : kSlice;
        mixer_.Mix(buffer.data(), n);
        left -= n;
    }
}

std::vector<AudioEvent> NullAudioDevice::EventsOfType(AudioEvent::Type type) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_) {
        if (e.type == type) out.push_back(e);
    }
    return out;
}

}  // namespace engine
