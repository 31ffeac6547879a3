#pragma once
// The one figure sound that the effects' sound table does not have: a customer's refusal.
// Tests record it through EffectSounds::play, like every other effect sound.
namespace velmora {

class FigureSounds {
public:
    static constexpr const char* kFailSound = "failSound";
    static constexpr float FAIL_VOLUME = 0.8f;

    static void PlayFail();
};

}  // namespace velmora
