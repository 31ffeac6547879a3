#pragma once
// A short effect sound described as data: layers of tone or noise, each with its own envelope and
// pitch sweep. SfxSynth turns a recipe into a clip.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SfxRecipe {
    enum class Waveform { Sine, Square, Triangle, Saw, Noise };

    // Attack rises from 0 to 1, decay falls to the sustain level, hold keeps it there, release
    // falls to 0. Times in seconds.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.0f;
        float hold = 0.0f;
        float release = 0.05f;

        float Length() const { return attack + decay + hold + release; }
        // The level t seconds after the start; 0 from Length() on.
        float At(float t) const;
    };

    struct Layer {
        Waveform wave = Waveform::Sine;
        // Hz at the start and end of the layer; the sweep between is exponential (even in pitch).
        // For noise this is how often a new random value is drawn, so lower sounds duller.
        float startFrequency = 440.0f;
        float endFrequency = 440.0f;
        float volume = 0.5f;
        float delay = 0.0f;  // seconds after the start of the sound
        float duty = 0.5f;   // share of a square period spent high
        Envelope envelope;

        float End() const { return delay + envelope.Length(); }
    };

    std::string name;
    std::vector<Layer> layers;
    // Noise is drawn from the recipe's own seed so a sound is the same every run and making it does
    // not disturb the game's random source.
    uint32_t seed = 1;

    float Length() const;
};

bool ParseWaveform(const std::string& text, SfxRecipe::Waveform& out);

}  // namespace engine
