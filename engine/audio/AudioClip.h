#pragma once
// A sound held in memory as PCM samples, interleaved by channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
// Clips are shared between the game (main thread) and the mixer (audio thread) and never change
// once made, so a voice can keep playing a clip the game has already let go of.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Samples are interleaved (frame 0 channel 0, frame 0 channel 1, ...). A trailing partial frame
    // is dropped; channels below 1 or a sample rate below 1 give an empty clip.
    static AudioClipPtr FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples);
    static AudioClipPtr FromInt16(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    // One float sample as 16-bit PCM: clamped to [-1, 1], scaled by 32768, rounded half to even.
    static int16_t ToPcm16(float sample);
    // Stores float samples as int16, half the memory; for long music where 16 bits are plenty.
    static AudioClipPtr ToInt16(std::string name, int sampleRate, int channels, const std::vector<float>& samples);
    static AudioClipPtr Silence(std::string name, int sampleRate, int channels, int64_t frames);

    // Whole frames to cover the given seconds, rounded up; a float time such as 0.001f lands a hair
    // above its frame count, so a thousandth of a frame is forgiven first. Never below 0.
    static int64_t FramesFor(double seconds, int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int64_t Frames() const { return frames_; }
    // Length in seconds.
    float Length() const;
    bool IsInt16() const { return !pcm16_.empty(); }

    // One sample as float in [-1, 1]; 0 outside the clip.
    float Sample(int64_t frame, int channel) const;
    // The whole clip as interleaved floats (a copy for int16 clips).
    std::vector<float> ToFloat() const;

    // Use the factories; the constructor is public only for std::make_shared.
    struct Token {};
    AudioClip(Token, std::string name, int sampleRate, int channels);

private:
    template <typename T>
    static AudioClipPtr Make(std::string name, int sampleRate, int channels, std::vector<T> samples,
                             std::vector<T> AudioClip::*store);

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::vector<float> pcmFloat_;
    std::vector<int16_t> pcm16_;
};

}  // namespace engine
