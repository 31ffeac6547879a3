#pragma once
// Writes clips as 16-bit PCM WAV files, so people can listen to what the synthesiser and the
// music renderer make (the game itself never reads them back).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavWriter {
public:
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    // False with a warning when the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
