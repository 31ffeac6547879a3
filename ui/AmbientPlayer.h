#pragma once
// An island's ambient sound: one quiet loop on an effect channel, and random one-shots spaced by
// a few times their own length. The one-shots run on game time, so they rest while paused.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace velmora {

class AmbientPlayer : public engine::Component {
public:
    static constexpr float kLoopVolume = 0.15f;
    static constexpr float kOneShotVolume = 0.2f;
    static constexpr float kFadeSeconds = 0.25f;

    // The first player made while none existed; nullptr when there is none.
    static AmbientPlayer* instance();

    void SetLooping(const engine::AudioClipPtr& clip);
    void InitAmbient(std::vector<engine::AudioClipPtr> clips);
    void FadeOutSounds(bool instant);

    int32_t channel = -1;
    int32_t ambientChannel = -1;
    std::vector<engine::AudioClipPtr> randomizedAmbientClips;
    bool initialized = false;
    float waitTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;
    // The channels belong to the run's player, which outlives the scene: a loop left running
    // would follow the player into the next scene.
    void OnDestroy() override;

private:
    int unloadListener = -1;
    static inline engine::Handle<AmbientPlayer> current;
};

}  // namespace velmora
