#pragma once
// Renders note data and single instrument notes into clips through FluidSynth with a General MIDI
// sound font. Rendering is offline (no FluidSynth audio driver): the clips then play through our
// own mixer like any other sound. Without a sound font every clip is silence of the right length,
// so the game still runs and times its music the same.
//
// Used from the main thread. Songs take a while to render (about a second per minute of music),
// so PreloadSongs can render them on a worker thread with a synth of its own while the game runs.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
    // Stops a running preload (the song being rendered is dropped) and waits for the worker.
    ~FluidRenderer();
    FluidRenderer(const FluidRenderer&) = delete;
    FluidRenderer& operator=(const FluidRenderer&) = delete;

    // assets/audio/music of the game's asset folder, where the songs (*.notes) are.
    static std::string DefaultMusicFolder();

    // The game's one renderer, using the found sound font.
    static FluidRenderer& Shared();

    // Loads the sound font on first use; false (with a warning, once) when it cannot.
    bool HasSoundFont();
    const std::string& SoundFontPath() const { return soundFontPath_; }

    // A stereo clip of the song (16-bit). A looping song gives exactly its length in beats, with
    // what rings past the end laid over the start.
    AudioClipPtr RenderSong(const NoteSong& song);
    // Reads, renders and keeps a song file; null (with a warning) when it cannot be read. A song
    // being preloaded is waited for; one still queued is taken out of the queue and rendered here.
    AudioClipPtr LoadSong(const std::string& path);
    // Queues song files for rendering on the worker thread, in order.
    void PreloadSongs(const std::vector<std::string>& paths);
    bool IsSongReady(const std::string& path) const;
    // Blocks until the preload queue is done (for loading screens and tests).
    void WaitForPreload();

    // One note of a General MIDI program held for the given seconds, then its release tail; kept,
    // so asking again for the same note costs nothing.
    AudioClipPtr RenderNote(int program, int pitch, float seconds, int velocity = 100);
    size_t CachedNoteCount() const { return notes_.size(); }

private:
    struct Synth;  // FluidSynth's objects, kept out of this header

    // What the main thread and the preload worker share. The worker holds it too, so a worker
    // still loading a sound font when the game quits can be left to finish on its own.
    struct Preload {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, AudioClipPtr> songs;
        std::deque<std::string> queue;
        std::string working;  // the path the worker is rendering, empty when none
        bool workerRunning = false;
        std::atomic<bool> stop = false;
    };

    bool EnsureSynth();
    static void WorkerLoop(std::shared_ptr<Preload> state, std::string soundFontPath);
    void StopWorker();

    std::string soundFontPath_;
    bool tried_ = false;
    std::unique_ptr<Synth> synth_;  // the main thread's
    std::map<std::tuple<int, int, int, int>, AudioClipPtr> notes_;

    std::shared_ptr<Preload> state_ = std::make_shared<Preload>();
    std::thread worker_;
};

}  // namespace engine
