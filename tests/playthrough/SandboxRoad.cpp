#include "tests/playthrough/SandboxRoad.h"

#include <string>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ShipData.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneManager.h"
#include "seamap/MapWindow.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"

namespace playthrough {

namespace {

using Owner = velmora::IslandMapStruct::Ownership;

velmora::IslandMapStruct* IslandAt() {
    velmora::GameMap* map = ActiveMap();
    velmora::GameSession* game = ActiveGame();
    if (!map || !game || game->islandId < 0 || game->islandId >= static_cast<int32_t>(map->islands.size()))
        return nullptr;
    return map->islands[static_cast<size_t>(game->islandId)].get();
}

bool HasBuilding(const velmora::IslandMapStruct& island, const std::string& key) {
    for (const auto& tile : island.tiles)
        if (tile->buildingType == key) return true;
    return false;
}

RoadStep SailToTheNearestTradePost() {
    return {"sail by clicks to the nearest trade post and dock", [](Player& p) {
                const int32_t post = sea::NearestIsland(
                    [](const velmora::IslandMapStruct& i) { return HasBuilding(i, "velmora_tradepost"); });
                return p.Check(post >= 0, "no other island has a trade post") && sea::SailAndVisit(p, post);
            }};
}

RoadStep HireASailor() {
    return {"hire a sailor at a house", [](Player& p) {
                if (island::BuildingIndex("velmora_house") < 0) {
                    // Not every trade post stands beside houses: the nearest island with one.
                    const int32_t town = sea::NearestIsland(
                        [](const velmora::IslandMapStruct& i) { return HasBuilding(i, "velmora_house"); });
                    if (!(p.Check(town >= 0, "no island has a house") && steps::BackToSea().play(p) &&
                          sea::SailAndVisit(p, town)))
                        return false;
                }
                velmora::ShipData& ship = *ActiveGame()->getPlayerShip();
                const int32_t crew = ship.crew;
                const int32_t gold = Gold();
                if (!p.Check(crew < ship.maxCrew, "the ship has no room for more crew")) return false;
                if (!island::TapBuilding(p, island::BuildingIndex("velmora_house"))) return false;
                if (!p.ClickCaption("Hire one")) return false;
                p.Seconds(1.0f);
                return p.Check(ship.crew == crew + 1, "the crew is " + std::to_string(ship.crew) + ", not " +
                                                         std::to_string(crew + 1)) &&
                       p.Check(Gold() < gold, "hiring cost nothing");
            }};
}

RoadStep BuyAnIsland() {
    return {"sail to the nearest island for sale and buy it", [](Player& p) {
                const int32_t forSale = sea::NearestIsland(
                    [](const velmora::IslandMapStruct& i) { return i.ownership == Owner::Purchasable; });
                if (!(p.Check(forSale >= 0, "no island is for sale") && sea::SailAndVisit(p, forSale))) return false;
                velmora::IslandMapStruct* bought = IslandAt();
                const int32_t gold = Gold();
                if (!p.Click("Canvas/BottomBar/Island")) return false;
                if (!p.Check(p.Within(2.0f, FrontEnd::DialogTakesInput), "no purchase was offered")) return false;
                if (!p.Click("Canvas/ModalMenu/Dialog/Yes")) return false;
                p.Seconds(1.0f);
                return p.Check(bought->ownership == Owner::ByPlayer, "the island is not the player's") &&
                       p.Check(Gold() < gold, "the island cost nothing");
            }};
}

RoadStep AWeekAtSea() {
    return {"a week passes at sea under fast-forward and its upkeep is paid", [](Player& p) {
                const int32_t bill = velmora::WeeklyUpkeep::For(*ActiveGame()).Total();
                const int32_t gold = Gold();
                return sea::FastForwardToTheNextWeek(p) &&
                       p.Check(Gold() == gold - bill, "the week cost " + std::to_string(gold - Gold()) +
                                                          " gold, the bill said " + std::to_string(bill));
            }};
}

}  // namespace

std::vector<RoadStep> SandboxRoad(const SandboxRoadOptions& options, SandboxRoadState& state) {
    return {
        steps::StartTheGame(options.padStartsTheGame),
        steps::NewSandboxGame(0, 12, 1000),
        steps::RefuelAtTheDepot(),
        steps::BackToSea(),
        SailToTheNearestTradePost(),
        HireASailor(),
        steps::BackToSea(),
        BuyAnIsland(),
        steps::BackToSea(),
        AWeekAtSea(),
        steps::LeaveForTheMainMenu(),
        {"the save file holds the game as it was left",
         [&state](Player& p) {
             velmora::Profile::FinishSaving();
             if (!p.Check(engine::Files::Exists(velmora::Profile::SAVE_FILE), "no save file was written")) return false;
             state.sessionLeft = SessionBytes(*ActiveGame());
             return true;
         }},
        {"the profile thrown away and the game started again",
         [](Player& p) {
             GameWorld::ThrowProfileAway();
             return steps::StartTheGame().play(p);
         }},
        {"the slot read back from the file equals the game left",
         [&state](Player& p) {
             velmora::Profile* profile = velmora::Profile::getInstance();
             if (!p.Check(profile && profile->IsSetup(), "the profile is not set up")) return false;
             const std::vector<uint8_t> read = SessionBytes(*profile->sessions[0]);
             const std::string difference = FirstDifference(state.sessionLeft, read);
             return p.Check(difference == "equal", "the session read back differs: " + difference);
         }},
        steps::ContinueSlot(0, "NavigationScene"),
    };
}

}  // namespace playthrough
