#pragma once
// What the HUD and effect tests share: a headless host at 1/16 s frames (binary-exact, so timed
// steps land on whole frames), a canvas with the scene's effect director, and a recorder of the
// sounds effects ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/layout/EffectLayout.h"

namespace hudtest {

class HudTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kScene = "hud_test_scene";
    static constexpr const char* kOtherScene = "hud_test_other";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Random::Seed(7);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::EffectSounds::play = [this](const std::string& name, float) { sounds.push_back(name); };
        engine::SceneManager::RegisterScene(kScene, [this] {
            canvas = engine::Canvas::CreateRoot("Canvas");
            director = velmora::EffectLayout::Build(canvas->GetGameObject());
            BuildScene();
        });
        engine::SceneManager::RegisterScene(kOtherScene, [] {});
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    void TearDown() override {
        velmora::EffectSounds::play = nullptr;
        host.reset();
    }
    // More scene objects, built with the canvas.
    virtual void BuildScene() {}

    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s == sound ? 1 : 0;
        return n;
    }
    static size_t Idle(const engine::Prefab& prefab) {
        return velmora::VelmoraPoolManager::activePool()->IdleCount(prefab);
    }

    std::unique_ptr<engine::HeadlessHost> host;
    engine::Canvas* canvas = nullptr;
    velmora::EffectDirector* director = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace hudtest
