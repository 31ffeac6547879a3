#pragma once
// A headless piece of island scene for the building icons and the navigation list: a main
// camera, the option panel, the notice panel, a fake island scene and drawn buildings with
// their icons, on an island of the quest world. Texts are the game's English.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandRenderer.h"
#include "buildings/layout/BuildingIconLayout.h"
#include "buildings/layout/BuildingPanelLayout.h"
#include "core/TranslationHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/buildings/BuildingsFixture.h"
#include "tests/world/QuestFixture.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSounds.h"
#include "ui/layout/MenuLayouts.h"
#include "world/goals/MultipleConditions.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora::testing {

// The host comes first, so the bus and scene objects the quest world makes live in its scene.
struct HostFirst {
    static constexpr float kFrame = 0.125f;
    engine::HeadlessHost host{kFrame};
};

// The drawn island: building objects in record order.
class FakeIslandRenderer : public IslandRenderer {
public:
    std::vector<engine::GameObject*> islandList() const override { return buildings; }
    std::vector<engine::GameObject*> buildings;
};

class IslandIconsTest : public HostFirst, public QuestTest {
protected:
    IslandIconsTest() {
        TranslationHandler::getInstance().SetLanguage("en",
                                                      TranslationHandler::ResourceFolder() / "language" / "en.xml");
        engine::Canvas::SetScreenSize({1920, 1080});
        MenuLayouts::BuildMenuManager();
        canvas = MenuLayouts::BuildCanvas();
        toast = MenuLayouts::BuildToastPanel(canvas);
        panel = BuildingPanelLayout::Build(canvas);
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetViewportSize(engine::SizeI{1920, 1080});
        UiSounds::playButtonConfirm = [this] { ++confirmSounds; };
        island = &AddIsland(IslandMapStruct::Ownership::ByPlayer);
        session.islandId = island->islandId;
        session.tutorialStep = GameSession::TUTORIAL_OVER_COMPLETELY;
        host.Step(1);
    }
    ~IslandIconsTest() override { UiSounds::Clear(); }

    // A record of the key's own class on the island, drawn at x with its icon.
    BuildingInteractionIcon* Draw(const char* key, float x = 0.f) {
        std::unique_ptr<IslandTileStruct> made;
        // Records the map generator makes (the build table never does) get their class here.
        const std::string k = key;
        if (k == IslandTileStruct::GUILD_IDENTIFICATOR)
            // A yellow guild: no mailbox of its own.
            made = std::make_unique<TradeGuildTileStruct>(key, 0, island->islandId, GameMap::BIOME_YELLOW);
        else if (k == IslandTileStruct::SHIPWRECK_IDENTIFICATOR)
            made = std::make_unique<ShipWreckChickenTileStruct>(key, 0, island->islandId);
        else
            made = BuildingProcessorFactory::CreateTileStruct(key, 0, island->islandId);
        IslandTileStruct* record = made.get();
        island->AddTile(std::move(made));
        engine::GameObject* building = engine::GameObject::Create(std::string("Building_") + key);
        building->GetTransform()->SetPosition({x, 0.f, 0.f});
        BuildingInteractionIcon* icon = BuildingIconLayout::AddIcon(building, 10);
        host.Step(1);
        icon->Init(record);
        renderer.buildings.push_back(building);
        return icon;
    }

    void Campaign() { map->gamemodeSettings.wincondition = std::make_shared<MultipleConditions>(4); }
    bool PanelOpen() const { return panel->IsShowing(); }
    // Closes the option panel and lets it slide away.
    void ClosePanel() {
        panel->CloseMenuNoCallback();
        host.StepSeconds(1.f);
    }
    std::string NoticeText() const {
        const engine::Label* label = toast->parts.text.Get();
        return toast->IsShown() && label ? label->Text() : std::string();
    }
    static std::string T(const char* key) { return TranslationHandler::Translate(key); }

    engine::Canvas* canvas = nullptr;
    ToastPanel* toast = nullptr;
    BuildingInteractionMenu* panel = nullptr;
    engine::Camera* camera = nullptr;
    IslandMapStruct* island = nullptr;
    FakeIslandScene scene;
    FakeIslandRenderer renderer;
    int confirmSounds = 0;
};

}  // namespace velmora::testing
