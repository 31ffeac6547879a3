#pragma once
// The one audio player of the whole run: a music source and a fixed set of effect channels (the
// audio sources on the child object "SoundPlayer", in order; a channel number is an index into
// them). Volumes come from the player's settings; callers give a volume before the settings and
// the handler remembers it per channel, so a settings change re-applies every volume exactly.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace velmora {

class Settings;

class MusicHandler : public engine::Component {
public:
    // Where the handler reads whether sound and music are on, and their volumes (already shaped
    // for output).
    class MusicInterface {
    public:
        virtual ~MusicInterface() = default;
        virtual bool isSoundOn() const = 0;
        virtual float getSoundVolume() const = 0;
        virtual bool isMusicOn() const = 0;
        virtual float getMusicVolume() const = 0;
    };

    // What a channel (or the music) was last started with.
    struct InternalAudioRecord {
        float baseVolume = 0.0f;   // the caller's volume, before the settings
        float baseSetting = 0.0f;  // the settings' volume when it started
        engine::AudioClipPtr clip;
    };

    static constexpr const char* kChannelObjectName = "SoundPlayer";

    // The handler of this run; nullptr before the first scene that has one.
    static MusicHandler* currentHandler();

    // Attaches the settings source and re-applies all volumes. The profile's settings are read
    // live, so later changes show at the next RefreshMusicSounds.
    void Connect(const Settings& settings);
    void Connect(std::shared_ptr<const MusicInterface> source);
    // The source in use: the connected one, or a new profile's defaults until one is connected.
    const MusicInterface& Interface() const;

    // Re-applies all volumes on the current handler, if there is one (after a settings change).
    static void RefreshMusicSounds();
    void ReadjustMusicSounds();

    // Starts a sound on an effect channel; the channel used, or -1 when nothing was started.
    int32_t PlayAudio(const engine::AudioClipPtr& clip, float lowPitchRange = 1.0f, float highPitchRange = 1.0f,
                      float volume = 1.0f, bool restart = true, bool looping = false, bool duplicateSound = false,
                      bool fadeIn = false, float fadeTime = 0.1f);
    // A uniformly random clip of the list, restarting, no loop, no duplicate, no fade-in.
    int32_t PlayRandomizedAudio(const std::vector<engine::AudioClipPtr>& clips, float lowPitchRange,
                                float highPitchRange, float volume);
    // Below 0.01 s stops at once; otherwise fades to silence, then stops. Unknown channels are
    // ignored.
    void StopChannel(int32_t channel, float fadeTime);

    void PlayMusic(const engine::AudioClipPtr& clip, float baseVolume, bool looping, float fadeInTime);
    // The music keeps playing, silently, once faded.
    void FadeOutMusic(float seconds);
    // Fades every playing channel out over real time (so it finishes in a paused game), stops it
    // and puts its volume back.
    void FadeOutSounds(float seconds);
    // Plays (or resumes) a source at endVolume; the start volume is only passed through.
    static void FadeIn(engine::AudioSource* source, float startVolume, float endVolume, float fadeTime, bool unpause);

    engine::AudioSource* musicSource = nullptr;
    std::vector<engine::AudioSource*> sfxSource;
    std::vector<InternalAudioRecord> internalRecordData;
    InternalAudioRecord musicData;

    // Scene data: how many effect channels a built player has.
    static constexpr int kDefaultChannelCount = 8;
    // Builds a player: the music source on the root, the effect channels on "SoundPlayer".
    static engine::GameObject* CreatePlayer(int channels = kDefaultChannelCount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine FadeOutChannel(engine::Handle<engine::AudioSource> source, float seconds);
    bool IsChannel(int32_t channel) const {
        return channel >= 0 && channel < static_cast<int32_t>(sfxSource.size());
    }

    std::shared_ptr<const MusicInterface> activeInterface;
    static inline engine::Handle<MusicHandler> current;
};

}  // namespace velmora
