#pragma once
// The island scene as the game builds it, on a headless host at 1/16 s frames with a seeded
// random source: a session the test lays out (islands, records, ship, gold, tutorial step), the
// profile's settings, saves recorded instead of written, a stand-in sea scene that marks that the
// way back got there, and the bus messages of the scene from its first moment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingProcessorFactory.h"
#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "core/Settings.h"
#include "core/ShipData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frontend/GameScenes.h"
#include "island/Docking.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/layout/IslandSceneLayout.h"
#include "tests/core/BusRecorder.h"
#include "core/TranslationHandler.h"
#include "ui/IntroDialogMenu.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiSounds.h"
#include "ui/effects/EffectSounds.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/IslandTileStructFactory.h"

namespace islandscenetest {

using velmora::GameSession;
using velmora::IslandMapStruct;
using velmora::IslandTileStruct;
using velmora::ShipData;
using Type = IslandMapStruct::IslandType;
using Owner = IslandMapStruct::Ownership;

class RecordingSaves : public velmora::ISaveService {
public:
    bool HasActiveSession() const override { return true; }
    void Save(bool force) override { saves.push_back(force); }
    std::vector<bool> saves;
};

class IslandSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kSceneUnderTest = "island_scene_under_test";
    static constexpr const char* kSeaMarker = "SeaStandIn";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Random::Seed(7);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::UiSounds::Clear();
        velmora::EffectSounds::play = [this](const std::string& name, float) { sounds.push_back(name); };
        velmora::IslandSceneLayout::EnsureCatalogue();
        velmora::GameScenes::InstallServices();
        // The profile is made first, so the recorder below takes its place for saves.
        profile = velmora::Profile::getInstance();
        ASSERT_NE(profile, nullptr);
        savedSettings = profile->settings;
        savedTip = profile->islandPurchaseTipShown;
        profile->islandPurchaseTipShown = true;
        previousSaves = velmora::ISaveService::Active();
        velmora::ISaveService::SetActive(&saves);

        velmora::GameScenes::RegisterAll();
        engine::SceneManager::RegisterScene(kSceneUnderTest, [this] {
            velmora::IslandSceneLayout::Build();
            // Listening from the scene's first moment: docking may happen while it is made.
            bus = std::make_unique<velmora::testing::BusRecorder>(
                std::initializer_list<const char*>{"ship_info", "", "fuel", "resources"});
        });
        // The sea scene is not part of these tests: a stand-in marks that the way back got there.
        engine::SceneManager::RegisterScene(velmora::ResourceGatheringSceneControls::NAVIGATION_SCENE,
                                            [] { engine::GameObject::Create(kSeaMarker); });

        session = std::make_unique<GameSession>();
        session->currentMap = std::make_unique<velmora::GameMap>(4, 4, velmora::GameMap::MapSettings{});
        session->ships.push_back(std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f,
                                                            1.0f, 3, 1200, 30.0f));
        session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
        velmora::ActiveSession::Set(session.get());
        GameSession* s = session.get();
        velmora::UiSession::source = [s] { return s; };
    }

    void TearDown() override {
        host.reset();
        bus.reset();
        // The real sea scene comes back for whoever runs next in this process.
        velmora::GameScenes::RegisterAll();
        engine::SceneManager::UnregisterScene(kSceneUnderTest);
        velmora::ISaveService::SetActive(previousSaves);
        velmora::ActiveSession::Set(nullptr);
        velmora::UiSession::source = nullptr;
        velmora::EffectSounds::play = nullptr;
        velmora::UiSounds::Clear();
        engine::Time::SetTimeScale(1.0f);
        if (profile) {
            profile->settings = savedSettings;
            profile->islandPurchaseTipShown = savedTip;
        }
    }

    // ---- the session ----

    velmora::GameMap& Map() { return *static_cast<velmora::GameMap*>(session->currentMap.get()); }
    ShipData& Ship() { return *session->getPlayerShip(); }

    // An island with these buildings, where the player is.
    IslandMapStruct& AddIsland(Type type, Owner owner, std::initializer_list<const char*> keys,
                               engine::Vector2 mapPos = {100.f, 100.f}) {
        auto island = std::make_unique<IslandMapStruct>(mapPos, static_cast<int32_t>(Map().islands.size()), type, owner);
        IslandMapStruct& made = *island;
        Map().AddIsland(std::move(island));
        for (const char* key : keys) made.AddTile(Record(key, made.islandId));
        session->islandId = made.islandId;
        if (!Map().capitalIsland) Map().capitalIsland = &made;
        return made;
    }
    // A record of the key's own class, as a saved game reads it back.
    static std::unique_ptr<IslandTileStruct> Record(const std::string& key, int32_t islandId) {
        auto record = velmora::IslandTileStructFactory::CreateForLoad(key, velmora::Profile::CURRENT_SAVE_FILE_VERSION);
        record->buildingType = key;
        record->islandId = islandId;
        return record;
    }
    int32_t Gold() const { return session->resources.GetValue(velmora::ResourceHolder::GOLD); }
    void SetGold(int32_t gold) { session->resources.ChangeMoneyBy(gold - Gold()); }

    // ---- the scene ----

    void Load(bool dockingAnimations = false) {
        profile->settings.dockingAnimations = dockingAnimations;
        ASSERT_TRUE(host->LoadScene(kSceneUnderTest));
        host->Step(1);
        scene = velmora::LocalMapScene::instance;
        controls = velmora::ResourceGatheringSceneControls::instance;
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(controls, nullptr);
    }
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Past the interface's fade-in, which blocks the pointer for its first second.
    void Settle() { Seconds(1.25f); }

    engine::Camera* Camera() const { return engine::Camera::Main(); }
    float CameraX() const { return Camera()->GetTransform()->Position().x; }
    velmora::IslandChainRenderer* Renderer() const { return scene->islandRenderer; }
    std::string Notice() const {
        velmora::ToastPanel* toast = velmora::ToastPanel::activeToastPanel();
        return toast && toast->IsShown() && toast->parts.text ? toast->parts.text->Text() : "";
    }
    velmora::IntroDialogMenu* Dialog() const { return controls->tutorialIntroMenu; }
    // The dialogue's whole text, once typed out.
    std::string DialogText() {
        EXPECT_TRUE(host->StepUntil([this] {
            Dialog()->SpeedUp();
            return Dialog()->TextComplete();
        }, 400));
        return Dialog()->message ? Dialog()->message->Text() : "";
    }
    // Closes the dialogue as the player would: waiting for the text, then the button.
    void CloseDialog() {
        ASSERT_TRUE(host->StepUntil([this] {
            Dialog()->Close();
            return Dialog()->IsClosing();
        }, 400));
        Seconds(0.5f);
    }
    bool AtSea() const { return engine::GameObject::Find(kSeaMarker) != nullptr; }
    int SoundCount(const std::string& name) const {
        int n = 0;
        for (const auto& sound : sounds) n += sound == name ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<velmora::testing::BusRecorder> bus;
    velmora::Profile* profile = nullptr;
    velmora::Settings savedSettings;
    bool savedTip = false;
    RecordingSaves saves;
    velmora::ISaveService* previousSaves = nullptr;
    std::vector<std::string> sounds;
    velmora::LocalMapScene* scene = nullptr;
    velmora::ResourceGatheringSceneControls* controls = nullptr;
};

}  // namespace islandscenetest
