/*
 * Sends each request to its hook if one is set and otherwise to the live audio objects, looked up
 * anew on every call. The hook is tested first and returns, so a request never reaches both.
 */
#include "ui/UiSounds.h"

#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"

namespace velmora {

void UiSounds::MenuSlide() {
    if (playMenuSlide) return playMenuSlide();
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    // The clips come from the holder and the playing is done by the handler, so both must exist.
    if (holder && handler) handler->PlayRandomizedAudio(holder->menuSlides, 0.95f, 1.05f, 0.5f);
}

void UiSounds::ButtonConfirm() {
    if (playButtonConfirm) return playButtonConfirm();
    // Clicks go through the holder alone; no handler is looked up here.
    if (MusicHolder* holder = MusicHolder::instance()) holder->PlayButtonConfirm();
}

void UiSounds::ButtonCancel() {
    if (playButtonCancel) return playButtonCancel();
    if (MusicHolder* holder = MusicHolder::instance()) holder->PlayButtonCancel();
}

void UiSounds::Success() {
    if (playSuccess) return playSuccess();
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    if (holder && handler) handler->PlayAudio(holder->successSound, 1.0f, 1.0f, 1.0f, true, false, false, false, 0.1f);
}

void UiSounds::FadeOutMusic(float seconds) {
    if (fadeOutMusic) return fadeOutMusic(seconds);
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->FadeOutMusic(seconds);
}

}  // namespace velmora
