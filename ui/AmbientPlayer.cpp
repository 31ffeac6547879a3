/*
 * Plays a looping ambient clip and, at random intervals, single clips from a list, each on its own
 * channel of the current MusicHandler. Update stays idle until InitAmbient has supplied a
 * non-empty list. A scene unload or the player's destruction stops both channels without a fade.
 */
#include "ui/AmbientPlayer.h"

#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "ui/MusicHandler.h"

namespace velmora {

// A player already marked for destruction counts as absent, so a new one can register in Awake
// before the old one is gone.
AmbientPlayer* AmbientPlayer::instance() {
    AmbientPlayer* player = current.Get();
    return player && !player->IsDestroyPending() ? player : nullptr;
}

void AmbientPlayer::Awake() {
    if (!instance()) current = this;
    engine::Handle<AmbientPlayer> self(this);
    unloadListener = engine::SceneManager::AddSceneUnloadedListener([self](const std::string&) {
        if (AmbientPlayer* player = self.Get()) player->FadeOutSounds(true);
    });
}

void AmbientPlayer::OnDestroy() {
    engine::SceneManager::RemoveSceneUnloadedListener(unloadListener);
    FadeOutSounds(true);
    // Clears the shared handle only if it still points here, so a successor stays registered.
    if (current.Get() == this) current.Reset();
}

void AmbientPlayer::SetLooping(const engine::AudioClipPtr& clip) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!handler) return;
    channel = handler->PlayAudio(clip, 1.0f, 1.0f, kLoopVolume, true, true, false, true, kFadeSeconds);
}

void AmbientPlayer::InitAmbient(std::vector<engine::AudioClipPtr> clips) {
    randomizedAmbientClips = std::move(clips);
    initialized = true;
}

void AmbientPlayer::FadeOutSounds(bool instant) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!handler) return;
    const float fade = instant ? 0.0f : kFadeSeconds;
    // -1 means no channel.
    if (channel != -1) handler->StopChannel(channel, fade);
    if (ambientChannel != -1) handler->StopChannel(ambientChannel, fade);
}

void AmbientPlayer::Update() {
    if (!initialized || randomizedAmbientClips.empty()) return;
    waitTime -= engine::Time::DeltaTime();
    if (!(waitTime < 0.0f)) return;
    const auto& clip = randomizedAmbientClips[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(randomizedAmbientClips.size())))];
    if (MusicHandler* handler = MusicHandler::currentHandler()) {
        ambientChannel = handler->PlayAudio(clip, 0.95f, 1.0f, kOneShotVolume, true, false, false, false, 0.1f);
    }
    // An empty clip would otherwise fire every frame.
    const float length = clip ? clip->Length() : 0.0f;
    // The wait runs from the clip's start: 4 seconds times a factor of 2 gives 8, so 4 of silence.
    // Without a handler the wait is still renewed.
    waitTime += engine::Random::Range(1.5f, 4.5f) * (length > 0.0f ? length : 1.0f);
}

}  // namespace velmora
