#pragma once
// What the menu tests share: a headless host at a fixed frame time, and a menu that records the
// calls the stack makes on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"

namespace menutest {

class RecordingMenu : public velmora::MenuManager::Menu {
public:
    explicit RecordingMenu(std::string id) : id_(std::move(id)) {}
    ~RecordingMenu() override = default;

    std::string GetId() override { return id_; }
    void MenuEnable(bool reopening) override { calls.push_back(std::string(reopening ? "enable+" : "enable-")); }
    void MenuDisable(bool minimizing) override { calls.push_back(std::string(minimizing ? "disable+" : "disable-")); }
    void SetInteractable(bool on) override {
        interactable = on;
        calls.push_back(std::string(on ? "on" : "off"));
    }

    std::vector<std::string> calls;
    bool interactable = true;

private:
    std::string id_;
};

// A host at 1/8 s frames: binary-exact steps, so repeat and slide timings land on whole frames.
class MenuTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::UiSounds::Clear();
        managerObject = engine::GameObject::Create("Menus");
        manager = managerObject->AddComponent<velmora::MenuManager>();
    }
    void TearDown() override {
        velmora::UiSounds::Clear();
        host.reset();
    }

    std::unique_ptr<engine::HeadlessHost> host;
    engine::GameObject* managerObject = nullptr;
    velmora::MenuManager* manager = nullptr;
};

}  // namespace menutest
