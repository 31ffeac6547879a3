#pragma once
// Renders note data and single instrument notes into clips through FluidSynth with a General MIDI
// sound font. Rendering is offline (no FluidSynth audio driver): the clips then play through our
// own mixer like any other sound. Without a sound font every clip is silence of the right length,
// so the game still runs and times its music the same.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NoteSong.h"

namespace engine {

class FluidRenderer {
public:
    static constexpr int kSampleRate = 44100;
    // How long a single note rings after it is released.
    static constexpr float kNoteTailSeconds = 0.5f;
    // How long a song renders past its end to catch releases and reverb.
    static constexpr float kSongTailSeconds = 3.0f;

    // Where the sound font is looked for, best first.
    static std::vector<std::string> SoundFontCandidates();
    // The first candidate that exists; empty when none does.
    static std::string FindSoundFont();

    explicit FluidRenderer(std::string soundFontPath = FindSoundFont());
    ~FluidRenderer();
    FluidRenderer(const FluidRenderer&) = delete;
    FluidRenderer& operator=(const FluidRenderer&) = delete;

    // The game's one renderer, using the found sound font.
    static FluidRenderer& Shared();

    // Loads the sound font on first use; false (with a warning, once) when it cannot.
    bool HasSoundFont();
    const std::string& SoundFontPath() const { return soundFontPath_; }

    // A stereo clip of the song (16-bit). A looping song gives exactly its length in beats, with what rings
    // past the end laid over the start.
    AudioClipPtr RenderSong(const NoteSong& song);
    // Reads, renders and keeps a song file; null when the file cannot be read.
    AudioClipPtr LoadSong(const std::string& path);
    // One note of a General MIDI program held for the given seconds, then its release tail; kept,
    // so asking again for the same note costs nothing.
    AudioClipPtr RenderNote(int program, int pitch, float seconds, int velocity = 100);
    size_t CachedNoteCount() const { return notes_.size(); }

private:
    struct Event {
        int64_t frame;
        int order;  // within a frame: settings, then releases, then new notes
        int channel;
        int kind;   // 0 program, 1 control, 2 note off, 3 note on
        int a;
        int b;
    };

    bool EnsureSynth();
    // Renders the events (sorted here) into interleaved stereo of the given frames.
    std::vector<float> Render(std::vector<Event> events, int64_t frames);
    void Silence();

    std::string soundFontPath_;
    bool tried_ = false;
    struct Synth;  // FluidSynth's objects, kept out of this header
    std::unique_ptr<Synth> synth_;
    std::map<std::tuple<int, int, int, int>, AudioClipPtr> notes_;
    std::map<std::string, AudioClipPtr> songs_;
};

}  // namespace engine
