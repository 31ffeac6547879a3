#include "frontend/GameScenes.h"

#include <memory>

#include "buildings/IslandIconShowcase.h"
#include "buildings/StoryMailChecks.h"
#include "buildings/info/InfoCardShowcase.h"
#include "engine/render/RenderShowcase.h"
#include "engine/scene/SceneManager.h"
#include "encounter/EncounterShowcase.h"
#include "encounter/layout/EventSceneLayout.h"
#include "engine/ui/UiShowcase.h"
#include "core/ResourceLoader.h"
#include "frontend/EndScreenShowcase.h"
#include "frontend/LoadingScene.h"
#include "frontend/MainMenuScene.h"
#include "frontend/MainMenuShowcase.h"
#include "frontend/SafeAreaShowcase.h"
#include "frontend/SettingsShowcase.h"
#include "frontend/layout/IslandScreensLayout.h"
#include "frontend/layout/LoadingSceneLayout.h"
#include "frontend/layout/MainMenuLayout.h"
#include "island/BuildingDisplaysShowcase.h"
#include "island/IslandVisitShowcase.h"
#include "island/IslandWalkersShowcase.h"
#include "island/LocalMapScene.h"
#include "island/layout/IslandSceneLayout.h"
#include "island/MansionShowcase.h"
#include "island/MusicGamesShowcase.h"
#include "island/WorkSitesShowcase.h"
#include "seamap/FogShowcase.h"
#include "seamap/SailingShowcase.h"
#include "seamap/SeaEventsShowcase.h"
#include "seamap/layout/NavigationSceneLayout.h"
#include "trade/ContainerShowcase.h"
#include "trade/ExchangeShowcase.h"
#include "trade/PriceComparerShowcase.h"
#include "trade/ShipPanelShowcase.h"
#include "trade/ShipShopShowcase.h"
#include "trade/TradePostExchangeShowcase.h"
#include "ui/HudShowcase.h"
#include "ui/MenuShowcase.h"
#include "world/WorldServices.h"

namespace velmora {

void GameScenes::InstallServices() {
    // The goods catalogue for the whole run: the profile's slots and every scene read it.
    static std::unique_ptr<ResourceLoader> goods;
    if (!goods) goods = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ResourceLoader::activeLoader = goods.get();
    // Sessions made from here on get generated maps and ships.
    WorldServices::Install();
    // The campaign letters that wait on the story buildings.
    StoryMailChecks::Install();
}

void GameScenes::RegisterAll() {
    // Front end: "LoadingScene", "MainMenuScene". The loading scene opens the main menu by its
    // number in the build list, so the order of the list matters.
    engine::SceneManager::SetBuildList({LoadingScene::SCENE_NAME, MainMenuScene::SCENE_NAME, "NavigationScene",
                                        "MapScene", "EventScene"});
    engine::SceneManager::RegisterScene(LoadingScene::SCENE_NAME, [] { LoadingSceneLayout::Build(); });
    engine::SceneManager::RegisterScene(MainMenuScene::SCENE_NAME, [] { MainMenuLayout::Build(); });

    // The sea: "NavigationScene".
    NavigationSceneLayout::Register();

    // Islands: "MapScene".
    engine::SceneManager::RegisterScene(IslandSceneLayout::SCENE_NAME, [] {
        if (LocalMapScene* island = IslandSceneLayout::Build()) IslandScreensLayout::Add(*island);
    });

    // The octopus encounter: "EventScene".
    EventSceneLayout::Register();

    // Showcase scenes for screenshot runs; they never stand in for a real scene.
    engine::RenderShowcase::Register();
    engine::UiShowcase::Register();
    MenuShowcase::Register();
    InfoCardShowcase::Register();
    IslandIconShowcase::Register();
    ContainerShowcase::Register();
    IslandWalkersShowcase::Register();
    MansionShowcase::Register();
    IslandVisitShowcase::Register();
    BuildingDisplaysShowcase::Register();
    MusicGamesShowcase::Register();
    WorkSitesShowcase::Register();
    HudShowcase::Register();
    PriceComparerShowcase::Register();
    ExchangeShowcase::Register();
    TradePostExchangeShowcase::Register();
    ShipPanelShowcase::Register();
    ShipShopShowcase::Register();
    FogShowcase::Register();
    SailingShowcase::Register();
    SeaEventsShowcase::Register();
    EncounterShowcase::Register();
    SafeAreaShowcase::Register();
    SettingsShowcase::Register();
    EndScreenShowcase::Register();
    MainMenuShowcase::Register();
}

}  // namespace velmora
