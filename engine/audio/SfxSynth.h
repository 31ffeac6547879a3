#pragma once
// Renders effect recipes into mono clips.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxRecipe.h"

namespace engine {

class SfxSynth {
public:
    static constexpr int kSampleRate = 44100;
    // Longer recipes are cut here: effects are short, and a typo in the data must not ask for
    // minutes of samples.
    static constexpr float kMaxSeconds = 10.0f;

    // The clip lasts until the last layer's release ends; its final frame is silent.
    static AudioClipPtr Render(const SfxRecipe& recipe, int sampleRate = kSampleRate);
};

}  // namespace engine
