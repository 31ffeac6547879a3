/*
 * Gives tests of the work sites a loaded scene and a session to act on. SetUp prepares the host,
 * resources and session, then loads a scene whose builder is Build; Build fills the object
 * pointers that tests use. TearDown takes the scene down before it clears the session.
 */
#pragma once
// A strip of island as the island scene draws it: the docked ship with its exit path, a bazaar
// stall and a grove, each with its work site from the game's own layout, the crew renderer with
// the game's figures, the interface layer and the effect director with the world effects. A
// session whose ship has a crew of three and a hold of goods. Frames are 1/16 s.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "core/ShipData.h"
#include "core/UnlockableSkill.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "island/CrewRenderer.h"
#include "island/MultipathConnector.h"
#include "island/PixelUnits.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/FigureLayout.h"
#include "island/layout/WorkSitesLayout.h"
#include "island/work/Market.h"
#include "island/work/ResourceGatheringPoint.h"
#include "ui/MusicHandler.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"

namespace worktest {

class WorkSitesTest : public ::testing::Test {
protected:
    // 1/16 has an exact binary value, so sums of frame times do not drift: 16 frames make exactly
    // one second.
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kScene = "work_sites_under_test";
    static constexpr float kGround = -62.0f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::Seed(3);
        // A loader that is already active is used as it is, and catalogue stays null; otherwise
        // the fixture owns the one it makes.
        if (!velmora::ResourceLoader::activeLoader)
            catalogue = std::make_unique<velmora::ResourceLoader>(
                velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath()));
        session.ships.push_back(std::make_unique<velmora::ShipData>(velmora::ShipData::SHIP_TYPE::MEDIUM, 8, 3, 6, 12,
                                                                    40, 12.5f, 40.f, 0.8f, 4, 4000, 30.0f));
        // Hold goes through the player's ship, so the ship must be in the session first.
        Hold().Add("res_stone", 5, 20);
        // Set before the scene loads, so the session is in place while Build runs.
        velmora::ActiveSession::Set(&session);
        // The builder captures this, so it must be unregistered before the fixture goes away.
        engine::SceneManager::RegisterScene(kScene, [this] { Build(); });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    void TearDown() override {
        // The host goes first, while the session is still set and its data alive. Left to the
        // destructor it would go last, after the session, because members are destroyed in reverse
        // order of declaration.
        host.reset();
        engine::SceneManager::UnregisterScene(kScene);
        velmora::ActiveSession::Set(nullptr);
    }

    // Hangs the display under root, which must exist by then. Its height is -62 + 22 = -40, the
    // same as the upper end of the ship's exit path.
    engine::GameObject* Display(const std::string& name, float x) {
        engine::GameObject* display = engine::GameObject::Create(name, root);
        display->GetTransform()->SetPosition({x, kGround + 22.0f, 0.0f});
        return display;
    }
    void Build() {
        root = engine::GameObject::Create("Island");
        root->AddComponent<velmora::PixelUnits>()->Apply();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(200.0f);
        velmora::MusicHandler::CreatePlayer()->GetComponent<velmora::MusicHandler>()->Connect(settings);
        velmora::AudioLayout::BuildMusicHolder(root, velmora::AudioLayout::MusicScene::Island, 0);
        engine::Canvas* canvas = velmora::MenuLayouts::BuildSceneInterface();
        velmora::WorkSitesLayout::FillWorldEffects(*velmora::EffectLayout::Build(canvas->GetGameObject()));

        connector = root->AddComponent<velmora::MultipathConnector>();
        ship = engine::GameObject::Create("DockedShip", root);
        auto* exit = ship->AddComponent<velmora::WaypointPath>();
        // The path runs from the ship down to the ground, from height -40 to -62; the order of
        // these calls is the order of its points.
        exit->AddWaypoint({-230.0f, -40.0f, 0.0f});
        exit->AddWaypoint({-200.0f, kGround, 0.0f});
        auto* shipPaths = ship->AddComponent<velmora::WaypointPathHolder>();
        shipPaths->path = exit;
        connector->connectedPaths.emplace_back(shipPaths);

        stallDisplay = Display("Bazaar", -100.0f);
        stall = velmora::WorkSitesLayout::AddMarketStall(stallDisplay);
        // Display adds no path holder itself, so the holder can be fetched only after the layout
        // has furnished the stall; the same goes for the grove below.
        connector->connectedPaths.emplace_back(stallDisplay->GetComponent<velmora::WaypointPathHolder>());
        groveDisplay = Display("Grove", 20.0f);
        grove = velmora::WorkSitesLayout::AddGatheringPoint(groveDisplay, velmora::WorkSitesLayout::Site::Wood);
        connector->connectedPaths.emplace_back(groveDisplay->GetComponent<velmora::WaypointPathHolder>());

        // Comes after the ship, stall and grove have been connected, so the paths are complete
        // when the renderer is made.
        crew = engine::GameObject::Create("CrewRenderer", root)->AddComponent<velmora::CrewRenderer>();
        velmora::FigureLayout::Fill(*crew);
    }

    velmora::ShipData& Ship() { return *session.getPlayerShip(); }
    velmora::ResourceContainer& Hold() { return Ship().mainShipContainer; }
    int32_t Gold() const { return session.resources.GetValue(velmora::ResourceHolder::GOLD); }
    // Writes the level directly, without buying or learning the skill; the id must be one the
    // captain's skills contain.
    void SetSkill(int32_t id, int32_t level) { session.captain.gameSkills.GetSkillById(id)->level = level; }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    velmora::GameSession session;
    velmora::Settings settings;
    // These pointers are filled by Build and own nothing: the objects belong to the scene, so they
    // must not be used once TearDown has reset the host.
    engine::GameObject* root = nullptr;
    engine::GameObject* ship = nullptr;
    engine::GameObject* stallDisplay = nullptr;
    engine::GameObject* groveDisplay = nullptr;
    velmora::MultipathConnector* connector = nullptr;
    velmora::CrewRenderer* crew = nullptr;
    velmora::Market* stall = nullptr;
    velmora::ResourceGatheringPoint* grove = nullptr;
};

}  // namespace worktest
