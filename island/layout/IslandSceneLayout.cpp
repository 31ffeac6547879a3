/*
 * Builds the whole island scene in code and wires its parts together. Build first sets what the
 * pictures depend on, namely the sorting layers, the resource catalogue and the sprite units, then
 * creates the camera, the island, the interface and its windows. The pointers these steps return
 * are gathered into ResourceGatheringSceneControls, which serves the buttons, and LocalMapScene,
 * which runs the scene. All of it happens inside one BuildScope, so every field must be set before
 * Build ends. Register only ties the builder to the scene's name.
 */
#include "island/layout/IslandSceneLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildTileMenu.h"
#include "buildings/layout/BuildMenuLayout.h"
#include "buildings/layout/BuildingPanelLayout.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/layout/NavigationMenuLayout.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/AndroidControls.h"
#include "island/CrewRenderer.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/MapRenderer.h"
#include "island/MansionTileSelector.h"
#include "island/MultipathConnector.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/layout/DockingShipLayout.h"
#include "island/layout/FigureLayout.h"
#include "island/layout/IslandBackdropLayout.h"
#include "island/layout/IslandBuildingLayout.h"
#include "island/layout/MansionPlannerLayout.h"
#include "island/layout/BuildingDisplayLayout.h"
#include "island/layout/MusicGamesLayout.h"
#include "island/layout/WorkSitesLayout.h"
#include "island/layout/StoryLayout.h"
#include "seamap/MapWindow.h"
#include "seamap/layout/CaravanMenuLayout.h"
#include "seamap/layout/MapWindowLayout.h"
#include "trade/ContainerControls.h"
#include "trade/PriceComparer.h"
#include "trade/ShipInfoMenu.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "trade/layout/PriceComparerLayout.h"
#include "trade/layout/ShipPanelLayout.h"
#include "trade/layout/ShipShopLayout.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipPurchaseMenu.h"
#include "ui/layout/SoundSheetLayout.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/GameTip.h"
#include "ui/IntroDialogMenu.h"
#include "ui/MusicHandler.h"
#include "ui/PauseMenu.h"
#include "ui/UINavHelper.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/FeedingApple.h"
#include "engine/render/SpriteRenderer.h"
#include "island/MansionDisplay.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/hud/CurrentBuildingInfoDisplay.h"
#include "ui/hud/FuelInfoDisplay.h"
#include "ui/hud/ResourceInfoDisplay.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/LetterDisplay.h"
#include "ui/journal/QuestList.h"
#include "ui/journal/QuestOfferWindow.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/JournalLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/PopupLayout.h"
#include "ui/layout/QuestOfferLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

namespace {

// Island distances are art pixels: the scene draws one world unit per pixel, and rasterises its
// pictures at the camera's zoom so they stay sharp. What was set before comes back at the end.
class IslandUnits : public engine::Component {
public:
    // These defaults matter only until UsePixelUnits writes the real earlier values over them.
    float previousUnits = 100.0f;
    float previousScale = 1.0f;

protected:
    // The registry's settings are shared by the whole program, not owned by the scene. Tying their
    // return to the root's destruction means leaving the island by any route that destroys the
    // root also restores them.
    void OnDestroy() override {
        engine::SpriteRegistry::SetPixelsPerUnit(previousUnits);
        engine::SpriteRegistry::SetScale(previousScale);
    }
};

// Picks the largest whole zoom at which the reference area still fits the output both ways. Ratios
// of 2.7 across and 2.3 down give 2.3, rounded down to 2. An output smaller than the reference,
// say 0.6, still gives 1, and so does one with no width or height, as the division would say
// nothing useful there.
float CameraZoom() {
    const engine::SizeI out = engine::Graphics::Device().OutputSize();
    if (out.width <= 0 || out.height <= 0) return 1.0f;
    const float zoom = std::min(static_cast<float>(out.width) / IslandSceneLayout::REFERENCE_WIDTH,
                                static_cast<float>(out.height) / IslandSceneLayout::REFERENCE_HEIGHT);
    return std::max(1.0f, std::floor(zoom));
}

// Both anchors are the same point, so the size is taken as it stands and does not stretch with the
// parent. The position is the distance from that point to the pivot: anchor and pivot {1, 1} with
// {-24, -20} put the top right corner 24 left of and 20 below the parent's.
engine::RectTransform* Anchored(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 pivot, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Button* IconButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 pivot, engine::Vector2 at, const char* sprite) {
    engine::RectTransform* rect = Anchored(name, parent, anchor, pivot, at, {72, 72});
    rect->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Get(sprite));
    return rect->GetGameObject()->AddComponent<engine::Button>();
}

// The island's first tile speaks for the whole island. Without a session, a map, a matching island
// or any tile the answer is 0, so the scene can still be built.
int32_t IslandBiome() {
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    IslandMapStruct* island = map && session ? map->GetIslandWithId(session->islandId) : nullptr;
    return island && !island->tiles.empty() ? island->tiles.front()->biome : 0;
}

void FillItemPictures(ItemGainedMenu& items) {
    items.dudukSprite = engine::SpriteRegistry::Get("music/duduk");
    items.eggSprite = engine::SpriteRegistry::Get("icons/resources/res_golden_egg");
    items.scrollASprite = engine::SpriteRegistry::Get("items/scroll_a");
    items.scrollBSprite = engine::SpriteRegistry::Get("items/scroll_b");
    items.scrollCSprite = engine::SpriteRegistry::Get("items/scroll_c");
    // The fields are separate members, so this table of pointers lets the loop reach them by
    // index. The file names count from 1: seeds[0] is seed1Sprite and gets items/seed_1.
    engine::SpritePtr* seeds[] = {&items.seed1Sprite, &items.seed2Sprite, &items.seed3Sprite,
                                  &items.seed4Sprite, &items.seed5Sprite, &items.seed6Sprite};
    for (int i = 0; i < 6; ++i) *seeds[i] = engine::SpriteRegistry::Get("items/seed_" + std::to_string(i + 1));
}

// The battery that flies from the giant hands to the ship, in an arc over the island.
engine::Prefab RewardTemplate() {
    static const engine::Prefab prefab = engine::Prefab::Register("island/reward_battery", [](engine::Transform* parent) {
        engine::GameObject* reward = engine::GameObject::Create("Reward", parent);
        auto* picture = reward->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("res_battery"));
        picture->SetSortingLayerName(LocalMapScene::CAPTAIN_MANSION_LAYER);
        // The high order keeps the battery in front of lower-ordered pictures on the same layer
        // while it flies.
        picture->SetSortingOrder(500);
        reward->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        reward->AddComponent<FeedingApple>()->rewardClip = "chargeUpParticleCollisionSound";
        return reward;
    });
    return prefab;
}

// The windows the buildings' actions open over the island, and the exchange's wiring to the scene.
struct BuildingActionWindows {
    // Stays hidden until the scene shows it. It may be null, which the placing code below allows
    // for.
    engine::GameObject* pricePanel = nullptr;
    MusicGamesLayout::MusicGames music;
    ShipPurchaseMenu* shipShop = nullptr;
    ShipFleetMenu* fleet = nullptr;
};

BuildingActionWindows BuildActionWindows(engine::Canvas* canvas, engine::GameObject* root, ContainerControls& exchange,
                                         EffectDirector& director, const HudLayout::Parts& hud) {
    BuildingActionWindows windows;
    engine::GameObject* ui = canvas->GetGameObject();
    windows.pricePanel = InfoCardLayouts::Load(InfoCardLayouts::TRADE_POST_EXCHANGE).Instantiate(ui);
    if (auto* rect = windows.pricePanel ? dynamic_cast<engine::RectTransform*>(windows.pricePanel->GetTransform()) : nullptr) {
        // Beside the post's two windows, level with their tops.
        rect->SetAnchors({1, 1}, {1, 1});
        // With the pivot in the top right corner, a wider or taller card grows to the left and
        // downwards and keeps its margin to the screen's edge.
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition({-24.0f, -150.0f});
        windows.pricePanel->SetActive(false);
    }
    windows.music = MusicGamesLayout::Build(canvas, root);
    WorkSitesLayout::FillWorldEffects(director);
    windows.shipShop = ShipShopLayout::BuildShipShop(canvas);
    windows.fleet = ShipShopLayout::BuildFleetList(canvas);
    windows.fleet->exchangeScreen = &exchange;
    // The gold panel is optional in the interface. Without it the exchange keeps whatever counter
    // it already had.
    if (hud.gold) exchange.goldCounter = hud.gold->GetGameObject();
    // The scene is looked up at the moment of the call because LocalMapScene is created later than
    // this window. If there is no scene at that time, the check does nothing.
    exchange.tutorialCheck = [] {
        if (LocalMapScene* scene = LocalMapScene::instance) scene->CheckShowTutorial();
    };
    return windows;
}

// The sea map that a caravan office's fleet list opens over the island to plan a caravan's route:
// on its own canvas between the island and the interface, with the route editor on the interface.
MapWindow* BuildCaravanRouteMap(engine::Canvas* canvas, UILookup& looks, PriceComparer* prices,
                                ContainerControls* exchange) {
    engine::Canvas* mapCanvas = MenuLayouts::BuildCanvas("MapCanvas", 5);
    MapWindow* window = MapWindowLayout::Build(mapCanvas);
    // Still inside the scene's build, so the window has not woken yet.
    window->offerTowOnWake = false;
    // Adds the caravan pictures to the same lookup that the ship panel made and the sheet pictures
    // were put in, so all of these menus share one UILookup.
    CaravanMenuLayout::FillCaravanLooks(looks);
    CaravanMenuLayout::Build(canvas, window, prices, exchange);
    return window;
}

}  // namespace

// An already active loader is kept and no file is read. Otherwise the static pointer owns the new
// one, which therefore outlives the scene and is still there when the island is built again. Build
// relies on this having run before it hands the active loader to the exchange.
void IslandSceneLayout::EnsureCatalogue() {
    static std::unique_ptr<ResourceLoader> catalogue;
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
}

void IslandSceneLayout::SetSortingLayers() {
    // The list runs from the back to the front: the sky comes first, and the ground stands before
    // the buildings so that they are drawn over it. Moving a name changes what covers what across
    // the whole scene.
    engine::SortingLayers::Set({IslandBackdropLayout::SKY_LAYER, IslandBackdropLayout::BACKGROUND_LAYER,
                                IslandBackdropLayout::CLOUD_LAYER, IslandBuildingLayout::GROUND_LAYER,
                                IslandBuildingLayout::BUILDING_LAYER, "Default", MansionDisplay::SORTING_LAYER,
                                LocalMapScene::CAPTAIN_MANSION_LAYER});
}

// Has to run before the scene asks for its sprites, since both their size in the world and their
// sharpness follow from these settings.
void IslandSceneLayout::UsePixelUnits(engine::GameObject* root) {
    auto* units = root->AddComponent<IslandUnits>();
    // The old values must be read before the new ones are set; in the other order the island's own
    // settings would be restored at the end.
    units->previousUnits = engine::SpriteRegistry::PixelsPerUnit();
    units->previousScale = engine::SpriteRegistry::Scale();
    engine::SpriteRegistry::SetPixelsPerUnit(1.0f);
    engine::SpriteRegistry::SetScale(CameraZoom());
}

engine::Camera* IslandSceneLayout::BuildCamera() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // CameraZoom divides by the same reference size. If the two differed, sprites would be
    // rasterised at another zoom than the one they are shown at.
    camera->SetReferenceResolution(REFERENCE_WIDTH, REFERENCE_HEIGHT, 1.0f, true);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x9f, 0xd8, 0xe8));
    // The pictures lie at z = 0, so the camera stands 10 units away from them on the negative
    // side.
    cameraObject->GetTransform()->SetPosition({0.0f, CAMERA_Y, -10.0f});
    return camera;
}

LocalMapScene* IslandSceneLayout::Build() {
    // Holds back the waking of everything created below until this method ends. That is why fields
    // can be filled in after AddComponent, and why objects may refer to others that are made
    // later.
    engine::BuildScope build;
    SetSortingLayers();
    EnsureCatalogue();

    engine::GameObject* root = engine::GameObject::Create("Island");
    // Placed on the root so the settings last exactly as long as the island, and placed this early
    // so that all pictures below are made with them.
    UsePixelUnits(root);

    MusicHandler::CreatePlayer();

    engine::Camera* camera = BuildCamera();

    // The drawn island and its walkers.
    root->AddComponent<MapRenderer>();
    auto* renderer = root->AddComponent<IslandChainRenderer>();
    IslandBuildingLayout::Fill(*renderer);
    renderer->waypointConnector = root->AddComponent<MultipathConnector>();
    renderer->firstCalculatedCameraPos = DOCKED_CAMERA_X;
    auto* crew = engine::GameObject::Create("Crew", root)->AddComponent<CrewRenderer>();
    FigureLayout::Fill(*crew);

    // The sound of the island's region.
    AudioLayout::BuildMusicHolder(root, AudioLayout::MusicScene::Island, IslandBiome());
    AudioLayout::BuildAmbientPlayer(root);

    // The interface: the panels every scene carries stay on top of the island's own.
    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    engine::GameObject* ui = canvas->GetGameObject();
    // A copy taken now, while the canvas holds only the shared panels. Taken any later, it would
    // also contain the island's own panels, and raising the list below would no longer separate
    // the two.
    std::vector<engine::Transform*> sharedPanels = ui->GetTransform()->Children();

    const HudLayout::Parts hud = HudLayout::Build(ui);
    EffectDirector* director = EffectLayout::Build(ui);
    // The interface parts may be missing, and the director needs the rectangle rather than the
    // component, hence both the check and the cast.
    if (hud.gold) director->uiGoldPanel = dynamic_cast<engine::RectTransform*>(hud.gold->GetTransform());
    if (hud.fuel) director->uiFuelPanel = dynamic_cast<engine::RectTransform*>(hud.fuel->GetTransform());
    BottomActionMenu* bar = BottomBarLayout::Build(ui);

    engine::Label* islandName =
        HudStyle::Text(Anchored("IslandName", ui, {1, 1}, {1, 1}, {-24, -20}, {520, 48})->GetGameObject(), "Text",
                       {0, 0}, {520, 48}, 32, true, true);
    islandName->SetAlignment(engine::UiAlignment::UpperRight);

    // The plate starts at its hidden height above the screen's middle column, and the display is
    // given the rectangle so it can move it from there.
    engine::RectTransform* plate = Anchored("BuildingName", ui, {0.5f, 1}, {0.5f, 1},
                                            {0, CurrentBuildingInfoDisplay::HIDDEN_Y}, {420, 52});
    plate->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Get("island/name_plate"));
    auto* plateDisplay = plate->GetGameObject()->AddComponent<CurrentBuildingInfoDisplay>();
    plateDisplay->rt = plate;
    plateDisplay->title = HudStyle::Text(plate->GetGameObject(), "Title", {0, 0}, {420, 52}, 26, true);
    plateDisplay->title->SetAlignment(engine::UiAlignment::MiddleCenter);

    engine::Button* fastForward = IconButton("FastForward", ui, {1, 0}, {1, 0}, {-24, 110}, "seamap/btn_fast_forward");
    engine::Button* quickNav = IconButton("QuickNav", ui, {0, 0}, {0, 0}, {24, 24}, "seamap/btn_quick_nav");

    // The pivot marks the spot in the picture that lands on the target. In a 48 by 48 picture,
    // {0.3, 0.9} is 14.4 from the left and 43.2 from the bottom, so new art with its pointing tip
    // elsewhere needs another pivot.
    engine::RectTransform* marker = Anchored("NavHelper", ui, {0, 0}, {0.3f, 0.9f}, {0, 0}, {48, 48});
    auto* markerImage = marker->GetGameObject()->AddComponent<engine::Image>();
    markerImage->SetSprite(engine::SpriteRegistry::Get("island/nav_hand"));
    // The marker lies over the very thing the player is meant to tap, so it must let the tap
    // through.
    markerImage->SetRaycastTarget(false);
    auto* navHelper = marker->GetGameObject()->AddComponent<UINavHelper>();
    marker->GetGameObject()->SetActive(false);

    BuildingPanelLayout::Build(canvas);
    BuildTileMenu* buildMenu = BuildMenuLayout::Build(canvas);
    // These come from the same key list as the island's buildings, so the menu and the island show
    // the same art for a key.
    buildMenu->possibleBuildingButtonImages = IslandBuildingLayout::BuildMenuPictures();
    NavigationMenu* navigation = NavigationMenuLayout::Build(canvas);
    QuestOfferWindow* offers = QuestOfferLayout::Build(ui);
    ItemGainedMenu* items = PopupLayout::BuildItemGained(ui);
    FillItemPictures(*items);
    LetterDisplay* letters = PopupLayout::BuildLetter(ui);
    QuestList* journal = JournalLayout::Build(ui);
    UILookup* looks = ShipPanelLayout::BuildModuleIcons(ui);
    SoundSheetLayout::FillSheetPictures(*looks);
    ShipInfoMenu* shipPanel = ShipPanelLayout::Build(canvas);
    ShipModuleUpgradeMenu* fitting = ShipPanelLayout::BuildUpgradeMenu(canvas);
    ContainerWindowLayout::RegisterTemplates();
    ContainerControls* exchange = ExchangeScreenLayout::Build(canvas, director);
    // Needs the catalogue from EnsureCatalogue, which ran at the start of this method.
    exchange->resourceAssets = ResourceLoader::activeLoader;
    PriceComparer* prices = PriceComparerLayout::Build(canvas);
    MansionTileSelector* planner = MansionPlannerLayout::Build(canvas);
    const BuildingActionWindows actions = BuildActionWindows(canvas, root, *exchange, *director, hud);
    // The route map comes last of the windows because it needs the picture lookup, the price table
    // and the exchange. The struct is const, but that protects only its pointers, so the fleet
    // list can still be given its map.
    actions.fleet->map = BuildCaravanRouteMap(canvas, *looks, prices, exchange);

    // Raising the panels one by one keeps their order among themselves. With shared panels A and B
    // and island panels C and D, the order A B C D becomes B C D A and then C D A B.
    for (engine::Transform* panel : sharedPanels) panel->SetAsLastSibling();
    // The effects fly over every window.
    director->GetTransform()->SetAsLastSibling();

    // The controls wake before the root, which docks the ship and may hand them the input at once.
    engine::GameObject* controlsObject = engine::GameObject::Create("Controls");
    // The controls are the meeting point of the interface: the button listeners below call into
    // them, and they reach the windows through these fields.
    auto* controls = controlsObject->AddComponent<ResourceGatheringSceneControls>();
    controls->androidControls = controlsObject->AddComponent<AndroidControls>();
    controls->mainCanvas = canvas;
    controls->bottomActionMenu = bar;
    controls->ffButton = fastForward;
    controls->quickNavButton = quickNav->GetGameObject();
    controls->selectedBuildingDisplay = plateDisplay;
    controls->navMenu = navigation;
    controls->buildTileMenu = buildMenu;
    controls->questList = journal;
    controls->priceComparer = prices;
    controls->shipInfoMenu = shipPanel;
    controls->shipUpgradeMenu = fitting;
    controls->containerControls = exchange;
    // The panels found by type here are not returned by any layout call above, so they have to be
    // searched for. Passing true includes inactive objects, which matters for windows that start
    // hidden. The search can come back empty, hence the check before the portrait is attached.
    controls->tutorialIntroMenu = engine::SceneManager::FindObjectOfType<IntroDialogMenu>(true);
    if (controls->tutorialIntroMenu) StoryLayout::AttachPortrait(*controls->tutorialIntroMenu);
    BuildingDisplayLayout::BuildGardenCaption(canvas);
    controls->pauseMenu = engine::SceneManager::FindObjectOfType<PauseMenu>(true);
    controls->characterPerkWindow = engine::SceneManager::FindObjectOfType<CharacterInfoMenu>(true);
    controls->mansionTileSelector = planner;
    // The island's own camera and taps wait while the planner is open.
    planner->sceneControlsLock = [handle = engine::Handle<ResourceGatheringSceneControls>(controls)](bool locked) {
        // The planner keeps this function, so it holds a handle instead of a plain pointer. Once
        // the controls are destroyed, the handle gives null and the call does nothing.
        if (ResourceGatheringSceneControls* c = handle.Get()) c->disableControls = locked;
    };

    // The listeners capture the controls as a plain pointer, so the controls must live as long as
    // these buttons can be pressed. The pause menu is checked at the click because the search for
    // it may have found nothing.
    bar->pauseButton->OnClick().AddListener([controls] {
        if (controls->pauseMenu) controls->pauseMenu->Show();
    });
    bar->characterPerkButton->OnClick().AddListener([controls] { controls->ShowCharacterInfoMenu(); });
    bar->priceTableButton->OnClick().AddListener([controls] { controls->OpenPriceComparer(); });
    bar->questButton->OnClick().AddListener([controls] { controls->OpenQuestList(); });
    bar->manageIslandButton->OnClick().AddListener([controls] { controls->OpenIslandManagement(); });
    bar->travelButton->OnClick().AddListener([controls] { controls->BackToNavigation(); });
    quickNav->OnClick().AddListener([controls] { controls->ShowQuickNavMenu(); });
    // Fast forward works while the button is held, so it listens for press and release instead of
    // a click. Both are needed: without the release, the controls would never hear that the hold
    // had ended.
    auto* hold = fastForward->GetGameObject()->AddComponent<engine::EventTrigger>();
    hold->Add(engine::EventTrigger::Type::PointerDown, [controls](engine::PointerEventData&) { controls->OnFFDown(); });
    hold->Add(engine::EventTrigger::Type::PointerUp, [controls](engine::PointerEventData&) { controls->ONFFUp(); });

    engine::GameObject* sceneObject = engine::GameObject::Create("LocalMapScene");
    // The scene receives the finished parts and must have them all before it wakes. A new field on
    // LocalMapScene that its start depends on belongs in this block, before the return.
    auto* scene = sceneObject->AddComponent<LocalMapScene>();
    scene->islandRenderer = renderer;
    scene->sceneControls = controls;
    scene->crewRenderer = crew;
    scene->questWindow = offers;
    scene->itemMenu = items;
    scene->letterDisplay = letters;
    scene->islandName = islandName;
    scene->gameTip = engine::SceneManager::FindObjectOfType<GameTip>(true);
    scene->uiNavHelper = navHelper;
    scene->possibleDockingShips = DockingShipLayout::Ships();
    scene->rewardTemplate = RewardTemplate();
    // Can be null when the card could not be made, unlike the windows that the other layouts
    // return directly.
    scene->tradePostInfoDisplay = actions.pricePanel;
    scene->spellPlayMenu = actions.music.tuneGame;
    scene->noteSheet = actions.music.sheet;
    scene->shipPurchaseMenu = actions.shipShop;
    scene->fleetMenu = actions.fleet;
    renderer->mainCanvas = canvas;
    // The backdrop needs the camera and the scene itself, so it can only be built once both exist.
    IslandBackdropLayout::Build(root, camera, *scene);
    return scene;
}

void IslandSceneLayout::Register() {
    // Nothing is built at this point; the function runs when the scene is loaded by name. The
    // returned scene is dropped, as its objects stay alive in the engine's scene without it.
    engine::SceneManager::RegisterScene(SCENE_NAME, [] { Build(); });
}

}  // namespace velmora
