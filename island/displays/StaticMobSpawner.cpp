/*
 * Fills the marked spots round a building with people and pack animals from the scene's crew
 * renderer, once per display. Spawn goes through the mixed spots first and then the spots for
 * people, and both loops draw on the same falling human chance. The handles it collects are what
 * Clear later returns to the pool.
 */
#include "island/displays/StaticMobSpawner.h"

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/CrewRenderer.h"
#include "island/LocalMapScene.h"
#include "island/WaypointFollower.h"

namespace velmora {

namespace {

CrewRenderer* Crew() {
    LocalMapScene* scene = LocalMapScene::instance;
    return scene ? scene->crewRenderer : nullptr;
}

}  // namespace

engine::GameObject* StaticMobSpawner::StandingPerson(engine::Transform* at) {
    CrewRenderer* crew = Crew();
    if (!crew || !at) return nullptr;
    // A customer figure without a path stands where it is made.
    return crew->CreateCustomer(std::nullopt, at->Position(), nullptr);
}

void StaticMobSpawner::Spawn() {
    if (done_) return;
    // Set before anything is made, so a second call cannot double the figures, even when the first
    // found no crew renderer.
    done_ = true;
    CrewRenderer* crew = Crew();
    if (!crew) return;
    for (engine::Transform* at : packAnimalOrHumanPositions) {
        if (!at) continue;
        // One roll decides both: with chances of 80 and 100, a roll under 80 is an animal and the
        // rest are people. After one animal the limit is 60, so people become likelier at the next
        // spot.
        const int32_t roll = engine::Random::Range(0, 100);
        if (roll < animalChance) {
            engine::GameObject* animal = crew->CreatePackAnimal(at->Position());
            if (!animal) continue;
            // Half of them look the other way.
            if (engine::Random::Range(0, 2) == 1)
                if (auto* picture = animal->GetComponentInChildren<engine::SpriteRenderer>(true))
                    picture->SetFlipX(!picture->FlipX());
            spawnedMobs.emplace_back(animal);
            animalChance -= animalChanceDiminish;
        } else if (roll < humanSpawnChance) {
            if (engine::GameObject* person = StandingPerson(at)) spawnedMobs.emplace_back(person);
            humanSpawnChance -= humanChanceDiminish;
        }
    }
    for (engine::Transform* at : humanPositions) {
        if (!at) continue;
        // Starts from what the mixed spots left: one person there lowers 100 to 90 for the first
        // spot here.
        if (engine::Random::Range(0, 100) >= humanSpawnChance) continue;
        if (engine::GameObject* person = StandingPerson(at)) {
            spawnedMobs.emplace_back(person);
            humanSpawnChance -= humanChanceDiminish;
        }
    }
}

void StaticMobSpawner::Clear() {
    // Also stops a Spawn that has not run yet, so clearing before the start keeps the building
    // empty.
    done_ = true;
    for (auto& mob : spawnedMobs)
        if (engine::GameObject* figure = mob.Get()) VelmoraPoolManager::Return(figure);
    spawnedMobs.clear();
}

}  // namespace velmora
