#pragma once
// Small helpers shared by the audio tests.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// A mono clip holding one constant value, so mixed output is easy to predict.
inline engine::AudioClipPtr Constant(const std::string& name, float value, int64_t frames, int rate = 48000) {
    return engine::AudioClip::FromFloat(name, rate, 1, std::vector<float>(static_cast<size_t>(frames), value));
}

inline double Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline double Rms(const engine::AudioClip& clip) { return Rms(clip.ToFloat()); }

}  // namespace audiotest
