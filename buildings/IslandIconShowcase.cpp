/*
 * Builds a self-contained demo scene: a made-up session with one city island, its five buildings
 * with their icons, the navigation list and a priced hint. Session creates the game data once, and
 * Build makes it active, draws a hut for each building record and wires the menus. Opening the
 * list and the hint is left to ShowcaseStarter, whose Start runs after Build has filled in its
 * fields. Register only ties Build to the scene name.
 */
#include "buildings/IslandIconShowcase.h"

#include <memory>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/CostHintText.h"
#include "buildings/IslandRenderer.h"
#include "buildings/NavigationMenu.h"
#include "buildings/layout/BuildingIconLayout.h"
#include "buildings/layout/NavigationMenuLayout.h"
#include "core/GameSession.h"
#include "core/Mail.h"
#include "core/ShipData.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "core/ResourceCostHint.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/quests/MultiLayerQuest.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "buildings_icons";

// The showcase's island: its drawn buildings in record order.
class ShowcaseIsland : public engine::Component, public IslandRenderer {
public:
    std::vector<engine::GameObject*> islandList() const override { return buildings; }
    std::vector<engine::GameObject*> buildings;
};

// Opens the list once everything is wired.
class ShowcaseStarter : public engine::Component {
public:
    // These are all null when the component is added; Build sets them straight afterwards, and
    // Start reads them.
    NavigationMenu* navigation = nullptr;
    ShowcaseIsland* island = nullptr;
    engine::GameObject* navButton = nullptr;
    EffectDirector* effects = nullptr;
    engine::RectTransform* hintAnchor = nullptr;

protected:
    void Start() override {
        if (navigation) navigation->Show(island, navButton);
        // A priced hint as the build menu shows it: the player has the gold but lacks bricks.
        if (!effects || !hintAnchor) return;
        using Cost = ResourceCostHint::ResourceCostRecord;
        // Matched to the stock that Session hands out: 450 gold covers the 300 and 20 wood covers
        // the 12, while no bricks are added to meet the 4.
        const std::vector<Cost> costs = {Cost(300, Cost::resType::resource, "gold"),
                                         Cost(12, Cost::resType::item, "res_wood"),
                                         Cost(4, Cost::resType::item, "res_brick")};
        const engine::Vector3 at = hintAnchor->Position();
        // Shown with blank header and text, since Fill writes both into the returned hint along
        // with the costs.
        engine::GameObject* hint = effects->ShowHint(effects->resourceCostHint, hintAnchor, {at.x, at.y}, "", "", true,
                                                     {0.f, 1.f}, nullptr, {0, 0}, false, 1.f, false);
        CostHintText::Fill(hint, TranslationHandler::Translate("velmora_storage"),
                           UiText::Format(TranslationHandler::Translate("build_building_desc"),
                                          {TranslationHandler::Translate("velmora_storage_desc")}),
                           costs);
    }
};

// A session at an island of five buildings: new mail waits at the post office and a passenger
// is to be dropped at the inn.
GameSession& Session() {
    // Created on the first call and kept until the program ends, because ActiveSession and the
    // icons are handed pointers into it. Building the scene again reuses it, so buildings, mail
    // and quest are not added twice.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f, 1.0f, 3, 1200, 30.0f));
        s->tutorialStep = GameSession::TUTORIAL_OVER_COMPLETELY;
        s->resources.ChangeMoneyBy(450);
        s->ships.back()->mainShipContainer.Add("res_wood", 20, 20);
        // The static cast is sound because the map was created as a GameMap just above.
        auto* map = static_cast<GameMap*>(s->currentMap.get());
        map->AddIsland(std::make_unique<IslandMapStruct>(engine::Vector2{100.f, 100.f}, 0,
                                                         IslandMapStruct::IslandType::City,
                                                         IslandMapStruct::Ownership::ByPlayer));
        // The island was moved into the map, so it is reached through the map's list from here on.
        IslandMapStruct& island = *map->islands.back();
        // This order becomes the record order, and so decides each building's place and roof
        // colour in Build.
        for (const char* key : {"velmora_tradepost", "velmora_postoffice", "velmora_market", "velmora_inn",
                                "velmora_bank"})
            island.AddTile(BuildingProcessorFactory::CreateTileStruct(key, 0, island.islandId));
        // Build looks the island up by this id, so it must match the one just added.
        s->islandId = island.islandId;
        s->ReceiveMail(Mail(1), false, false);
        using MLQ = QuestGenerator::MultiLayerQuest;
        // The single step visits this same island, which is what makes the passenger due here.
        MLQ::StepList steps;
        steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", island.islandId, 3,
                                                                 MLQ::STEP_TYPE::VISIT, "", ""));
        s->AddQuest(std::make_unique<MLQ>("plain_name", 0, 0, island.islandId, 3, 300, 40, 2, MLQ::STEP_TYPE::VISIT,
                                          std::move(steps), ""));
        return s;
    }();
    return *session;
}

// The sprite's name also names the object, and the position is relative to the parent. The
// renderer is returned so that the caller can tint it.
engine::SpriteRenderer* Place(const char* sprite, engine::GameObject::ParentRef parent, engine::Vector3 at, int order) {
    engine::GameObject* object = engine::GameObject::Create(sprite, parent);
    object->GetTransform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

void Build() {
    GameSession& session = Session();
    // Must be set before the starter runs: without an active session CostHintText::Fill would drop
    // to the plain text hint.
    ActiveSession::Set(&session);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    cameraObject->GetTransform()->SetPosition({2.6f, 0.f, 0.f});

    Place("buildings/island_ground", nullptr, {3.2f, -1.2f, 0.f}, 0);
    auto* island = engine::GameObject::Create("Island")->AddComponent<ShowcaseIsland>();
    const engine::Color roofs[] = {engine::Color::FromBytes(0xc9, 0x47, 0x2b), engine::Color::FromBytes(0x7c, 0xc6, 0xe6),
                                   engine::Color::FromBytes(0xe3, 0xc1, 0x4b), engine::Color::FromBytes(0x3f, 0x9a, 0x4a),
                                   engine::Color::FromBytes(0xd0, 0x64, 0x4a)};
    IslandMapStruct* record = static_cast<GameMap*>(session.currentMap.get())->GetIslandWithId(session.islandId);
    for (size_t i = 0; i < record->tiles.size(); ++i) {
        engine::GameObject* building = engine::GameObject::Create("Building", island->GetGameObject());
        // Spaces the buildings 2.4 apart from -1.6, so five stand at -1.6, 0.8, 3.2, 5.6 and 8.0,
        // centred on the ground sprite at 3.2.
        building->GetTransform()->SetPosition({-1.6f + 2.4f * static_cast<float>(i), -1.1f, 0.f});
        Place("buildings/showcase_hut", building, {0.f, 0.f, 0.f}, 5);
        // Order 6 draws the roof over the hut at 5, and both lie over the ground at 0. The
        // remainder keeps the index inside the five colours if more buildings are added.
        Place("buildings/showcase_roof", building, {0.f, 0.f, 0.f}, 6)->SetColor(roofs[i % 5]);
        BuildingInteractionIcon* icon = BuildingIconLayout::AddIcon(building, 10);
        icon->Init(record->tiles[i].get());
        // Shown at once rather than faded in, so a short run already has them.
        icon->sr->SetColor(engine::Color::White());
        // Added in loop order, which keeps the IslandRenderer rule that entry i draws record i.
        island->buildings.push_back(building);
    }

    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    starter->navigation = NavigationMenuLayout::Build(canvas);
    starter->island = island;
    starter->effects = EffectLayout::Build(canvas->GetGameObject());
    starter->hintAnchor = engine::RectTransform::Create("HintAnchor", canvas->GetGameObject());
    // Both anchors sit on the canvas corner (1, 1), so the hint keeps its offset from that corner
    // at any canvas size.
    starter->hintAnchor->SetAnchors({1, 1}, {1, 1});
    starter->hintAnchor->SetAnchoredPosition({-420, -40});
    // NavigationMenu::Show is passed a button object; this scene has no real one, so a bare,
    // inactive object takes its place.
    starter->navButton = engine::GameObject::Create("NavButton");
    starter->navButton->SetActive(false);
}

}  // namespace

void IslandIconShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
