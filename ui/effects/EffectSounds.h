#pragma once
// The sounds effects ask for, by their names in the game's sound holder ("successSound",
// "coinParticleCollisionSound", "gainSound", "eatSound", "questDone"). The audio player wires the
// hook when it starts; until then (and in tests) effects are silent, and a test can record what
// was asked for.
#include <functional>
#include <string>

namespace velmora {

class EffectSounds {
public:
    // name, pitch, volume; restarted with a fade time of 0.1 s.
    static inline std::function<void(const std::string& name, float pitch, float volume)> play;

    static void Play(const std::string& name, float pitch, float volume) {
        if (play && !name.empty()) play(name, pitch, volume);
    }
};

}  // namespace velmora
