#pragma once
// Our own software mixer: voices playing in-memory clips, summed into interleaved stereo floats.
//
// The game calls it from the main thread; an output device pulls mixed frames from its own thread
// (SDL's audio callback), so every member takes the one mutex. Nothing here logs or allocates
// while mixing.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/VoiceId.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int kOutputChannels = 2;
    static constexpr int kDefaultOutputRate = 48000;
    static constexpr int kDefaultEffectVoices = 8;
    static constexpr float kMaxPitch = 16.0f;

    // A copy of one voice's state, for queries.
    struct VoiceState {
        bool valid = false;
        VoiceKind kind = VoiceKind::Effect;
        AudioClipPtr clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;  // false while paused
        bool paused = false;
        bool muted = false;
        double position = 0.0;  // seconds into the clip
        bool fading = false;
        float fadeTarget = 0.0f;
    };

    // Makes one music voice and a pool of effect voices; more can be made with CreateVoice.
    explicit AudioMixer(int outputRate = kDefaultOutputRate, int effectVoices = kDefaultEffectVoices);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    VoiceId MusicVoice() const;
    // Invalid for an index outside the pool.
    VoiceId EffectVoice(int index) const;
    int EffectVoiceCount() const;
    VoiceId CreateVoice(VoiceKind kind);
    // Stops and frees a voice made with CreateVoice; the music voice and the pool stay.
    void ReleaseVoice(VoiceId voice);

    // Sets the clip, volume, pitch and loop flag and plays from the start. Either Play ends a
    // running fade where it stands.
    void Play(VoiceId voice, AudioClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
    // Plays a one-shot on the first effect voice of the pool that is idle (neither playing nor
    // paused); an invalid id when all are busy.
    VoiceId PlayEffect(AudioClipPtr clip, float volume = 1.0f, float pitch = 1.0f);
    // Plays the voice's current clip from the start; nothing happens without a clip.
    void Play(VoiceId voice);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    // Continues a paused voice where it was.
    void Resume(VoiceId voice);
    void StopAll();

    // A new clip stops the voice and rewinds it; setting the clip it already has changes nothing.
    void SetClip(VoiceId voice, AudioClipPtr clip);
    // Volume in [0, 1]; cancels a running fade.
    void SetVolume(VoiceId voice, float volume);
    // Playback speed by resampling: 2 plays twice as fast and an octave higher. Kept in [0, kMaxPitch].
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    // A muted voice plays on silently, keeping its volume for when it is heard again.
    void SetMute(VoiceId voice, bool muted);
    // Seconds into the clip, kept inside it.
    void SetPosition(VoiceId voice, double seconds);
    // Moves the volume in a straight line to the target over the given seconds of mixed audio
    // (a paused voice's fade waits with it); stopWhenDone stops the voice when it gets there.
    void FadeTo(VoiceId voice, float target, float seconds, bool stopWhenDone = false);
    // Jumps a running fade to its end, including its stop.
    void CompleteFade(VoiceId voice);

    VoiceState State(VoiceId voice) const;
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    double Position(VoiceId voice) const;

    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // The device sets its rate once it knows it; clips of other rates are resampled to it.
    void SetOutputRate(int rate);
    int OutputRate() const;
    // Mixes frames into interleaved stereo (overwriting out), clamped to [-1, 1].
    void Mix(float* out, int frames);
    int64_t FramesMixed() const;

    // Sees every request the game makes, on the caller's thread after the change is made.
    using Listener = std::function<void(const AudioEvent&)>;
    void SetListener(Listener listener);

private:
    struct Voice {
        uint32_t generation = 0;
        bool used = false;
        bool pooled = false;  // the music voice and the effect pool are never released
        VoiceKind kind = VoiceKind::Effect;
        AudioClipPtr clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        bool muted = false;
        double position = 0.0;  // in frames of the clip
        int64_t fadeFramesLeft = 0;
        float fadeStep = 0.0f;
        float fadeTarget = 0.0f;
        bool stopAfterFade = false;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    VoiceId IdOf(int32_t index) const;
    VoiceId AddVoice(VoiceKind kind, bool pooled);
    // Runs the change under the lock and tells the listener afterwards (outside the lock, so it may
    // call back into the mixer).
    void Change(VoiceId voice, AudioEvent::Type type, const std::function<bool(Voice&)>& change,
                float fadeTarget = 0.0f, float fadeSeconds = 0.0f);
    static void Rewind(Voice& v);
    static void FinishFade(Voice& v);
    void MixVoice(Voice& v, float* out, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId music_;
    std::vector<VoiceId> effects_;
    float master_ = 1.0f;
    int outputRate_ = kDefaultOutputRate;
    int64_t framesMixed_ = 0;
    Listener listener_;
};

}  // namespace engine
