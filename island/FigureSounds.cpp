/*
 * Plays the refusal sound through the EffectSounds hook when one is set, and otherwise through the
 * music handler.
 */
#include "island/FigureSounds.h"

#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/effects/EffectSounds.h"

namespace velmora {

void FigureSounds::PlayFail() {
    if (EffectSounds::play) {
        EffectSounds::play(kFailSound, FAIL_VOLUME);
        return;
    }
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    // Without a holder, a handler or a loaded sound the refusal stays silent.
    if (!holder || !handler || !holder->failSound) return;
    handler->PlayAudio(holder->failSound, 1.0f, 1.0f, FAIL_VOLUME, true, false, false, false, 0.1f);
}

}  // namespace velmora
