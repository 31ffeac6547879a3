#pragma once
// Simple particles: bursts (Emit) and, while playing, a steady rate. Each particle starts at the
// emitter's world position with a random speed and direction inside the spread, falls with
// gravity, and fades from the start to the end colour and size over its lifetime. Time is the
// scaled frame time unless told to use real time (effects on paused screens).
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleEmitter final : public Renderer2D {
public:
    struct Settings {
        float lifetimeMin = 0.5f;
        float lifetimeMax = 1.0f;
        float speedMin = 1.0f;   // world units per second
        float speedMax = 2.0f;
        float direction = 90.0f;  // degrees, 0 = +x, 90 = up
        float spread = 360.0f;    // full cone angle around the direction
        Vector2 gravity{0.0f, 0.0f};  // world units per second squared
        Color startColor = Color::White();
        Color endColor = Color::White().WithAlpha(0.0f);
        float startSize = 0.1f;  // world units
        float endSize = 0.1f;
        float rate = 0.0f;       // particles per second while playing
        int maxParticles = 500;
        bool useUnscaledTime = false;
        BlendMode blend = BlendMode::Alpha;
    };
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleEmitter() = default;
    explicit ParticleEmitter(Settings settings) : settings_(settings) {}

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    // Each particle is this sprite (nothing: a solid square).
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    void Emit(int count);
    // One particle at the emitter with this velocity instead of a random one (its lifetime is
    // still drawn from the settings): for effects whose direction comes from the scene.
    void EmitWithVelocity(Vector2 velocity);
    // Starts and stops the steady rate; particles alive keep going either way.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Clear() { particles_.clear(); }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Advances by one frame's time (called from Update; tests may step it directly).
    void Simulate(float seconds);
    void Draw(RenderDevice& device, const Camera& camera) override;

protected:
    void Update() override;

private:
    void Spawn();

    Settings settings_;
    SpritePtr sprite_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
