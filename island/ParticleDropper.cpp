#include "island/ParticleDropper.h"

#include "engine/platform/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/Human.h"
#include "island/Waypoint.h"

namespace velmora {

void ParticleDropper::Start() {
    if (Waypoint* point = activeWaypoint.Get()) {
        point->reachWaypointCallback = [this](engine::GameObject* walker) { EmitParticles(walker); };
    }
}

void ParticleDropper::EmitParticles(engine::GameObject* humanObject) {
    if (!humanObject || !particleSystem || !humanObject->GetComponent<Human>()) return;
    // A figure faces the way it walks by the sign of its horizontal scale, so the particles fly
    // out behind it.
    const float facing = humanObject->GetTransform()->LocalScale().x;
    const int count = engine::Random::Range(MIN_PARTICLES, MAX_PARTICLES_EXCLUSIVE);
    for (int i = 0; i < count; ++i) {
        const auto back = static_cast<float>(engine::Random::Range(0, MAX_BACK_SPEED_EXCLUSIVE));
        particleSystem->EmitWithVelocity({-facing * back, RISE});
    }
}

}  // namespace velmora
