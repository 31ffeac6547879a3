/*
 * Keeps a table of voices, each with a clip, a position and settings, and sums the playing ones
 * into stereo output. Control calls name a voice by id; most go through Change, which edits the
 * voice under the mutex and then reports an event with the lock released. Mix takes the same mutex
 * and hands the playing voices to MixVoice, which also advances positions and fades. So a fade or
 * a clip without a loop ends only as audio is mixed, and no event is sent for that.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The NaN test has to come first: std::clamp compares with less-than, which is false for NaN, so
// NaN would pass through and spoil the whole mixed sum.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

const char* ToString(AudioEvent::Type type) {
    switch (type) {
        case AudioEvent::Type::Play: return "Play";
        case AudioEvent::Type::Stop: return "Stop";
        case AudioEvent::Type::Pause: return "Pause";
        case AudioEvent::Type::Resume: return "Resume";
        case AudioEvent::Type::Clip: return "Clip";
        case AudioEvent::Type::Volume: return "Volume";
        case AudioEvent::Type::Pitch: return "Pitch";
        case AudioEvent::Type::Loop: return "Loop";
        case AudioEvent::Type::Mute: return "Mute";
        case AudioEvent::Type::Fade: return "Fade";
    }
    return "";
}

// The rate must stay positive because MixVoice divides by it; SetOutputRate ignores other values
// for the same reason.
AudioMixer::AudioMixer(int outputRate, int effectVoices) : outputRate_(outputRate > 0 ? outputRate : kDefaultOutputRate) {
    music_ = AddVoice(VoiceKind::Music, true);
    for (int i = 0; i < effectVoices; ++i) effects_.push_back(AddVoice(VoiceKind::Effect, true));
}

// Reuses the first free slot or grows the table. Except in the constructor, the caller holds the
// mutex. Growing can move every Voice, so callers keep ids and not pointers.
VoiceId AudioMixer::AddVoice(VoiceKind kind, bool pooled) {
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.used; });
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Voice{});
    // The count outlives the reset of the slot, so ids from its earlier use stop matching. If a
    // released voice had generation 3, the next one in that slot gets 4 and Find rejects the old
    // id.
    const uint32_t generation = slot->generation + 1;
    *slot = Voice{};
    slot->generation = generation;
    slot->used = true;
    slot->pooled = pooled;
    slot->kind = kind;
    return IdOf(static_cast<int32_t>(slot - voices_.begin()));
}

VoiceId AudioMixer::IdOf(int32_t index) const { return VoiceId{index, voices_[static_cast<size_t>(index)].generation}; }

// Turns an id into its slot, or null if the index is out of range, the slot is free or the
// generation is stale. The pointer holds only while the caller keeps the mutex.
AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    if (voice.index < 0 || voice.index >= static_cast<int32_t>(voices_.size())) return nullptr;
    Voice& v = voices_[static_cast<size_t>(voice.index)];
    return v.used && v.generation == voice.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const { return const_cast<AudioMixer*>(this)->Find(voice); }

VoiceId AudioMixer::MusicVoice() const { return music_; }

// Takes no lock: effects_ is filled in the constructor and not changed afterwards.
VoiceId AudioMixer::EffectVoice(int index) const {
    if (index < 0 || index >= static_cast<int>(effects_.size())) return {};
    return effects_[static_cast<size_t>(index)];
}

int AudioMixer::EffectVoiceCount() const { return static_cast<int>(effects_.size()); }

VoiceId AudioMixer::CreateVoice(VoiceKind kind) {
    std::lock_guard lock(mutex_);
    return AddVoice(kind, false);
}

void AudioMixer::ReleaseVoice(VoiceId voice) {
    AudioClipPtr old;  // freed after the lock, as in Play
    std::lock_guard lock(mutex_);
    Voice* v = Find(voice);
    if (!v || v->pooled) return;
    // Clearing used is enough to silence the voice, since Mix checks it before playing. The
    // generation stays in the slot for AddVoice to count on from.
    v->used = false;
    old = std::move(v->clip);
}

void AudioMixer::Rewind(Voice& v) {
    v.playing = false;
    v.paused = false;
    v.position = 0.0;
}

// Sets the exact target, which drops the rounding error gathered by adding fadeStep many times.
// Shared by FadeTo, CompleteFade and MixVoice, all holding the mutex.
void AudioMixer::FinishFade(Voice& v) {
    v.volume = v.fadeTarget;
    v.fadeFramesLeft = 0;
    if (v.stopAfterFade) Rewind(v);
    v.stopAfterFade = false;
}

// The change callback runs with the mutex held, and the mutex is not recursive, so it must not
// call the public members. When it returns false, or the id is stale, no event is sent.
void AudioMixer::Change(VoiceId voice, AudioEvent::Type type, const std::function<bool(Voice&)>& change,
                        float fadeTarget, float fadeSeconds) {
    AudioEvent event;
    Listener listener;
    {
        std::lock_guard lock(mutex_);
        Voice* v = Find(voice);
        if (!v || !change(*v)) return;
        // The copy lets the listener run unlocked even if SetListener replaces it meanwhile. The
        // event is filled after the change, so it shows the new values.
        listener = listener_;
        if (!listener) return;
        event.type = type;
        event.voice = voice;
        event.kind = v->kind;
        event.clip = v->clip ? v->clip->Name() : std::string();
        event.volume = v->volume;
        event.pitch = v->pitch;
        event.loop = v->loop;
        event.muted = v->muted;
        event.fadeTarget = fadeTarget;
        event.fadeSeconds = fadeSeconds;
    }
    listener(event);
}

void AudioMixer::Play(VoiceId voice, AudioClipPtr clip, float volume, float pitch, bool loop) {
    AudioClipPtr old;  // a replaced clip may be the last hold on megabytes: free it after the lock
    Change(voice, AudioEvent::Type::Play, [&](Voice& v) {
        old = std::move(v.clip);
        v.clip = std::move(clip);
        v.volume = Clamp01(volume);
        v.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
        v.loop = loop;
        v.fadeFramesLeft = 0;
        v.stopAfterFade = false;
        Rewind(v);
        // A null or empty clip leaves the voice idle, though the request is still reported.
        // MixVoice relies on a playing voice having at least one frame.
        v.playing = v.clip && v.clip->Frames() > 0;
        return true;
    });
}

// With the first two pool voices busy or paused, the third is taken. The lock is dropped before
// Play, which locks the mutex again through Change. A null clip still returns an id, but that
// voice stays idle.
VoiceId AudioMixer::PlayEffect(AudioClipPtr clip, float volume, float pitch) {
    VoiceId chosen;
    {
        std::lock_guard lock(mutex_);
        for (VoiceId id : effects_) {
            const Voice* v = Find(id);
            if (v && !v->playing && !v->paused) {
                chosen = id;
                break;
            }
        }
    }
    if (chosen.IsValid()) Play(chosen, std::move(clip), volume, pitch, false);
    return chosen;
}

void AudioMixer::Play(VoiceId voice) {
    Change(voice, AudioEvent::Type::Play, [](Voice& v) {
        if (!v.clip || v.clip->Frames() == 0) return false;
        // A fade left from the last play (with its stop) must not cut the new one short.
        v.fadeFramesLeft = 0;
        v.stopAfterFade = false;
        Rewind(v);
        v.playing = true;
        return true;
    });
}

void AudioMixer::Stop(VoiceId voice) {
    Change(voice, AudioEvent::Type::Stop, [](Voice& v) {
        Rewind(v);
        v.fadeFramesLeft = 0;
        v.stopAfterFade = false;
        return true;
    });
}

void AudioMixer::Pause(VoiceId voice) {
    Change(voice, AudioEvent::Type::Pause, [](Voice& v) {
        if (!v.playing) return false;
        v.playing = false;
        v.paused = true;
        return true;
    });
}

void AudioMixer::Resume(VoiceId voice) {
    Change(voice, AudioEvent::Type::Resume, [](Voice& v) {
        if (!v.paused) return false;
        v.paused = false;
        v.playing = true;
        return true;
    });
}

// Collects ids first, since Stop takes the mutex itself. Each stopped voice gives its own event,
// and one released by a listener in between is skipped by Find.
void AudioMixer::StopAll() {
    std::vector<VoiceId> ids;
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < voices_.size(); ++i) {
            const Voice& v = voices_[i];
            if (v.used && (v.playing || v.paused)) ids.push_back(IdOf(static_cast<int32_t>(i)));
        }
    }
    for (VoiceId id : ids) Stop(id);
}

void AudioMixer::SetClip(VoiceId voice, AudioClipPtr clip) {
    AudioClipPtr old;  // freed after the lock, as in Play
    Change(voice, AudioEvent::Type::Clip, [&](Voice& v) {
        // Returning here keeps a playing voice running when it is given the clip it already has.
        if (v.clip == clip) return false;
        old = std::move(v.clip);
        v.clip = std::move(clip);
        Rewind(v);
        return true;
    });
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    Change(voice, AudioEvent::Type::Volume, [&](Voice& v) {
        v.volume = Clamp01(volume);
        v.fadeFramesLeft = 0;
        v.stopAfterFade = false;
        return true;
    });
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
    Change(voice, AudioEvent::Type::Pitch, [&](Voice& v) {
        v.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
        return true;
    });
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    Change(voice, AudioEvent::Type::Loop, [&](Voice& v) {
        v.loop = loop;
        return true;
    });
}

void AudioMixer::SetMute(VoiceId voice, bool muted) {
    Change(voice, AudioEvent::Type::Mute, [&](Voice& v) {
        v.muted = muted;
        return true;
    });
}

void AudioMixer::SetPosition(VoiceId voice, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(voice);
    if (!v || !v->clip || v->clip->Frames() == 0 || std::isnan(seconds)) return;
    // Position counts frames of the clip, not of the output: 1.5 seconds of a 44100 Hz clip is
    // frame 66150. The upper limit is the last frame, so a seek past the end still leaves one
    // frame to play.
    const double frames = seconds * v->clip->SampleRate();
    v->position = std::clamp(frames, 0.0, static_cast<double>(v->clip->Frames() - 1));
}

void AudioMixer::FadeTo(VoiceId voice, float target, float seconds, bool stopWhenDone) {
    Change(
        voice, AudioEvent::Type::Fade,
        [&](Voice& v) {
            v.fadeTarget = Clamp01(target);
            v.stopAfterFade = stopWhenDone;
            const int64_t frames = AudioClip::FramesFor(seconds, outputRate_);
            // A fade shorter than one frame is applied at once, which also avoids dividing by zero
            // below.
            if (frames < 1) {
                FinishFade(v);
                return true;
            }
            v.fadeFramesLeft = frames;
            // Going from 1 to 0 over 24000 frames gives a step of -1/24000. MixVoice adds it once
            // per output frame, so the fade waits while the voice is not playing.
            v.fadeStep = (v.fadeTarget - v.volume) / static_cast<float>(frames);
            return true;
        },
        target, seconds);
}

void AudioMixer::CompleteFade(VoiceId voice) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(voice);
    if (v && v->fadeFramesLeft > 0) FinishFade(*v);
}

AudioMixer::VoiceState AudioMixer::State(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    VoiceState s;
    const Voice* v = Find(voice);
    // A stale id yields the defaults with valid false, so Volume then returns 1 and IsPlaying
    // false.
    if (!v) return s;
    s.valid = true;
    s.kind = v->kind;
    s.clip = v->clip;
    s.volume = v->volume;
    s.pitch = v->pitch;
    s.loop = v->loop;
    s.playing = v->playing;
    s.paused = v->paused;
    s.muted = v->muted;
    s.position = v->clip ? v->position / v->clip->SampleRate() : 0.0;
    s.fading = v->fadeFramesLeft > 0;
    s.fadeTarget = v->fadeTarget;
    return s;
}

bool AudioMixer::IsPlaying(VoiceId voice) const { return State(voice).playing; }
bool AudioMixer::IsPaused(VoiceId voice) const { return State(voice).paused; }
float AudioMixer::Volume(VoiceId voice) const { return State(voice).volume; }
double AudioMixer::Position(VoiceId voice) const { return State(voice).position; }

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Clamp01(volume);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    if (rate > 0) outputRate_ = rate;
}

int AudioMixer::OutputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

int64_t AudioMixer::FramesMixed() const {
    std::lock_guard lock(mutex_);
    return framesMixed_;
}

void AudioMixer::SetListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * kOutputChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.used && v.playing) MixVoice(v, out, frames);
    }
    // Clamping comes after the sum and the master volume: two voices at 0.8 with master 0.5 give
    // 0.8, unclipped, where clamping the sum first would give 0.5.
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
    framesMixed_ += frames;
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int64_t length = clip.Frames();
    const int right = clip.Channels() > 1 ? 1 : 0;  // a mono clip feeds both sides
    // Clip frames passed per output frame. A 44100 Hz clip at pitch 1 into 48000 Hz output steps
    // 0.91875; pitch 0 holds the position still.
    const double step = static_cast<double>(v.pitch) * clip.SampleRate() / outputRate_;
    for (int f = 0; f < frames && v.playing; ++f) {
        // Linear interpolation between neighbouring frames; a loop reads its start after its end.
        const auto i0 = static_cast<int64_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(i0));
        int64_t i1 = i0 + 1;
        // In a clip of 100 frames, frame 99 blends towards frame 0 when looping, and otherwise
        // with itself, so nothing is read past the end.
        if (i1 >= length) i1 = v.loop ? 0 : i0;
        const float l = clip.Sample(i0, 0) + (clip.Sample(i1, 0) - clip.Sample(i0, 0)) * frac;
        const float r = clip.Sample(i0, right) + (clip.Sample(i1, right) - clip.Sample(i0, right)) * frac;
        // Read again for every frame because a fade moves the volume. Muting only zeroes the gain,
        // so position and fade go on.
        const float gain = v.muted ? 0.0f : v.volume;
        out[f * 2] += l * gain;
        out[f * 2 + 1] += r * gain;

        if (v.fadeFramesLeft > 0) {
            v.volume += v.fadeStep;
            // A fade that stops the voice clears playing, which ends the loop before the next
            // frame.
            if (--v.fadeFramesLeft == 0) FinishFade(v);
        }
        v.position += step;
        if (v.position >= static_cast<double>(length)) {
            if (v.loop) {
                // The remainder keeps the overshoot, so the loop stays in time: 101.5 in 100
                // frames becomes 1.5. It also copes with a step longer than the whole clip.
                v.position = std::fmod(v.position, static_cast<double>(length));
            } else {
                Rewind(v);
            }
        }
    }
}

}  // namespace engine
