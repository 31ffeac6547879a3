#pragma once
// A scene component that plays clips through a voice of its own in the game's mixer. Settings
// made while nothing plays are kept for the next Play; volume and pitch can be changed while it
// plays, by hand or by a tween through GetVolume/SetVolume.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceId.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource : public Component {
public:
    explicit AudioSource(VoiceKind kind = VoiceKind::Effect);
    ~AudioSource() override;

    void SetClip(AudioClipPtr clip);
    AudioClipPtr GetClip() const;
    // In [0, 1]; reads the current value, so it follows a running fade.
    void SetVolume(float volume);
    float GetVolume() const;
    void SetPitch(float pitch);
    float GetPitch() const;
    void SetLoop(bool loop);
    bool IsLooping() const;
    void SetMute(bool muted);
    bool IsMuted() const;

    // Plays the clip from its start (again, if it was playing).
    void Play();
    void Stop();
    void Pause();
    // Continues after Pause; does nothing otherwise.
    void UnPause();
    // False while paused and once a clip that does not loop has ended.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    double GetTime() const;
    void SetTime(double seconds);
    // See AudioMixer::FadeTo: a fade in mixed audio time, optionally stopping at the end.
    void FadeTo(float target, float seconds, bool stopWhenDone = false);

    // A frame-time tween of the volume with this source as its target, so TweenManager::Kill or
    // Complete(source) reach it; it ends quietly if the source is destroyed.
    Tween DoFade(float volume, float seconds);

    VoiceId Voice() const { return voice_; }
    VoiceKind Kind() const { return kind_; }

protected:
    // A sound whose object leaves the scene goes quiet with it.
    void OnDisable() override;

private:
    AudioMixer& mixer_;
    VoiceKind kind_;
    VoiceId voice_;
};

}  // namespace engine
