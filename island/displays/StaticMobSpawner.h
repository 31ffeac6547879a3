#pragma once
// People and pack animals standing about a building, made when the building's display starts:
// each spot for a pack animal or a person gets an animal first by chance, and the chances thin
// out with every figure made, so a street is busy but never packed.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class StaticMobSpawner : public engine::Component {
public:
    // Makes the figures once; later calls do nothing.
    void Spawn();
    // Sends every figure made back to the pool; nothing is made any more for this display.
    void Clear();

    int32_t humanSpawnChance = 100;
    int32_t humanChanceDiminish = 10;
    int32_t animalChance = 80;
    int32_t animalChanceDiminish = 20;
    std::vector<engine::Transform*> humanPositions;
    std::vector<engine::Transform*> packAnimalOrHumanPositions;
    std::vector<engine::Handle<engine::GameObject>> spawnedMobs;

protected:
    void Start() override { Spawn(); }

private:
    engine::GameObject* StandingPerson(engine::Transform* at);
    bool done_ = false;
};

}  // namespace velmora
