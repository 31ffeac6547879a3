#include "engine/audio/FluidRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/audio/Reverb.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kPercussionChannel = 9;
constexpr int kCcVolume = 7;
constexpr int kCcPan = 10;
constexpr float kEndFadeSeconds = 0.02f;
constexpr int kFluidBlock = 64;  // FluidSynth's internal block; the flush below uses multiples of it

// FluidSynth may report from the preload thread, and our log belongs to the main thread: lines
// from elsewhere wait here until the main thread next asks the renderer for something.
struct FluidLog {
    std::mutex mutex;
    std::vector<std::string> pending;
    std::thread::id mainThread = std::this_thread::get_id();
};

FluidLog& TheFluidLog() {
    // Never destroyed: a preload worker left running at exit may still report into it.
    static FluidLog* log = new FluidLog;
    return *log;
}

void ForwardFluidLog(int level, const char* message, void*) {
    std::string line = std::string(level <= FLUID_ERR ? "FluidSynth error: " : "FluidSynth: ") + (message ? message : "");
    FluidLog& log = TheFluidLog();
    if (std::this_thread::get_id() == log.mainThread) {
        Log::Warning(line);
        return;
    }
    std::lock_guard lock(log.mutex);
    log.pending.push_back(std::move(line));
}

void FlushFluidLog() {
    std::vector<std::string> lines;
    {
        FluidLog& log = TheFluidLog();
        std::lock_guard lock(log.mutex);
        lines.swap(log.pending);
    }
    for (const std::string& line : lines) Log::Warning(line);
}

int64_t FramesOf(double seconds) { return AudioClip::FramesFor(seconds, FluidRenderer::kSampleRate); }

// Lets a clip that does not loop end on silence instead of a click.
void FadeEnd(std::vector<float>& stereo) {
    const int64_t frames = static_cast<int64_t>(stereo.size() / 2);
    const int64_t fade = std::min<int64_t>(frames, FramesOf(kEndFadeSeconds));
    for (int64_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        const auto frame = static_cast<size_t>(frames - 1 - i);
        stereo[frame * 2] *= gain;
        stereo[frame * 2 + 1] *= gain;
    }
}

struct Event {
    int64_t frame;
    int order;  // within a frame: settings, then releases, then new notes
    int channel;
    int kind;   // 0 program, 1 control, 2 note off, 3 note on
    int a;
    int b;
};

}  // namespace

// One FluidSynth instance with the sound font loaded; one per thread that renders.
struct FluidRenderer::Synth {
    int64_t written = 0;  // frames rendered since it was made
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;

    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    // Null when FluidSynth cannot start or the file is no sound font (FluidSynth says why).
    static std::unique_ptr<Synth> Make(const std::string& soundFont) {
        auto s = std::make_unique<Synth>();
        s->settings = new_fluid_settings();
        if (!s->settings) return nullptr;
        fluid_settings_setnum(s->settings, "synth.sample-rate", kSampleRate);
        // FluidSynth's default gain leaves General MIDI songs far below full scale.
        fluid_settings_setnum(s->settings, "synth.gain", 2.0);
        // Its effects leave state behind between renders; songs get our own reverb instead.
        fluid_settings_setint(s->settings, "synth.chorus.active", 0);
        fluid_settings_setint(s->settings, "synth.reverb.active", 0);
        fluid_settings_setint(s->settings, "synth.cpu-cores", 1);
        s->synth = new_fluid_synth(s->settings);
        if (!s->synth || fluid_synth_sfload(s->synth, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
        return s;
    }

    void Write(float* stereo, int frames) {
        fluid_synth_write_float(synth, frames, stereo, 0, 2, stereo, 1, 2);
        written += frames;
    }

    // Renders the events into interleaved stereo of the given frames; stops early (leaving the
    // rest silent) when cancel is set.
    std::vector<float> Render(std::vector<Event> events, int64_t frames, const std::atomic<bool>* cancel) {
        std::vector<float> out(static_cast<size_t>(std::max<int64_t>(frames, 0)) * 2, 0.0f);
        // Start every render from a default synth.
        fluid_synth_system_reset(synth);
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
        });
        int64_t at = 0;
        auto renderTo = [&](int64_t frame) {
            frame = std::min(frame, frames);
            while (at < frame && !(cancel && *cancel)) {
                // FluidSynth renders in blocks; hand it modest slices.
                const int n = static_cast<int>(std::min<int64_t>(frame - at, 4096));
                Write(out.data() + at * 2, n);
                at += n;
            }
        };
        for (const Event& e : events) {
            renderTo(e.frame);
            switch (e.kind) {
                case 0: fluid_synth_program_change(synth, e.channel, e.a); break;
                case 1: fluid_synth_cc(synth, e.channel, e.a, e.b); break;
                case 2: fluid_synth_noteoff(synth, e.channel, e.a); break;
                default: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
            }
        }
        renderTo(frames);
        Silence();
        // A stopped render is dropped: no need to finish it.
        if (cancel && *cancel) return out;
        for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
        return out;
    }

    // Stopping takes effect inside FluidSynth's next blocks, so render (and drop) audio until it
    // is quiet: the next render must not start with the end of this one.
    void Silence() {
        fluid_synth_all_sounds_off(synth, -1);
        std::vector<float> scratch(2048);
        // FluidSynth applies requests at its block starts; ending on a block boundary makes every
        // render line up the same, whatever came before.
        const int partial = static_cast<int>(written % kFluidBlock);
        if (partial != 0) Write(scratch.data(), kFluidBlock - partial);
        for (int block = 0; block < 200; ++block) {
            Write(scratch.data(), 1024);
            if (std::all_of(scratch.begin(), scratch.end(), [](float s) { return s == 0.0f; })) return;
        }
    }

    std::vector<float> RenderSong(const NoteSong& song, const std::atomic<bool>* cancel) {
        const double beat = song.SecondsPerBeat();
        std::vector<Event> events;
        int nextChannel = 0;
        for (const NoteSong::Track& track : song.tracks) {
            int channel = kPercussionChannel;
            if (!track.drums) {
                if (nextChannel == kPercussionChannel) ++nextChannel;
                channel = nextChannel++;
            }
            events.push_back({0, 0, channel, 0, track.program, 0});
            events.push_back({0, 0, channel, 1, kCcVolume, track.volume});
            events.push_back({0, 0, channel, 1, kCcPan, track.pan});
            for (const NoteSong::Note& note : track.notes) {
                const int64_t on = FramesOf(note.start * beat);
                const int64_t off = std::max(FramesOf((note.start + note.length) * beat), on + 1);
                events.push_back({on, 2, channel, 3, note.pitch, note.velocity});
                events.push_back({off, 1, channel, 2, note.pitch, 0});
            }
        }
        const int64_t length = std::max<int64_t>(FramesOf(song.LengthSeconds()), 1);
        std::vector<float> stereo = Render(std::move(events), length + FramesOf(kSongTailSeconds), cancel);
        if (song.reverb > 0.0f && !(cancel && *cancel)) {
            Reverb::Settings room;
            room.wet = song.reverb;
            room.roomSize = song.room;
            Reverb::Apply(stereo, kSampleRate, room, cancel);
        }
        return stereo;
    }
};

namespace {

// The song's samples as a clip: a loop gets its tail folded onto its start, where it would sound
// when the loop comes round; anything else fades out at its end.
AudioClipPtr SongClip(const NoteSong& song, std::vector<float> stereo) {
    const auto length = static_cast<size_t>(std::max<int64_t>(FramesOf(song.LengthSeconds()), 1)) * 2;
    if (song.loop) {
        for (size_t i = length; i < stereo.size(); ++i) stereo[i % length] += stereo[i];
        stereo.resize(length);
    } else {
        FadeEnd(stereo);
    }
    // Songs run for minutes; 16 bits halve their memory and are as good to the ear.
    return AudioClip::ToInt16(song.name, FluidRenderer::kSampleRate, 2, stereo);
}

}  // namespace

std::vector<std::string> FluidRenderer::SoundFontCandidates() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
            "/usr/share/sounds/sf2/default-GM.sf2"};
}

std::string FluidRenderer::FindSoundFont() {
    for (const std::string& path : SoundFontCandidates()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::string FluidRenderer::DefaultMusicFolder() { return std::string(VELMORA_ASSET_DIR) + "/audio/music"; }

FluidRenderer::FluidRenderer(std::string soundFontPath) : soundFontPath_(std::move(soundFontPath)) {}

FluidRenderer::~FluidRenderer() { StopWorker(); }

FluidRenderer& FluidRenderer::Shared() {
    static FluidRenderer renderer;
    return renderer;
}

bool FluidRenderer::HasSoundFont() { return EnsureSynth(); }

bool FluidRenderer::EnsureSynth() {
    FlushFluidLog();
    if (tried_) return synth_ != nullptr;
    tried_ = true;
    std::error_code ec;
    if (soundFontPath_.empty() || !std::filesystem::is_regular_file(soundFontPath_, ec)) {
        Log::Warning("FluidRenderer: no sound font found (" + (soundFontPath_.empty() ? "none installed" : soundFontPath_) +
                     "), music and notes will be silent");
        return false;
    }
    // FluidSynth's own messages go to our log; its chatter below warnings is dropped.
    fluid_set_log_function(FLUID_PANIC, ForwardFluidLog, nullptr);
    fluid_set_log_function(FLUID_ERR, ForwardFluidLog, nullptr);
    fluid_set_log_function(FLUID_WARN, ForwardFluidLog, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    synth_ = Synth::Make(soundFontPath_);
    if (!synth_) {
        Log::Warning("FluidRenderer: the sound font " + soundFontPath_ +
                     " could not be loaded, music and notes will be silent");
    }
    return synth_ != nullptr;
}

AudioClipPtr FluidRenderer::RenderSong(const NoteSong& song) {
    if (!EnsureSynth()) {
        const int64_t frames = std::max<int64_t>(FramesOf(song.LengthSeconds()), 1) +
                               (song.loop ? 0 : FramesOf(kSongTailSeconds));
        return AudioClip::Silence(song.name, kSampleRate, 2, frames);
    }
    return SongClip(song, synth_->RenderSong(song, nullptr));
}

AudioClipPtr FluidRenderer::LoadSong(const std::string& path) {
    FlushFluidLog();
    {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->working != path; });
        if (const auto it = state_->songs.find(path); it != state_->songs.end()) return it->second;
        state_->queue.erase(std::remove(state_->queue.begin(), state_->queue.end(), path), state_->queue.end());
    }
    const std::optional<NoteSong> song = NoteSong::LoadFile(path);
    if (!song) return nullptr;
    AudioClipPtr clip = RenderSong(*song);
    std::lock_guard lock(state_->mutex);
    state_->songs[path] = clip;
    return clip;
}

void FluidRenderer::PreloadSongs(const std::vector<std::string>& paths) {
    // Without a sound font every song is silence, made at once when asked for.
    if (!EnsureSynth()) return;
    {
        std::lock_guard lock(state_->mutex);
        for (const std::string& path : paths) {
            if (!state_->songs.count(path) && path != state_->working &&
                std::find(state_->queue.begin(), state_->queue.end(), path) == state_->queue.end()) {
                state_->queue.push_back(path);
            }
        }
        if (state_->workerRunning || state_->queue.empty()) return;
        state_->workerRunning = true;
    }
    if (worker_.joinable()) worker_.join();  // the last worker has finished its loop
    worker_ = std::thread(WorkerLoop, state_, soundFontPath_);
}

void FluidRenderer::WorkerLoop(std::shared_ptr<Preload> state, std::string soundFontPath) {
    std::unique_ptr<Synth> synth;
    while (true) {
        std::string path;
        {
            std::lock_guard lock(state->mutex);
            state->working.clear();
            state->changed.notify_all();
            if (state->stop || state->queue.empty()) {
                state->workerRunning = false;
                return;
            }
            path = state->queue.front();
            state->queue.pop_front();
            state->working = path;
        }
        // Unreadable files are left for LoadSong, which reports them on the main thread.
        std::string error;
        const std::optional<NoteSong> song = NoteSong::LoadFile(path, &error);
        if (!song) continue;
        if (!synth) synth = Synth::Make(soundFontPath);
        if (!synth) continue;
        std::vector<float> stereo = synth->RenderSong(*song, &state->stop);
        if (state->stop) continue;
        AudioClipPtr clip = SongClip(*song, std::move(stereo));
        std::lock_guard lock(state->mutex);
        state->songs[path] = std::move(clip);
    }
}

bool FluidRenderer::IsSongReady(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    return state_->songs.count(path) > 0;
}

void FluidRenderer::WaitForPreload() {
    {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return !state_->workerRunning; });
    }
    FlushFluidLog();
}

void FluidRenderer::StopWorker() {
    if (!worker_.joinable()) return;
    std::unique_lock lock(state_->mutex);
    state_->stop = true;
    // Rendering stops within a few milliseconds; loading a sound font cannot be stopped, and
    // quitting must not wait for it: such a worker finishes alone on the state it shares.
    const bool done = state_->changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return !state_->workerRunning; });
    lock.unlock();
    if (done) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

AudioClipPtr FluidRenderer::RenderNote(int program, int pitch, float seconds, int velocity) {
    program = std::clamp(program, 0, 127);
    pitch = std::clamp(pitch, 0, 127);
    velocity = std::clamp(velocity, 1, 127);
    // Lengths are kept to the millisecond, which is finer than anyone hears.
    const int millis =
        std::clamp(static_cast<int>(std::lround(std::isfinite(seconds) ? seconds * 1000.0f : 0.0f)), 1, 60000);
    const auto key = std::make_tuple(program, pitch, millis, velocity);
    if (const auto it = notes_.find(key); it != notes_.end()) return it->second;

    const int64_t held = FramesOf(millis / 1000.0);
    const int64_t frames = held + FramesOf(kNoteTailSeconds);
    std::vector<float> stereo;
    if (EnsureSynth()) {
        stereo = synth_->Render({{0, 0, 0, 0, program, 0}, {0, 2, 0, 3, pitch, velocity}, {held, 1, 0, 2, pitch, 0}},
                                frames, nullptr);
        FadeEnd(stereo);
    } else {
        stereo.assign(static_cast<size_t>(frames) * 2, 0.0f);
    }
    const std::string name =
        "note:" + std::to_string(program) + ":" + std::to_string(pitch) + ":" + std::to_string(millis);
    AudioClipPtr clip = AudioClip::FromFloat(name, kSampleRate, 2, std::move(stereo));
    notes_[key] = clip;
    return clip;
}

}  // namespace engine
