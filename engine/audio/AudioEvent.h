#pragma once
// What the game asked of a voice, as seen by a device that records (the null device in tests).
#include <string>

#include "engine/audio/VoiceId.h"

namespace engine {

struct AudioEvent {
    enum class Type { Play, Stop, Pause, Resume, Clip, Volume, Pitch, Loop, Mute, Fade };

    Type type = Type::Play;
    VoiceId voice;
    VoiceKind kind = VoiceKind::Effect;
    // The voice as it stands right after the request.
    std::string clip;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    // Fade requests only.
    float fadeTarget = 0.0f;
    float fadeSeconds = 0.0f;
};

const char* ToString(AudioEvent::Type type);

}  // namespace engine
