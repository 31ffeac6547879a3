/*
 * Registers two scenes, each of which makes a small game in memory and hands it to the island
 * scene. A scene's function first has a session built with one island and one docked ship, then
 * changes single building records if it needs to, and last makes the session the active one and
 * builds the layout. The session sits in one static owner shared by both scenes, so opening either
 * scene replaces the game of the one before.
 */
#include "island/BuildingDisplaysShowcase.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "core/Mail.h"
#include "core/Profile.h"
#include "core/SessionWorld.h"
#include "engine/scene/SceneManager.h"
#include "island/layout/IslandSceneLayout.h"
#include "ui/UiSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStructFactory.h"
#include "world/WorldServices.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

using Type = IslandMapStruct::IslandType;

// A game past its tutorial at one island of these buildings, as a saved game reads them back.
GameSession& Session(Type type, std::initializer_list<const char*> keys) {
    // Owns the game after this function returns, since the returned reference and the pointers set
    // in Show do not. Assigning a new session destroys the old one, so no reference from an
    // earlier call may be used after that.
    static std::unique_ptr<GameSession> session;
    IslandSceneLayout::EnsureCatalogue();
    // Services are installed only when there is no session world yet, so opening a second scene
    // keeps the ones in place.
    if (!SessionWorld::Get()) WorldServices::Install();
    session = std::make_unique<GameSession>();
    session->currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
    auto* map = static_cast<GameMap*>(session->currentMap.get());
    auto lighthouse = std::make_shared<BuildLighthouseWincondition>(5, true);
    lighthouse->progress = 3;
    map->gamemodeSettings.wincondition = lighthouse;
    auto island = std::make_unique<IslandMapStruct>(engine::Vector2{100.f, 100.f}, 0, type, IslandMapStruct::Ownership::ByAiNonPurchasable);
    for (const char* key : keys) {
        auto record = IslandTileStructFactory::CreateForLoad(key, Profile::CURRENT_SAVE_FILE_VERSION);
        record->buildingType = key;
        // Id 0 ties the parts together: the records, the session's islandId and the lookup in
        // RecordOf all use it, so they have to change together.
        record->islandId = 0;
        island->AddTile(std::move(record));
    }
    // The raw pointer is taken before the move, which leaves the local pointer empty.
    map->capitalIsland = island.get();
    map->AddIsland(std::move(island));
    session->ships.push_back(std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f, 1.0f, 3, 1200, 30.0f));
    session->ships.back()->docked = true;
    session->islandId = 0;
    session->gameStarted = true;
    session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
    return *session;
}

// Gives nullptr when the island is missing, has no such building, or holds a record of another
// type under that key. Callers test the result, so a building left out of the list just loses its
// special state.
template <class T>
T* RecordOf(GameSession& session, const char* key) {
    IslandMapStruct* island = static_cast<GameMap*>(session.currentMap.get())->GetIslandWithId(0);
    return island ? dynamic_cast<T*>(island->GetFirstTileWithType(key, true)) : nullptr;
}

void Show(GameSession& session) {
    ActiveSession::Set(&session);
    // The lambda holds a pointer, not a copy, so the session must outlive its use as the UI's
    // source. Both the active session and the source are set before the layout is built from them.
    UiSession::source = [s = &session] { return s; };
    IslandSceneLayout::Build();
}

}  // namespace

void BuildingDisplaysShowcase::Register() {
    engine::SceneManager::RegisterScene("island_displays", [] {
        // The profile loads its slots first, so its choice of slot cannot replace this game.
        IslandSceneLayout::EnsureCatalogue();
        Profile::getInstance();
        GameSession& session = Session(Type::City, {"velmora_shipwreck", "velmora_griette_explorer", "velmora_botanical", "velmora_house", "velmora_lighthouse", "velmora_tradeguild", "velmora_tradepost"});
        session.AddFlag("G1");
        session.ReceiveMail(Mail(1), true, false);
        if (auto* guild = RecordOf<TradeGuildTileStruct>(session, "velmora_tradeguild")) guild->InstallMailbox();
        if (auto* post = RecordOf<TradePostTileStruct>(session, "velmora_tradepost")) post->buildingLevel = 2;
        if (auto* house = RecordOf<HouseTileStruct>(session, "velmora_house")) house->abandoned = true;
        if (auto* wreck = RecordOf<ShipWreckChickenTileStruct>(session, "velmora_shipwreck"))
            wreck->status = ShipWreckChickenTileStruct::CHICKEN;
        if (auto* garden = RecordOf<BotanicalGardenTileStruct>(session, "velmora_botanical")) garden->upgradeProgress = 2;
        Show(session);
    });
    engine::SceneManager::RegisterScene("island_fish", [] {
        IslandSceneLayout::EnsureCatalogue();
        Profile::getInstance();
        Show(Session(Type::HugeFish, {"velmora_hugefish"}));
    });
}

}  // namespace velmora
