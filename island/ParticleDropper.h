#pragma once
// Kicks up a few particles behind a figure as it passes a point of its walk (sand, dust, spray):
// hooked on that point's reach callback, so it costs nothing between walkers.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace velmora {

class Waypoint;

class ParticleDropper : public engine::Component {
public:
    // Particles per passing figure: a whole number in [MIN_PARTICLES, MAX_PARTICLES_EXCLUSIVE).
    static constexpr int MIN_PARTICLES = 2;
    static constexpr int MAX_PARTICLES_EXCLUSIVE = 5;
    // Each particle flies back at up to this many units a second (exclusive) and rises at RISE.
    static constexpr int MAX_BACK_SPEED_EXCLUSIVE = 15;
    static constexpr float RISE = 2.0f;

    engine::Handle<Waypoint> activeWaypoint;
    engine::ParticleEmitter* particleSystem = nullptr;

    // Only a walking figure drops particles; anything else passing the point drops none.
    void EmitParticles(engine::GameObject* humanObject);

protected:
    void Start() override;
};

}  // namespace velmora
