#include "engine/audio/FluidRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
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

void ForwardFluidLog(int level, const char* message, void*) {
    Log::Warning(std::string(level <= FLUID_ERR ? "FluidSynth error: " : "FluidSynth: ") + (message ? message : ""));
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

}  // namespace

struct FluidRenderer::Synth {
    int64_t written = 0;  // frames rendered since it was made
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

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

FluidRenderer::FluidRenderer(std::string soundFontPath) : soundFontPath_(std::move(soundFontPath)) {}

FluidRenderer::~FluidRenderer() = default;

FluidRenderer& FluidRenderer::Shared() {
    static FluidRenderer renderer;
    return renderer;
}

bool FluidRenderer::HasSoundFont() { return EnsureSynth(); }

bool FluidRenderer::EnsureSynth() {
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

    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (!synth->settings) {
        Log::Warning("FluidRenderer: FluidSynth settings could not be made, music and notes will be silent");
        return false;
    }
    fluid_settings_setnum(synth->settings, "synth.sample-rate", kSampleRate);
    // FluidSynth's default gain leaves General MIDI songs far below full scale.
    fluid_settings_setnum(synth->settings, "synth.gain", 2.0);
    fluid_settings_setint(synth->settings, "synth.chorus.active", 0);
    fluid_settings_setint(synth->settings, "synth.reverb.active", 0);
    fluid_settings_setint(synth->settings, "synth.cpu-cores", 1);
    synth->synth = new_fluid_synth(synth->settings);
    if (!synth->synth || fluid_synth_sfload(synth->synth, soundFontPath_.c_str(), 1) == FLUID_FAILED) {
        Log::Warning("FluidRenderer: the sound font " + soundFontPath_ +
                     " could not be loaded, music and notes will be silent");
        return false;
    }
    synth_ = std::move(synth);
    return true;
}

std::vector<float> FluidRenderer::Render(std::vector<Event> events, int64_t frames) {
    std::vector<float> out(static_cast<size_t>(std::max<int64_t>(frames, 0)) * 2, 0.0f);
    if (!EnsureSynth()) return out;
    fluid_synth_t* synth = synth_->synth;
    // Start every render from a default synth.
    fluid_synth_system_reset(synth);
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    int64_t at = 0;
    auto renderTo = [&](int64_t frame) {
        frame = std::min(frame, frames);
        while (at < frame) {
            // FluidSynth renders in blocks; hand it modest slices.
            const int n = static_cast<int>(std::min<int64_t>(frame - at, 4096));
            float* base = out.data() + at * 2;
            fluid_synth_write_float(synth, n, base, 0, 2, base, 1, 2);
            synth_->written += n;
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
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

void FluidRenderer::Silence() {
    // Stopping takes effect inside FluidSynth's next blocks, so render (and drop) audio until it is
    // quiet: the next render must not start with the end of this one.
    fluid_synth_t* synth = synth_->synth;
    fluid_synth_all_sounds_off(synth, -1);
    std::vector<float> scratch(2048);
    // FluidSynth works in blocks of its own and applies requests at block starts; ending on a
    // block boundary makes every render line up the same, whatever came before.
    const int partial = static_cast<int>(synth_->written % kFluidBlock);
    if (partial != 0) {
        fluid_synth_write_float(synth, kFluidBlock - partial, scratch.data(), 0, 2, scratch.data(), 1, 2);
        synth_->written += kFluidBlock - partial;
    }
    for (int block = 0; block < 200; ++block) {
        fluid_synth_write_float(synth, 1024, scratch.data(), 0, 2, scratch.data(), 1, 2);
        if (std::all_of(scratch.begin(), scratch.end(), [](float s) { return s == 0.0f; })) return;
    }
}

AudioClipPtr FluidRenderer::RenderSong(const NoteSong& song) {
    const double beat = song.SecondsPerBeat();
    const int64_t length = std::max<int64_t>(FramesOf(song.LengthSeconds()), 1);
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
    std::vector<float> stereo = Render(std::move(events), length + FramesOf(kSongTailSeconds));
    if (song.reverb > 0.0f && HasSoundFont()) {
        Reverb::Settings room;
        room.wet = song.reverb;
        room.roomSize = song.room;
        Reverb::Apply(stereo, kSampleRate, room);
    }
    if (song.loop) {
        // Fold the tail onto the start, where it would sound when the loop comes round.
        for (size_t i = static_cast<size_t>(length) * 2; i < stereo.size(); ++i) {
            stereo[i % (static_cast<size_t>(length) * 2)] += stereo[i];
        }
        stereo.resize(static_cast<size_t>(length) * 2);
        for (float& s : stereo) s = std::clamp(s, -1.0f, 1.0f);
    } else {
        FadeEnd(stereo);
    }
    // Songs run for minutes; 16 bits halve their memory and are as good to the ear.
    return AudioClip::ToInt16(song.name, kSampleRate, 2, stereo);
}

AudioClipPtr FluidRenderer::LoadSong(const std::string& path) {
    if (const auto it = songs_.find(path); it != songs_.end()) return it->second;
    const std::optional<NoteSong> song = NoteSong::LoadFile(path);
    if (!song) return nullptr;
    AudioClipPtr clip = RenderSong(*song);
    songs_[path] = clip;
    return clip;
}

AudioClipPtr FluidRenderer::RenderNote(int program, int pitch, float seconds, int velocity) {
    program = std::clamp(program, 0, 127);
    pitch = std::clamp(pitch, 0, 127);
    velocity = std::clamp(velocity, 1, 127);
    // Lengths are kept to the millisecond, which is finer than anyone hears.
    const int millis = std::clamp(static_cast<int>(std::lround(std::isfinite(seconds) ? seconds * 1000.0f : 0.0f)), 1, 60000);
    const auto key = std::make_tuple(program, pitch, millis, velocity);
    if (const auto it = notes_.find(key); it != notes_.end()) return it->second;

    const int64_t held = FramesOf(millis / 1000.0);
    std::vector<Event> events = {{0, 0, 0, 0, program, 0}, {0, 2, 0, 3, pitch, velocity}, {held, 1, 0, 2, pitch, 0}};
    std::vector<float> stereo = Render(std::move(events), held + FramesOf(kNoteTailSeconds));
    FadeEnd(stereo);
    const std::string name =
        "note:" + std::to_string(program) + ":" + std::to_string(pitch) + ":" + std::to_string(millis);
    AudioClipPtr clip = AudioClip::FromFloat(name, kSampleRate, 2, std::move(stereo));
    notes_[key] = clip;
    return clip;
}

}  // namespace engine
