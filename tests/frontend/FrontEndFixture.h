#pragma once
// The game's own start-up on a headless host at 1/8 s frames: the real scenes and services, the
// real profile in an empty data folder, English as the system's language, a screen that records
// the frame cap it is given, and a browser that records what it is asked to open. The game
// scenes other areas build stand in as empty scenes that only mark their load until they are
// registered for real; a test then checks which scene the front end asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameServiceWrapper.h"
#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "frontend/GameScenes.h"
#include "frontend/GameStarter.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/LoadingScene.h"
#include "frontend/MainMenuScene.h"
#include "frontend/layout/LoadingSceneLayout.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/UiSounds.h"

namespace frontendtest {

inline void EmptyGameDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

// Saves and drops the profile, puts back every service and hook the start-up was given and empties
// the data folder, so the next test in this process starts as on a fresh install.
inline void ResetStartUpServices() {
    velmora::Profile::FinishSaving();
    velmora::Profile::DestroyInstance();
    velmora::GameServiceWrapper::SetInstance(nullptr);
    velmora::LoadingScene::systemLanguage = nullptr;
    velmora::LoadingSceneLayout::cloudClient = nullptr;
    velmora::GraphicSettingsMenu::screenControl = nullptr;
    velmora::Profile::preliminaryLanguage.clear();
    engine::UrlOpener::SetSpawner(nullptr);
    engine::Time::SetTimeScale(1.0f);
    velmora::UiSounds::Clear();
    EmptyGameDataFolder();
}

class RecordingScreen : public velmora::GraphicSettingsMenu::ScreenControl {
public:
    std::vector<engine::SizeI> Resolutions() override { return {{1920, 1080}}; }
    int DisplayCount() override { return 1; }
    void SetResolution(int, int, bool) override {}
    void SetFullScreen(bool) override {}
    void ConfineCursor(bool) override {}
    void SetTargetFrameRate(int fps) override { frameRates.push_back(fps); }
    void ActivateDisplay(int) override {}
    std::vector<int> frameRates;
};

class FrontEndTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;
    static constexpr const char* kGameScenes[] = {velmora::GameStarter::NAVIGATION_SCENE,
                                                  velmora::GameStarter::ISLAND_SCENE,
                                                  velmora::GameStarter::EVENT_SCENE};

    void SetUp() override {
        EmptyDataFolder();
        velmora::Profile::DestroyInstance();
        velmora::Profile::preliminaryLanguage.clear();
        velmora::TranslationHandler::getInstance().SetLanguage("en");
        velmora::LoadingScene::systemLanguage = [this] { return systemLanguage; };
        screen = std::make_shared<RecordingScreen>();
        velmora::GraphicSettingsMenu::screenControl = screen;
        engine::UrlOpener::SetSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        velmora::UiSounds::Clear();
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::GameScenes::InstallServices();
        velmora::GameScenes::RegisterAll();
        for (const char* name : kGameScenes) {
            if (engine::SceneManager::HasScene(name)) continue;
            standIns.push_back(name);
            engine::SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(std::string("StandIn") + name); });
        }
    }
    void TearDown() override {
        host.reset();
        for (const std::string& name : standIns) engine::SceneManager::UnregisterScene(name);
        // A later test in this process meets only the scenes it registers itself.
        engine::SceneManager::UnregisterScene(velmora::LoadingScene::SCENE_NAME);
        engine::SceneManager::UnregisterScene(velmora::MainMenuScene::SCENE_NAME);
        ResetStartUpServices();
    }

    static void EmptyDataFolder() { EmptyGameDataFolder(); }

    // Frames until the condition holds; false after `seconds` of frames.
    bool Within(float seconds, const std::function<bool()>& condition) {
        return host->StepUntil(condition, static_cast<int>(seconds / kFrame) + 1);
    }
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    velmora::LoadingScene* Loading() const { return host->FindObject<velmora::LoadingScene>(); }
    velmora::MainMenuScene* Menu() const { return velmora::MainMenuScene::instance(); }
    bool MenuTakesInput() const { return Menu() && Menu()->IsAcceptingInput(); }
    velmora::Profile* GameProfile() const { return velmora::Profile::getInstance(); }
    velmora::ModalMenu* Dialog() const { return velmora::ModalMenu::currentMenu(); }
    bool DialogShowing() const { return Dialog() && Dialog()->GetGameObject()->IsActiveInHierarchy(); }

    // Loads the main menu as the start-up would reach it and waits for it to take input.
    void OpenMainMenu() {
        ASSERT_TRUE(host->LoadScene(velmora::MainMenuScene::SCENE_NAME));
        ASSERT_TRUE(Within(3.0f, [this] { return MenuTakesInput(); }));
    }
    // The whole road from the loading scene, a key pressed on the panel.
    void StartUpToMainMenu() {
        ASSERT_TRUE(host->LoadScene(velmora::LoadingScene::SCENE_NAME));
        ASSERT_TRUE(Within(3.0f, [this] { return Loading() && Loading()->IsAnyButtonPanelShowing(); }));
        engine::ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
        ASSERT_TRUE(Within(5.0f, [this] { return MenuTakesInput(); }));
    }
    // Which of the game scenes is loaded now (real or stand-in); empty when none.
    static std::string GameSceneLoaded() {
        const std::string& active = engine::SceneManager::ActiveSceneName();
        for (const char* name : kGameScenes) {
            if (active == name) return active;
        }
        return {};
    }
    bool ReachesGameScene(const std::string& name) {
        return Within(4.0f, [&] { return GameSceneLoaded() == name; });
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::shared_ptr<RecordingScreen> screen;
    std::vector<std::string> opened;
    std::vector<std::string> standIns;
    std::string systemLanguage = "en";
};

}  // namespace frontendtest
