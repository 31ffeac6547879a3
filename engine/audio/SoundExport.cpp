/*
 * Renders the effects and songs to WAV files in one folder and counts the successful writes.
 * Effects go through a local SfxLibrary, separate from the shared one, and songs through a
 * FluidRenderer. An effect file that cannot be read does not stop the songs, and a sound that
 * fails to render or write is just not counted.
 */
#include "engine/audio/SoundExport.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/audio/FluidRenderer.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/audio/WavWriter.h"
#include "engine/platform/Log.h"

namespace engine {

int SoundExport::ExportAll(const std::string& folder, const std::string& sfxPath, const std::string& musicFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        Log::Warning("SoundExport.ExportAll: cannot make the folder " + folder);
        return -1;
    }
    int written = 0;
    SfxLibrary effects;
    if (effects.LoadFile(sfxPath)) {
        // The prefixes sfx_ and music_ keep an effect and a song of the same name from overwriting
        // each other.
        for (const std::string& name : effects.Names()) {
            // Names come from our data file, but keep a stray separator from reaching outside.
            const std::string file = fs::path(name).filename().string();
            if (AudioClipPtr clip = effects.Get(name); clip && !file.empty()) {
                written += WavWriter::Write((fs::path(folder) / ("sfx_" + file + ".wav")).string(), *clip) ? 1 : 0;
            }
        }
    }
    std::vector<fs::path> songs;
    // With ec passed in, a music folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(musicFolder, ec)) {
        if (entry.path().extension() == ".notes") songs.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the export order repeatable.
    std::sort(songs.begin(), songs.end());
    FluidRenderer renderer;
    for (const fs::path& song : songs) {
        if (AudioClipPtr clip = renderer.LoadSong(song.string())) {
            const fs::path out = fs::path(folder) / ("music_" + song.stem().string() + ".wav");
            written += WavWriter::Write(out.string(), *clip) ? 1 : 0;
        }
    }
    Log::Info("SoundExport.ExportAll: wrote " + std::to_string(written) + " files to " + folder);
    return written;
}

}  // namespace engine
