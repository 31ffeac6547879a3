#pragma once
// A scene carrying the menu stack and every panel of the interface layer, as game scenes do,
// on a headless host at 1/8 s frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"
#include "ui/layout/MenuLayouts.h"

namespace menutest {

class PanelTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::UiSounds::Clear();
        engine::SceneManager::RegisterScene("menus_under_test", [] { velmora::MenuLayouts::BuildSceneInterface(); });
        ASSERT_TRUE(host->LoadScene("menus_under_test"));
        host->Step(1);
        manager = velmora::MenuManager::currentManager();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        velmora::UiSounds::Clear();
        host.reset();
    }

    template <class T>
    T* Panel() {
        T* panel = host->FindObject<T>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Frames until at least this much real time has passed.
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::unique_ptr<engine::HeadlessHost> host;
    velmora::MenuManager* manager = nullptr;
};

}  // namespace menutest
