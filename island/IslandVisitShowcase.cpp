#include "island/IslandVisitShowcase.h"

#include <memory>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/SessionWorld.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "island/layout/IslandSceneLayout.h"
#include "ui/UiSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/MapGenerator.h"
#include "world/WorldServices.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "island_visit";

// A game past its tutorial, at the capital of a generated map, with a little gold and cargo.
GameSession& Session() {
    static std::unique_ptr<GameSession> session;
    IslandSceneLayout::EnsureCatalogue();
    session = std::make_unique<GameSession>();
    if (!SessionWorld::Get()) WorldServices::Install();
    // The same map every run, so the pictures can be compared.
    engine::Random::Seed(20240611);
    // The posts deal their goods from a deck kept for the whole process: the profile's own new
    // slots drew from it already.
    TradePostTileStruct::remainingItemsToSell.clear();
    session->init(true, GameSession::SessionSettings());
    session->AssignMap(MapGenerator::Generate(10, 10, GameMap::MapSettings{}));
    session->gameStarted = true;
    session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
    session->resources.ChangeMoneyBy(1250);
    if (ShipData* ship = session->getPlayerShip()) {
        ship->docked = true;
        ship->currentFuel = ship->maxFuel * 0.6f;
        ship->mainShipContainer.Add("res_wood", 12, 30);
    }
    return *session;
}

}  // namespace

void IslandVisitShowcase::Register() {
    engine::SceneManager::RegisterScene(kSceneName, [] {
        // The profile loads its slots first, so its choice of slot cannot replace this game.
        IslandSceneLayout::EnsureCatalogue();
        Profile::getInstance();
        GameSession* session = &Session();
        ActiveSession::Set(session);
        UiSession::source = [session] { return session; };
        IslandSceneLayout::Build();
    });
}

}  // namespace velmora
