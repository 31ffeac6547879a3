/*
 * Builds the sea scene in one pass and then wires its parts together. Register stores the builder
 * under the scene's name, and Build runs when the scene manager calls it. The map window comes
 * first because the navigation and caravan layouts take it as an argument. The pointers that the
 * builders return are kept in locals until the root object exists, then handed to its controls and
 * to the click listeners of the action bar.
 */
#include "seamap/layout/NavigationSceneLayout.h"

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frontend/EndScreens.h"
#include "frontend/layout/EndScreenLayout.h"
#include "seamap/MapWindow.h"
#include "seamap/NavigationSceneControls.h"
#include "seamap/layout/CaravanMenuLayout.h"
#include "seamap/layout/MapNavigationLayout.h"
#include "seamap/layout/MapWindowLayout.h"
#include "core/ResourceLoader.h"
#include "trade/ContainerControls.h"
#include "trade/PriceComparer.h"
#include "trade/ShipInfoMenu.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "trade/layout/PriceComparerLayout.h"
#include "trade/layout/ShipPanelLayout.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/MusicHandler.h"
#include "ui/NewWeekDisplay.h"
#include "ui/PauseMenu.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/effects/EffectDirector.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/QuestList.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/JournalLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora {

namespace {

// Searches the canvas's own object and everything below it. The result may be null, which is why
// the pause and captain listeners test it on each click.
template <class T>
T* Under(engine::Canvas* canvas) {
    return canvas->GetGameObject()->GetComponentInChildren<T>(true);
}

}  // namespace

void NavigationSceneLayout::Register() {
    engine::SceneManager::RegisterScene(SCENE_NAME, [] { Build(); });
}

NavigationSceneControls* NavigationSceneLayout::Build() {
    // Lives until Build returns, so it spans both the creation of the objects and the wiring at
    // the end.
    engine::BuildScope build;
    // The run's audio player; a later scene's copy removes itself.
    if (!MusicHandler::currentHandler()) MusicHandler::CreatePlayer();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(0x1f, 0x5f, 0x8b));

    // Order 0 against the HUD's 5 keeps the map beneath the interface.
    engine::Canvas* mapCanvas = MenuLayouts::BuildCanvas("MapCanvas", 0);
    MapWindow* window = MapWindowLayout::Build(mapCanvas);

    engine::Canvas* hud = MenuLayouts::BuildCanvas("HudCanvas", 5);
    HudLayout::Build(hud->GetGameObject());
    BottomActionMenu* bar = BottomBarLayout::Build(hud->GetGameObject());
    ShipInfoMenu* shipPanel = ShipPanelLayout::Build(hud);
    ShipPanelLayout::BuildUpgradeMenu(hud);
    PriceComparer* prices = PriceComparerLayout::Build(hud);
    QuestList* journal = JournalLayout::Build(hud->GetGameObject());
    MapNavigationLayout::Build(hud, window);
    // Built before the exchange screen, which takes the director as an argument; its place among
    // the siblings is settled further down.
    EffectDirector* director = EffectLayout::Build(hud->GetGameObject());
    // The route editor with the exchange screen for its goods orders, and the caravans' looks.
    CaravanMenuLayout::FillCaravanLooks(*ShipPanelLayout::BuildModuleIcons(hud->GetGameObject()));
    ContainerWindowLayout::RegisterTemplates();
    ContainerControls* exchange = ExchangeScreenLayout::Build(hud, director);
    exchange->resourceAssets = ResourceLoader::activeLoader;
    CaravanMenuLayout::Build(hud, window, prices, exchange);
    // The caravan menu was added after the exchange screen and would cover it, so the exchange
    // screen is moved to the end. The director moves after it and so ends up last of all; swapping
    // these two calls would put the exchange screen over the effects.
    exchange->GetTransform()->SetAsLastSibling();
    director->GetTransform()->SetAsLastSibling();

    engine::Canvas* menus = MenuLayouts::BuildSceneInterface();
    EndScreens* ends = EndScreenLayout::BuildEndScreens(menus);

    engine::GameObject* root = engine::GameObject::Create(SCENE_NAME);
    AudioLayout::BuildMusicHolder(root, AudioLayout::MusicScene::Sea);
    AudioLayout::BuildAmbientPlayer(root);
    root->AddComponent<MajorGameEvents>()->screens = ends;
    auto* controls = root->AddComponent<NavigationSceneControls>();
    controls->mapWindow = window;
    controls->mainCanvas = menus;
    // Looked up by type because BuildSceneInterface returns only the canvas, so the menus must
    // already be built.
    controls->newWeekDisplay = Under<NewWeekDisplay>(menus);
    controls->pauseMenu = Under<PauseMenu>(menus);
    controls->bottomActionMenu = bar;
    controls->shipInfoMenu = shipPanel;
    controls->priceComparer = prices;

    // The listeners capture plain pointers by value, so the panels, the window and the controls
    // must live as long as the buttons. The check on each button lets the bar leave one out.
    PauseMenu* pause = controls->pauseMenu;
    CharacterInfoMenu* captain = Under<CharacterInfoMenu>(menus);
    if (bar->pauseButton) bar->pauseButton->OnClick().AddListener([pause] { if (pause) pause->Show(); });
    if (bar->characterPerkButton) bar->characterPerkButton->OnClick().AddListener([captain] { if (captain) captain->Show(); });
    if (bar->priceTableButton) bar->priceTableButton->OnClick().AddListener([controls] { controls->OpenPriceComparer(); });
    if (bar->questButton) bar->questButton->OnClick().AddListener([journal] { if (journal) journal->Show(); });
    if (bar->addCaravanButton) bar->addCaravanButton->OnClick().AddListener([window] { window->StartUnusedCaravan(); });
    return controls;
}

}  // namespace velmora
