#include "frontend/GameScenes.h"

#include "buildings/IslandIconShowcase.h"
#include "buildings/StoryMailChecks.h"
#include "buildings/info/InfoCardShowcase.h"
#include "engine/render/RenderShowcase.h"
#include "engine/ui/UiShowcase.h"
#include "frontend/EndScreenShowcase.h"
#include "frontend/SafeAreaShowcase.h"
#include "frontend/SettingsShowcase.h"
#include "island/IslandWalkersShowcase.h"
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
    // Sessions made from here on get generated maps and ships.
    WorldServices::Install();
    // The campaign letters that wait on the story buildings.
    StoryMailChecks::Install();
}

void GameScenes::RegisterAll() {
    // Front end: "LoadingScene", "MainMenuScene".

    // The sea: "NavigationScene".
    NavigationSceneLayout::Register();

    // Islands: "MapScene".

    // The octopus encounter: "EventScene".

    // Showcase scenes for screenshot runs; they never stand in for a real scene.
    engine::RenderShowcase::Register();
    engine::UiShowcase::Register();
    MenuShowcase::Register();
    InfoCardShowcase::Register();
    IslandIconShowcase::Register();
    ContainerShowcase::Register();
    IslandWalkersShowcase::Register();
    MansionShowcase::Register();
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
    SafeAreaShowcase::Register();
    SettingsShowcase::Register();
    EndScreenShowcase::Register();
}

}  // namespace velmora
