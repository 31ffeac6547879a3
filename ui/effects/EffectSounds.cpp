/*
 * Resolves a sound name to a clip in the scene's holder and passes it to the music handler, unless
 * the hook is set and takes the request instead.
 */
#include "ui/effects/EffectSounds.h"

#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"

namespace velmora {

namespace {

const MusicHolder::Clip* ClipNamed(const MusicHolder& holder, const std::string& name) {
    if (name == "successSound") return &holder.successSound;
    if (name == "coinParticleCollisionSound") return &holder.coinParticleCollisionSound;
    if (name == "gainSound") return &holder.gainSound;
    if (name == "eatSound") return &holder.eatSound;
    if (name == "questDone") return &holder.questDone;
    if (name == "purchaseDoneSound") return &holder.purchaseDoneSound;
    return nullptr;
}

}  // namespace

void EffectSounds::Play(const std::string& name, float lowPitch, float highPitch, float volume) {
    if (name.empty()) return;
    // The hook gets the name before any lookup, so it also sees names the holder lacks; the pitch
    // range is not passed on.
    if (play) {
        play(name, volume);
        return;
    }
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!holder || !handler) return;
    const MusicHolder::Clip* clip = ClipNamed(*holder, name);
    // A null pointer means an unknown name, a null clip a holder field left unset.
    if (clip && *clip) handler->PlayAudio(*clip, lowPitch, highPitch, volume, true, false, false, false, 0.1f);
}

}  // namespace velmora
