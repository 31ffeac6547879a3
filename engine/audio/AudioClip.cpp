/*
 * Builds immutable clips from float or 16-bit samples and reads them back as floats. The factories
 * end in Make, which checks the format, trims the samples and fills just one of the two sample
 * vectors. The readers pick the vector by whether the 16-bit one is empty, so an empty clip counts
 * as float.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool ValidFormat(int sampleRate, int channels) { return sampleRate > 0 && channels > 0; }

// Seven stereo samples make 3 frames, and the seventh is dropped. The channel count must already
// be known to be positive, since it divides.
template <typename T>
int64_t TrimToWholeFrames(std::vector<T>& samples, int channels) {
    const int64_t frames = static_cast<int64_t>(samples.size()) / channels;
    samples.resize(static_cast<size_t>(frames * channels));
    return frames;
}

}  // namespace

// If either value is invalid both become 1, so Length never divides by zero.
AudioClip::AudioClip(Token, std::string name, int sampleRate, int channels)
    : name_(std::move(name)),
      sampleRate_(ValidFormat(sampleRate, channels) ? sampleRate : 1),
      channels_(ValidFormat(sampleRate, channels) ? channels : 1) {}

// The member pointer chooses which vector receives the samples. Everything is set before the clip
// is returned as a pointer to const.
template <typename T>
AudioClipPtr AudioClip::Make(std::string name, int sampleRate, int channels, std::vector<T> samples,
                             std::vector<T> AudioClip::*store) {
    auto clip = std::make_shared<AudioClip>(Token{}, std::move(name), sampleRate, channels);
    if (ValidFormat(sampleRate, channels)) {
        clip->frames_ = TrimToWholeFrames(samples, channels);
        (*clip).*store = std::move(samples);
    }
    return clip;
}

AudioClipPtr AudioClip::FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples) {
    return Make(std::move(name), sampleRate, channels, std::move(samples), &AudioClip::pcmFloat_);
}

AudioClipPtr AudioClip::FromInt16(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
    return Make(std::move(name), sampleRate, channels, std::move(samples), &AudioClip::pcm16_);
}

int16_t AudioClip::ToPcm16(float sample) {
    // NaN becomes silence first, because clamp would let it through and converting it to an
    // integer is undefined.
    const float scaled = std::nearbyint(std::clamp(std::isnan(sample) ? 0.0f : sample, -1.0f, 1.0f) * 32768.0f);
    // Full scale is lopsided in 16 bits: -1 gives -32768, but 1 scales to 32768 and must be held
    // at 32767.
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

AudioClipPtr AudioClip::ToInt16(std::string name, int sampleRate, int channels, const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm16(samples[i]);
    return FromInt16(std::move(name), sampleRate, channels, std::move(pcm));
}

AudioClipPtr AudioClip::Silence(std::string name, int sampleRate, int channels, int64_t frames) {
    const int64_t count = ValidFormat(sampleRate, channels) ? std::max<int64_t>(frames, 0) * channels : 0;
    return FromFloat(std::move(name), sampleRate, channels, std::vector<float>(static_cast<size_t>(count), 0.0f));
}

int64_t AudioClip::FramesFor(double seconds, int sampleRate) {
    // 0.001f seconds at 48000 is about 48.000002 frames; the allowance makes that 48 instead of
    // 49.
    const double frames = std::ceil(seconds * sampleRate - 1e-3);
    return frames > 0.0 ? static_cast<int64_t>(frames) : 0;  // NaN lands here too
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(frames_) / static_cast<double>(sampleRate_));
}

float AudioClip::Sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    // In a stereo clip, frame 3 channel 1 is at index 3 * 2 + 1 = 7.
    const size_t index = static_cast<size_t>(frame * channels_ + channel);
    if (!pcm16_.empty()) return static_cast<float>(pcm16_[index]) / 32768.0f;
    return pcmFloat_[index];
}

std::vector<float> AudioClip::ToFloat() const {
    if (pcm16_.empty()) return pcmFloat_;
    std::vector<float> out(pcm16_.size());
    // Dividing by 32768 matches Sample, so both readers return the same values, and 32767 comes
    // out just below 1.
    for (size_t i = 0; i < pcm16_.size(); ++i) out[i] = static_cast<float>(pcm16_[i]) / 32768.0f;
    return out;
}

}  // namespace engine
