#pragma once
// Writes every effect of the recipe file and every song of the music folder as WAV files, for
// people to listen to (the audio counterpart of a screenshot run).
#include <string>

namespace engine {

class SoundExport {
public:
    // Returns how many files were written; -1 (with a warning) when the folder cannot be made.
    static int ExportAll(const std::string& folder, const std::string& sfxPath, const std::string& musicFolder);
};

}  // namespace engine
