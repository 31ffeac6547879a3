#pragma once
// Names one voice of the mixer. A released voice's slot is reused under a new generation, so a
// stale id held by the game reads as invalid instead of steering someone else's sound.
#include <cstdint>

namespace engine {

// Music and effects are kept apart so the game can tell its music source from its effect channels.
enum class VoiceKind { Music, Effect };

struct VoiceId {
    int32_t index = -1;
    uint32_t generation = 0;

    bool IsValid() const { return index >= 0; }
    friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

}  // namespace engine
