/*
 * Computes a recipe's envelope levels and total length, and maps the wave names used in data files
 * to Waveform values.
 */
#include "engine/audio/SfxRecipe.h"

#include <algorithm>
#include <utility>

namespace engine {

// Each stage subtracts its length before the next is tested, and the strict comparisons skip a
// zero-length stage, so nothing divides by zero. With attack 0.1, decay 0.2 and sustain 0.5, t =
// 0.2 is 0.1 into the decay and gives 0.75.
float SfxRecipe::Envelope::At(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) return 1.0f + (sustain - 1.0f) * (t / decay);
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) return sustain * (1.0f - t / release);
    return 0.0f;
}

float SfxRecipe::Length() const {
    float length = 0.0f;
    for (const Layer& layer : layers) length = std::max(length, layer.End());
    return length;
}

bool ParseWaveform(const std::string& text, SfxRecipe::Waveform& out) {
    static const std::pair<const char*, SfxRecipe::Waveform> kNames[] = {
        {"sine", SfxRecipe::Waveform::Sine},   {"square", SfxRecipe::Waveform::Square},
        {"triangle", SfxRecipe::Waveform::Triangle}, {"saw", SfxRecipe::Waveform::Saw},
        {"noise", SfxRecipe::Waveform::Noise},
    };
    for (const auto& [name, wave] : kNames) {
        if (text == name) {
            out = wave;
            return true;
        }
    }
    return false;
}

}  // namespace engine
