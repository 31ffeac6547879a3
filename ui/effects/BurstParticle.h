#pragma once
// One interface particle of a burst: flies with its velocity, slows by its gravity, fades out
// after its fade start and goes back to the pool when its lifetime is over. Runs on scaled time,
// so bursts freeze with the game.
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class BurstParticle : public engine::Component {
public:
    struct ParticleSettings {
        float dx = 0.f;
        float dy = 0.f;
        float gravityY = 0.f;
        float gravityX = 0.f;
        float fadeStartTime = 0.f;
        float lifetime = 0.f;
        float scale = 1.f;
        engine::Color color = engine::Color::White();
    };

    void Init(const ParticleSettings& settings);
    void SetColor(const engine::Color& color);
    void SetFade(float fade);

    void Awake() override;
    void Update() override;

    engine::Image* image = nullptr;
    float dx = 0.f, dy = 0.f;
    float gravityX = 0.f, gravityY = 0.f;
    float fadeStartTime = 0.f;
    float lifetime = 0.f;
    float t = 0.f;
    float scale = 1.f;
};

}  // namespace velmora
