/*
 * Simulates particles in world space and draws the survivors as a single quad batch. Update picks
 * the clock and passes the step to Simulate, which moves particles, drops expired ones and then
 * emits what the rate owes. Bursts and the steady rate both go through Spawn, which picks a random
 * velocity and leaves the rest to EmitWithVelocity.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
    // Checked before the direction is drawn, so a full emitter takes nothing from the random sequence.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    // The spread is centred on the direction: direction 90 with spread 60 gives angles from 60 to
    // 120 degrees.
    const float half = settings_.spread * 0.5f;
    const float angle = (settings_.direction + Random::Range(-half, half)) * 3.14159265358979f / 180.0f;
    const float speed = Random::Range(settings_.speedMin, settings_.speedMax);
    EmitWithVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
}

void ParticleEmitter::EmitWithVelocity(Vector2 velocity) {
    // Repeated here because this method can also be called directly, without Spawn.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    Particle p;
    p.position = GetTransform() ? GetTransform()->Position().XY() : Vector2{};
    p.velocity = velocity;
    // The floor keeps the lifetime above zero, since Draw divides by it.
    p.lifetime = std::max(0.001f, Random::Range(settings_.lifetimeMin, settings_.lifetimeMax));
    particles_.push_back(p);
}

void ParticleEmitter::Update() { Simulate(settings_.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes first, so this step's movement already includes its gravity.
        p.velocity += settings_.gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Expired particles go before emission, which frees their places under maxParticles; new ones
    // start at age 0 and first move next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && settings_.rate > 0.0f) {
        // The fraction is carried over: at rate 10 and 0.25 s steps, 2.5 are due, so 2 are emitted
        // and 0.5 kept, then 3 next time. Particles refused by a full emitter are not owed later.
        rateCarry_ += settings_.rate * seconds;
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleEmitter::Draw(RenderDevice& device, const Camera& camera) {
    if (particles_.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    const RectF uv = sprite_ ? sprite_->UvRect() : RectF{0, 0, 1, 1};
    vertices_.clear();
    vertices_.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color c = Color::Lerp(settings_.startColor, settings_.endColor, t);
        if (c.a <= 0.0f) continue;
        // Size is in world units; half the pixel size reaches from the centre to each edge.
        const float half = (settings_.startSize + (settings_.endSize - settings_.startSize) * t) * ppu * 0.5f;
        const Vector2 s = camera.WorldToScreenPoint(p.position);
        // Corners go top-left, top-right, bottom-right, bottom-left, as the batch format requires.
        vertices_.push_back({{s.x - half, s.y - half}, {uv.x, uv.y}, c});
        vertices_.push_back({{s.x + half, s.y - half}, {uv.Right(), uv.y}, c});
        vertices_.push_back({{s.x + half, s.y + half}, {uv.Right(), uv.Bottom()}, c});
        vertices_.push_back({{s.x - half, s.y + half}, {uv.x, uv.Bottom()}, c});
    }
    device.DrawQuads(sprite_ ? sprite_->GetTexture().get() : nullptr, vertices_, settings_.blend);
}

}  // namespace engine
