#pragma once
// The sounds effects ask for, by their names in the scene's sound holder ("successSound",
// "coinParticleCollisionSound", "gainSound", "eatSound", "questDone"), played through the music
// handler with a random pitch in the range given, restarted, with a fade time of 0.1 s. Tests
// set the hook to record what was asked for instead.
#include <functional>
#include <string>

namespace velmora {

class EffectSounds {
public:
    static inline std::function<void(const std::string& name, float volume)> play;

    // Nothing plays for an empty name, a name the holder lacks, or without holder and handler.
    static void Play(const std::string& name, float lowPitch, float highPitch, float volume);
};

}  // namespace velmora
