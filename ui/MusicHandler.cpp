/*
 * Plays effects and music on a fixed set of audio sources, at volumes built from the caller's base
 * volume and the settings' volume. Awake settles which handler survives, gathers the sources and
 * gives each effect channel a record at the same index. PlayAudio fills that record, and
 * ReadjustMusicSounds multiplies it by the current settings again whenever they change. Tweened
 * fades and the FadeOutSounds routine both run on unscaled time, so a paused game does not hold
 * them up.
 */
#include "ui/MusicHandler.h"

#include <sstream>
#include <string>

#include "core/Settings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace velmora {

namespace {

// Reads a Settings object that outlives the connection (the profile's, for the whole run).
class SettingsInterface final : public MusicHandler::MusicInterface {
public:
    explicit SettingsInterface(const Settings* settings) : settings_(settings) {}
    bool isSoundOn() const override { return settings_->isSoundOn(); }
    float getSoundVolume() const override { return settings_->getSoundVolume(); }
    bool isMusicOn() const override { return settings_->isMusicOn(); }
    float getMusicVolume() const override { return settings_->getMusicVolume(); }

private:
    const Settings* settings_;
};

// Until a scene connects the profile, sounds play as a new profile would have them.
const MusicHandler::MusicInterface& DefaultInterface() {
    // The settings come first because the source below keeps their address; statics are destroyed
    // in reverse order, so the pointer never outlives its target.
    static const Settings defaults;
    static const SettingsInterface source(&defaults);
    return source;
}

std::string FormatFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

MusicHandler* MusicHandler::currentHandler() {
    MusicHandler* handler = current.Get();
    // A handler waiting for destruction counts as absent, which lets a new one take over in Awake.
    return handler && !handler->IsDestroyPending() ? handler : nullptr;
}

engine::GameObject* MusicHandler::CreatePlayer(int channels) {
    engine::GameObject* root = engine::GameObject::Create("MusicHandler");
    engine::GameObject* player = engine::GameObject::Create(kChannelObjectName, root);
    for (int i = 0; i < channels; ++i) player->AddComponent<engine::AudioSource>(engine::VoiceKind::Effect);
    root->AddComponent<engine::AudioSource>(engine::VoiceKind::Music);
    // Added last, so the sources and the channel child exist before Awake can look for them.
    root->AddComponent<MusicHandler>();
    return root;
}

void MusicHandler::Awake() {
    if (currentHandler() && currentHandler() != this) {
        // The run already has its player (from an earlier scene); this scene's copy goes.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    current = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    // A music source assigned beforehand is kept. Otherwise the last source of the Music kind on
    // this object is taken.
    if (!musicSource) {
        for (auto* source : GetGameObject()->GetComponents<engine::AudioSource>()) {
            if (source->Kind() == engine::VoiceKind::Music) musicSource = source;
        }
    }
    // Emptied first: a handler without the channel child ends up with no channels, and PlayAudio
    // then returns -1.
    sfxSource.clear();
    for (engine::Transform* child : GetTransform()->Children()) {
        engine::GameObject* go = child->GetGameObject();
        if (go->Name() != kChannelObjectName) continue;
        sfxSource = go->GetComponents<engine::AudioSource>();
        break;
    }
    // Records must match the channels index for index. A fresh one has base volume 0, so a channel
    // that has not played yet is readjusted to silence until PlayAudio gives it a volume.
    internalRecordData.assign(sfxSource.size(), InternalAudioRecord{});
    musicData = InternalAudioRecord{};
}

void MusicHandler::OnDestroy() {
    // A duplicate removed in Awake comes through here too and must not clear the handle to the
    // surviving player.
    if (current.Get() == this) current.Reset();
}

void MusicHandler::Connect(const Settings& settings) { Connect(std::make_shared<SettingsInterface>(&settings)); }

void MusicHandler::Connect(std::shared_ptr<const MusicInterface> source) {
    // A null source is allowed and brings the defaults back, since Interface tests the pointer on
    // each call.
    activeInterface = std::move(source);
    ReadjustMusicSounds();
}

const MusicHandler::MusicInterface& MusicHandler::Interface() const {
    return activeInterface ? *activeInterface : DefaultInterface();
}

void MusicHandler::RefreshMusicSounds() {
    if (MusicHandler* handler = currentHandler()) handler->ReadjustMusicSounds();
}

void MusicHandler::ReadjustMusicSounds() {
    const MusicInterface& settings = Interface();
    if (musicSource) {
        if (!settings.isMusicOn()) {
            musicSource->SetMute(true);
        } else {
            engine::Log::Info("Music ovlume?" + FormatFloat(settings.getMusicVolume()) + " base volume? " +
                              FormatFloat(musicData.baseVolume));
            musicSource->SetMute(false);
            musicSource->SetVolume(settings.getMusicVolume() * musicData.baseVolume);
        }
    }
    for (size_t i = 0; i < sfxSource.size(); ++i) {
        engine::AudioSource* channel = sfxSource[i];
        // Channels are muted, not stopped, and their volume is left as it was until sound is on
        // again.
        if (!settings.isSoundOn()) {
            channel->SetMute(true);
            continue;
        }
        channel->SetMute(false);
        if (i < internalRecordData.size()) {
            channel->SetVolume(settings.getSoundVolume() * internalRecordData[i].baseVolume);
        } else {
            engine::Log::Warning("Could not find sound data for channel " + std::to_string(i));
            channel->SetVolume(settings.getSoundVolume());
        }
    }
}

// The flags decide what happens when the clip is already playing. With neither restart nor
// duplicateSound the call gives up and returns -1. With duplicateSound only an idle channel will
// do, so the running copy goes on if one is free. With restart alone, the first channel that is
// idle or already plays the clip is taken.
int32_t MusicHandler::PlayAudio(const engine::AudioClipPtr& clip, float lowPitchRange, float highPitchRange,
                                float volume, bool restart, bool looping, bool duplicateSound, bool fadeIn,
                                float fadeTime) {
    const MusicInterface& settings = Interface();
    if (!settings.isSoundOn()) return -1;
    if (!clip || sfxSource.empty()) {
        engine::Log::Warning(clip ? "MusicHandler.PlayAudio - no sound channels" : "MusicHandler.PlayAudio - no clip");
        return -1;
    }
    const float pitch = engine::Random::Range(lowPitchRange, highPitchRange);

    auto playingThis = [&](const engine::AudioSource* source) {
        return source->IsPlaying() && source->GetClip() == clip;
    };
    if (!restart && !duplicateSound) {
        for (const auto* source : sfxSource) {
            if (playingThis(source)) return -1;
        }
    }

    // Channel 0 is also the fallback: when the search finds no match, its sound is cut off and
    // replaced.
    int32_t channel = 0;
    for (size_t i = 0; i < sfxSource.size(); ++i) {
        if (!sfxSource[i]->IsPlaying() || (playingThis(sfxSource[i]) && !duplicateSound)) {
            channel = static_cast<int32_t>(i);
            break;
        }
    }
    // sfxSource is public and may have grown since Awake; without this the record access below
    // could run past the end.
    if (internalRecordData.size() < sfxSource.size()) internalRecordData.resize(sfxSource.size());
    engine::AudioSource* source = sfxSource[static_cast<size_t>(channel)];

    // A fade still running here (a pending stop included) ends now, so it cannot cut the new sound.
    engine::TweenManager::Complete(source, true);

    source->SetPitch(pitch);
    source->SetMute(false);
    // Up to a tenth quieter at random: volume 0.5 with a setting of 0.8 lands between 0.36 and
    // 0.4. The record below keeps the plain 0.5, so a later readjustment gives 0.4.
    const float target = volume * engine::Random::Range(0.9f, 1.0f) * settings.getSoundVolume();
    if (fadeIn) {
        source->SetVolume(0.0f);
        // Sound is heard in real time: a fade must finish while the game is paused too.
        source->DoFade(target, fadeTime).SetUnscaled();
    } else {
        source->SetVolume(target);
    }
    source->SetClip(clip);
    source->Play();
    source->SetLoop(looping);

    InternalAudioRecord& record = internalRecordData[static_cast<size_t>(channel)];
    record.clip = clip;
    record.baseSetting = settings.getSoundVolume();
    record.baseVolume = volume;
    return channel;
}

int32_t MusicHandler::PlayRandomizedAudio(const std::vector<engine::AudioClipPtr>& clips, float lowPitchRange,
                                          float highPitchRange, float volume) {
    if (clips.empty()) {
        engine::Log::Warning("Audio not found");
        return -1;
    }
    // The integer Range has to exclude its upper bound here, because size() itself is not a valid
    // index.
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(clips.size())))];
    return PlayAudio(clip, lowPitchRange, highPitchRange, volume, true, false, false, false, 0.1f);
}

void MusicHandler::StopChannel(int32_t channel, float fadeTime) {
    if (!IsChannel(channel)) return;
    engine::AudioSource* source = sfxSource[static_cast<size_t>(channel)];
    if (fadeTime < 0.01f) {
        source->Stop();
        return;
    }
    // The source may be destroyed before the fade ends, so the callback holds a handle and not the
    // pointer.
    engine::Handle<engine::AudioSource> handle(source);
    source->DoFade(0.0f, fadeTime).SetUnscaled().OnComplete([handle] {
        if (engine::AudioSource* s = handle.Get()) s->Stop();
    });
}

void MusicHandler::PlayMusic(const engine::AudioClipPtr& clip, float baseVolume, bool looping, float fadeInTime) {
    // The request is recorded before the source is checked, so musicData is filled even without a
    // music source.
    musicData = InternalAudioRecord{};
    musicData.clip = clip;
    musicData.baseVolume = baseVolume;
    if (!musicSource) return;
    musicSource->SetLoop(looping);
    musicSource->SetClip(clip);
    engine::Log::Info("Trying to play music with base volume " + FormatFloat(baseVolume));

    const MusicInterface& settings = Interface();
    if (!settings.isMusicOn()) {
        musicSource->SetVolume(0.0f);
        musicData.baseVolume = 0.0f;
        return;
    }
    if (musicSource->IsPlaying() && musicSource->GetClip() == clip && musicSource->GetVolume() >= 0.01f) return;
    musicData.baseSetting = settings.getMusicVolume();
    musicSource->SetMute(false);
    // Silenced before Play, so the music is not heard at its old volume first. The fade then
    // climbs to the product: base 0.5 with a setting of 0.8 ends at 0.4.
    musicSource->SetVolume(0.0f);
    musicSource->DoFade(settings.getMusicVolume() * baseVolume, fadeInTime).SetUnscaled();
    musicSource->Play();
}

void MusicHandler::FadeOutMusic(float seconds) {
    if (!musicSource) return;
    // Ends a fade-in still under way, so two tweens do not drive the same volume at once.
    engine::TweenManager::Complete(musicSource, false);
    musicSource->DoFade(0.0f, seconds).SetUnscaled();
}

void MusicHandler::FadeOutSounds(float seconds) {
    for (engine::AudioSource* source : sfxSource) {
        if (source->IsPlaying()) StartRoutine(FadeOutChannel(engine::Handle<engine::AudioSource>(source), seconds));
    }
}

engine::Routine MusicHandler::FadeOutChannel(engine::Handle<engine::AudioSource> source, float seconds) {
    const float startVolume = source->GetVolume();
    float volume = startVolume;
    while (volume > 0.0f && seconds > 0.0f) {
        co_await engine::NextFrame{};
        // The source can go away during the wait, so it is tested after each one, before it is
        // touched.
        if (!source) co_return;
        volume -= startVolume * engine::Time::UnscaledDeltaTime() / seconds;
        source->SetVolume(volume > 0.0f ? volume : 0.0f);
    }
    source->Stop();
    // Put back only after the stop, so the restored volume is not heard.
    source->SetVolume(startVolume);
}

void MusicHandler::FadeIn(engine::AudioSource* source, float startVolume, float endVolume, float fadeTime,
                          bool unpause) {
    (void)fadeTime;  // the fade is immediate: the volume lands on endVolume at once
    if (!source) return;
    // In force only until playback has been started or resumed; by the time the call returns the
    // volume is endVolume.
    source->SetVolume(startVolume);
    if (unpause) {
        source->UnPause();
    } else {
        source->Play();
    }
    source->SetVolume(endVolume);
}

}  // namespace velmora
