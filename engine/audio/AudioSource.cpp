/*
 * Forwards playback calls to one mixer voice, created with the component and released with it. The
 * settings live in that voice, so getters read what the mixer last set, including the progress of
 * a fade.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

AudioSource::AudioSource(VoiceKind kind)
    : mixer_(AudioSystem::Mixer()), kind_(kind), voice_(mixer_.CreateVoice(kind)) {}

AudioSource::~AudioSource() { mixer_.ReleaseVoice(voice_); }

void AudioSource::SetClip(AudioClipPtr clip) { mixer_.SetClip(voice_, std::move(clip)); }
AudioClipPtr AudioSource::GetClip() const { return mixer_.State(voice_).clip; }
void AudioSource::SetVolume(float volume) { mixer_.SetVolume(voice_, volume); }
float AudioSource::GetVolume() const { return mixer_.Volume(voice_); }
void AudioSource::SetPitch(float pitch) { mixer_.SetPitch(voice_, pitch); }
float AudioSource::GetPitch() const { return mixer_.State(voice_).pitch; }
void AudioSource::SetLoop(bool loop) { mixer_.SetLoop(voice_, loop); }
bool AudioSource::IsLooping() const { return mixer_.State(voice_).loop; }
void AudioSource::SetMute(bool muted) { mixer_.SetMute(voice_, muted); }
bool AudioSource::IsMuted() const { return mixer_.State(voice_).muted; }

void AudioSource::Play() { mixer_.Play(voice_); }
void AudioSource::Stop() { mixer_.Stop(voice_); }
void AudioSource::Pause() { mixer_.Pause(voice_); }
void AudioSource::UnPause() { mixer_.Resume(voice_); }
bool AudioSource::IsPlaying() const { return mixer_.IsPlaying(voice_); }
bool AudioSource::IsPaused() const { return mixer_.IsPaused(voice_); }
double AudioSource::GetTime() const { return mixer_.Position(voice_); }
void AudioSource::SetTime(double seconds) { mixer_.SetPosition(voice_, seconds); }
void AudioSource::FadeTo(float target, float seconds, bool stopWhenDone) {
    mixer_.FadeTo(voice_, target, seconds, stopWhenDone);
}

// Each tween step calls SetVolume, which cancels a running mixer fade along with its pending stop.
// The lambdas hold this, so the tween is tied to the component's lifetime.
Tween AudioSource::DoFade(float volume, float seconds) {
    return TweenManager::To([this] { return GetVolume(); }, [this](float v) { SetVolume(v); }, volume, seconds)
        .SetTarget(this)
        .SetLifetime(Lifetime());
}

void AudioSource::OnDisable() {
    // A paused voice is stopped too, so UnPause cannot bring it back later. The check avoids
    // sending a Stop event for an idle voice.
    if (IsPlaying() || IsPaused()) Stop();
}

}  // namespace engine
