/*
 * Sends a scene's clips to the current MusicHandler; without a handler these play calls do
 * nothing. One holder at a time is reachable, through instance().
 */
#include "ui/MusicHolder.h"

#include "engine/platform/Random.h"
#include "ui/MusicHandler.h"

namespace velmora {

MusicHolder* MusicHolder::instance() {
    // A holder waiting for destruction counts as absent, so the next one to wake can take over the
    // slot.
    MusicHolder* holder = current.Get();
    return holder && !holder->IsDestroyPending() ? holder : nullptr;
}

void MusicHolder::Awake() {
    if (!instance()) current = this;
}

void MusicHolder::OnDestroy() {
    // A successor may already hold the slot when this one goes, and it must stay registered.
    if (current.Get() == this) current.Reset();
}

void MusicHolder::PlayButtonConfirm() {
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->PlayAudio(confirmSound, 1.0f, 1.0f, 0.5f);
}

void MusicHolder::PlayButtonCancel() {
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->PlayAudio(cancelSound, 1.0f, 1.0f, 1.0f);
}

void MusicHolder::PlayItemPlacedSound() {
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->PlayRandomizedAudio(itemPlaced, 1.0f, 1.0f, 0.5f);
}

void MusicHolder::PlayRandomSoundtrack(float fadeInSpeed) {
    if (soundtracks.empty()) return;
    PlayMusic(soundtracks[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(soundtracks.size())))],
              fadeInSpeed);
}

void MusicHolder::PlayMusic(const Clip& clip, float fadeInSpeed) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!handler) return;
    handler->PlayMusic(clip, 1.0f, true, 0.5f);
    // The clip starts either way; only the fade from silence to the player's volume depends on
    // music being on.
    if (handler->Interface().isMusicOn()) {
        MusicHandler::FadeIn(handler->musicSource, 0.0f, handler->Interface().getMusicVolume(), fadeInSpeed, false);
    }
}

}  // namespace velmora
