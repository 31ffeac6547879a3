/*
 * Renders a recipe by adding its layers into one mono float buffer, then limiting the sum and
 * wrapping it as a clip. Render sizes the buffer from the recipe's length, and RenderLayer steps a
 * phase through each layer, taking its value from Oscillator or from a held NoiseSource draw.
 */
#include "engine/audio/SfxSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A tiny xorshift generator: deterministic per recipe and independent of the game's random source.
class NoiseSource {
public:
    // Xorshift never leaves a zero state, so seed 0 is swapped for a fixed non-zero one.
    explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 spreads the 32-bit state over 0 to 2, and the subtraction centres it on
        // 0.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

float Oscillator(SfxRecipe::Waveform wave, float phase, float duty) {
    // phase in [0, 1)
    switch (wave) {
        case SfxRecipe::Waveform::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case SfxRecipe::Waveform::Square: return phase < duty ? 1.0f : -1.0f;
        case SfxRecipe::Waveform::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case SfxRecipe::Waveform::Saw: return 2.0f * phase - 1.0f;
        case SfxRecipe::Waveform::Noise: break;
    }
    return 0.0f;
}

void RenderLayer(const SfxRecipe::Layer& layer, uint32_t seed, int sampleRate, std::vector<float>& out) {
    const float length = layer.envelope.Length();
    if (length <= 0.0f || layer.volume == 0.0f) return;
    const int64_t first = AudioClip::FramesFor(layer.delay, sampleRate);
    // At least 1 Hz at both ends keeps the ratio end / start and its power defined when the data
    // says 0.
    const float start = std::max(layer.startFrequency, 1.0f);
    const float end = std::max(layer.endFrequency, 1.0f);
    const float duty = std::clamp(layer.duty, 0.01f, 0.99f);
    NoiseSource noise(seed);
    float noiseValue = noise.Next();
    float phase = 0.0f;
    for (auto i = static_cast<size_t>(std::max<int64_t>(first, 0)); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate) - layer.delay;
        if (t >= length) break;
        // Equal times give equal pitch steps: from 200 to 800 Hz the halfway point is 400, not
        // 500.
        const float frequency = start * std::pow(end / start, t / length);
        float value;
        if (layer.wave == SfxRecipe::Waveform::Noise) {
            value = noiseValue;
        } else {
            value = Oscillator(layer.wave, phase, duty);
        }
        out[i] += value * layer.volume * layer.envelope.At(t);
        // Noise draws a fresh value twice per "period", which makes the frequency its brightness.
        const float rate = layer.wave == SfxRecipe::Waveform::Noise ? 2.0f * frequency : frequency;
        phase += rate / static_cast<float>(sampleRate);
        if (phase >= 1.0f) {
            // Keeps only the fraction, since a rate above the sample rate can step over more than
            // one whole cycle at once.
            phase -= std::floor(phase);
            noiseValue = noise.Next();
        }
    }
}

}  // namespace

AudioClipPtr SfxSynth::Render(const SfxRecipe& recipe, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    // The cap shortens the buffer only; RenderLayer stops at its end, so a longer layer is cut off
    // in mid-envelope.
    const float seconds = std::min(recipe.Length(), kMaxSeconds);
    // One frame past the end so the clip finishes on silence.
    const auto frames = static_cast<size_t>(AudioClip::FramesFor(seconds, sampleRate)) + 1;
    std::vector<float> samples(frames, 0.0f);
    uint32_t seed = recipe.seed;
    // Each layer gets the next seed, so two noise layers of one sound differ: seed 3 gives 3, then
    // 4.
    for (const SfxRecipe::Layer& layer : recipe.layers) RenderLayer(layer, seed++, sampleRate, samples);
    // Overlapping layers can add up past full scale, such as 0.7 + 0.6, so the limit is applied to
    // the finished sum.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::FromFloat(recipe.name, sampleRate, 1, std::move(samples));
}

}  // namespace engine
