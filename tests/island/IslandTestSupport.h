#pragma once
// What the walking and figure tests share: a headless host at 1/16 s frames (binary-exact, so
// distances and speeds land on whole numbers), a seeded random source, a recorder of the effect
// sounds asked for, and builders of paths and pooled walkers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "island/Human.h"
#include "island/Waypoint.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPath.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/effects/EffectSounds.h"

namespace islandtest {

// A path object with points at these world positions.
inline velmora::WaypointPath* MakePath(const std::string& name, const std::vector<engine::Vector3>& points) {
    auto* path = engine::GameObject::Create(name)->AddComponent<velmora::WaypointPath>();
    for (const engine::Vector3& point : points) path->AddWaypoint(point);
    return path;
}
// Where the points of a walk stand; a point that is gone reads (-999, -999, -999).
inline std::vector<engine::Vector3> Positions(const velmora::WaypointList& list) {
    std::vector<engine::Vector3> out;
    for (const auto& point : list) out.push_back(point ? point->Position() : engine::Vector3(-999, -999, -999));
    return out;
}

class IslandTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Random::Seed(11);
        velmora::EffectSounds::play = [this](const std::string& name, float volume) {
            sounds.emplace_back(name, volume);
        };
    }
    void TearDown() override {
        velmora::EffectSounds::play = nullptr;
        host.reset();
    }

    // A pooled walking figure: picture, two-frame walk, Human and a walker.
    static engine::Prefab WalkerTemplate() {
        static const engine::Prefab prefab = engine::Prefab::Register("IslandTestWalker", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Walker", parent);
            go->AddComponent<engine::SpriteRenderer>();
            auto* animation = go->AddComponent<velmora::BasicAnimation>();
            animation->returnOnFinish = false;
            go->AddComponent<velmora::Human>();
            go->AddComponent<velmora::WaypointFollower>();
            return go;
        });
        return prefab;
    }
    static velmora::WaypointFollower* PooledWalker(engine::Vector3 at = {}) {
        engine::GameObject* go = velmora::VelmoraPoolManager::Create(WalkerTemplate(), at, 0.0f);
        return go ? go->GetComponent<velmora::WaypointFollower>() : nullptr;
    }
    static float X(const engine::Component* c) { return c->GetTransform()->Position().x; }

    int SoundCount(const std::string& name) const {
        int n = 0;
        for (const auto& [sound, volume] : sounds) n += sound == name ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::vector<std::pair<std::string, float>> sounds;
};

}  // namespace islandtest
