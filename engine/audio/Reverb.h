#pragma once
// A small room reverb for rendered music: parallel damped comb filters feeding allpass filters,
// one set per side with slightly different lengths so the sides differ. Offline only: it runs
// over a whole buffer when a song is rendered, never in the mixer.
#include <atomic>
#include <vector>

namespace engine {

class Reverb {
public:
    struct Settings {
        float roomSize = 0.7f;  // 0-1: how long the tail rings
        float damping = 0.4f;   // 0-1: how quickly the highs die away
        float wet = 0.25f;      // level of the reverb added to the dry sound
        float width = 1.0f;     // 0 mono to 1 full stereo
    };

    // Adds the reverb to interleaved stereo in place; the dry sound stays as it was. A long song
    // takes a while, so a set cancel flag stops it within a few thousand frames (the buffer is then
    // only partly done and meant to be dropped): quitting must not wait for music nobody hears.
    static void Apply(std::vector<float>& stereo, int sampleRate, const Settings& settings,
                      const std::atomic<bool>* cancel = nullptr);
};

}  // namespace engine
