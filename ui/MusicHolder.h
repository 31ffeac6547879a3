#pragma once
// A scene's library of clips, with shortcuts for the sounds every screen uses. The clips are
// scene data (filled by the scene's layout); playing goes through the run's MusicHandler.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace velmora {

class MusicHolder : public engine::Component {
public:
    using Clip = engine::AudioClipPtr;
    using Clips = std::vector<engine::AudioClipPtr>;

    // The first holder made while none existed; nullptr when there is none.
    static MusicHolder* instance();

    void PlayButtonConfirm();
    void PlayButtonCancel();
    void PlayItemPlacedSound();
    // A random clip of soundtracks, from its start at the configured music volume.
    void PlayRandomSoundtrack(float fadeInSpeed);
    void PlayMusic(const Clip& clip, float fadeInSpeed);

    Clips soundtracks;
    Clips mapSoundtracks;
    Clips purchasableIslandSoundtracks;
    Clip marketSoundtrack;
    Clip mainmenuSoundtrack;
    Clip giantSoundtrack;

    Clip confirmSound;
    Clip cancelSound;
    Clips menuSlides;

    Clip touristHmm;
    Clip successSound;
    Clip lightningThunder;
    Clip chargeUpSound;
    Clip chargeUpParticleCollisionSound;
    Clip coinParticleCollisionSound;
    Clip purchaseDoneSound;
    Clip eatSound;
    Clip throwSound;
    Clip appearRumble;
    Clip disappearRumble;
    Clip openMouth;
    Clip mouthDone;
    Clip appearDone;
    Clip gainSound;
    Clip failSound;
    Clip questStart;
    Clip questDone;
    Clip buildingBeingBuilt;
    Clip buildingDoneBuilt;
    Clip audienceClapsApplause;
    Clip fireworkSound;
    Clip noteRevealed;
    Clip handRestoredSound;
    Clip grietteRestoredSound;

    Clips itemPlaced;
    Clips mapEventWind;
    Clips mapEventStorm;
    // The generic ambient one-shots of the islands.
    Clips GENERIC_LOOPS;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<MusicHolder> current;
};

}  // namespace velmora
