/*
 * Builds the table of steps for one sandbox game and gives each step its own checks. A step clicks
 * through the game as a player would, then compares the session with values noted before the
 * clicks. Steps lean on where the earlier ones left the ship, the island and the hold, so their
 * order matters. Steps that move gold are wrapped by Booked, which labels the ledger's entries
 * while they run and then has BookAddsUp go over the whole book. OpenTheBook must come before the
 * first of these, since it creates the ledger they share through the road's state.
 */
#include "tests/playthrough/SandboxRoad.h"

#include <string>
#include <utility>

#include "buildings/BuildTileButton.h"
#include "buildings/BuildTileMenu.h"
#include "buildings/BuildingRequirements.h"
#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceCostHint.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneManager.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/ResourceGatheringSceneControls.h"
#include "seamap/MapWindow.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace playthrough {

namespace {

using Owner = velmora::IslandMapStruct::Ownership;
using Cost = velmora::ResourceCostHint::ResourceCostRecord;

constexpr int32_t kGold = velmora::ResourceHolder::GOLD;
// The first building of an island: every other one on offer needs it standing.
constexpr const char* kStorage = velmora::IslandTileStruct::STORAGE_IDENTIFICATOR;

// What the player does in the steps whose gold the book follows; anything else must not touch it.
const std::vector<std::string>& Activities() {
    // These names must match word for word those given to Booked in SandboxRoad. Gold booked under
    // a name missing here counts as a stray and fails the road. The list is static, so the
    // reference handed out stays valid.
    static const std::vector<std::string> activities = {"refuelling",       "trading",  "hiring crew",
                                                        "buying an island", "building", "paying the week's upkeep"};
    return activities;
}
// The ledger's label whenever no booked step is running. It is left out of Activities on purpose:
// that is how BookAddsUp finds gold that moved at the wrong time.
constexpr const char* kBetweenSteps = "between the booked steps";

// The island the session's islandId points to, or nullptr without a map, without a game or with an
// id outside the map's list. The map keeps ownership of what is returned.
velmora::IslandMapStruct* IslandAt() {
    velmora::GameMap* map = ActiveMap();
    velmora::GameSession* game = ActiveGame();
    // The negative test has to stand before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (!map || !game || game->islandId < 0 || game->islandId >= static_cast<int32_t>(map->islands.size()))
        return nullptr;
    return map->islands[static_cast<size_t>(game->islandId)].get();
}

bool HasBuilding(const velmora::IslandMapStruct& island, const std::string& key) {
    for (const auto& tile : island.tiles)
        if (tile->buildingType == key) return true;
    return false;
}

// The live hold of the player's ship, not a copy, looked up afresh on each call. It needs an
// active game with a player ship, so no step may use it before the new game has started.
velmora::ResourceContainer& Hold() { return ActiveGame()->getPlayerShip()->mainShipContainer; }

// Relies on the requirements having an entry for the storage. The trading, buying and building
// steps all read their amounts from here, so a change to the building's costs carries through the
// road by itself.
const std::vector<Cost>& StorageCosts() { return velmora::BuildingRequirements::Find(kStorage)->costs; }

// Item rows and other currencies are passed over: costs of 50 gold and 5 of some good come to 50.
// A list without gold gives 0.
int32_t GoldOf(const std::vector<Cost>& costs) {
    int32_t gold = 0;
    for (const Cost& cost : costs)
        if (cost.rType == Cost::resType::resource && cost.CurrencyKind() == kGold) gold += cost.amount;
    return gold;
}

// The whole book: it adds up to the gold in the session and to the goods the player holds, and
// holds no change of gold the road did not make (sailing may burn the hold's batteries anywhere).
bool BookAddsUp(Player& p, SandboxRoadState& state) {
    const std::string broken = state.ledger->Breaks(kGold, state.goldAtStart, Gold());
    if (!p.Check(broken.empty(), "the ledger does not add up: " + broken)) return false;
    const std::string goods = state.ledger->GoodsBreak();
    if (!p.Check(goods.empty(), "the goods the player holds are not what the book says: " + goods)) return false;
    // An entry that names a good is a movement of goods and may pass; one with an empty name is
    // gold, and the first of those fails the step.
    for (const Ledger::Entry& stray : state.ledger->Outside(Activities()))
        if (stray.good.empty()) return p.Check(false, "gold changed outside the booked steps: " + Describe(stray));
    return true;
}

// The step played with its gold booked under the activity: what the book has for it must be what
// the gold changed by while it ran.
RoadStep Booked(SandboxRoadState& state, std::string activity, RoadStep step) {
    // The original step's play is moved into the wrapper, which runs it in the middle of its own
    // bookkeeping. The longer name shows in a report which activity the gold was booked under.
    return {step.name + ", booked as " + activity, [&state, activity, play = std::move(step.play)](Player& p) {
                state.ledger->During(activity);
                // Summing from this index keeps earlier entries of the same activity out. With
                // three entries already in the book, only those from index 3 on count for this
                // step.
                const size_t from = state.ledger->Entries().size();
                const int32_t gold = Gold();
                const bool played = play(p);
                // The label goes back before a failed play returns, so later entries are not put
                // down to this activity.
                state.ledger->During(kBetweenSteps);
                if (!played) return false;
                // Both sides are signed: a step that takes the gold from 1000 to 960 must have -40
                // in the book, and the gold's change is 960 - 1000 = -40 too.
                const int32_t booked = state.ledger->Sum(kGold, activity, from);
                return p.Check(booked == Gold() - gold, "the book has " + std::to_string(booked) + " gold for " +
                                                            activity + ", the gold changed by " +
                                                            std::to_string(Gold() - gold)) &&
                       BookAddsUp(p, state);
            }};
}

RoadStep OpenTheBook(SandboxRoadState& state) {
    return {"the ledger opens on the new game's gold", [&state](Player& p) {
                state.ledger = std::make_unique<Ledger>();
                state.ledger->During(kBetweenSteps);
                // BookAddsUp starts its sum from this figure, so it has to be read before any step
                // of the road spends or earns.
                state.goldAtStart = Gold();
                return p.Check(state.goldAtStart > 0, "the game starts without gold");
            }};
}

// Finds the post by the tile's type rather than by its building key and takes the first one. A
// null island or one without a post gives nullptr, so the result of IslandAt can be passed in
// unchecked.
const velmora::TradePostTileStruct* PostOf(const velmora::IslandMapStruct* island) {
    if (!island) return nullptr;
    for (const auto& tile : island->tiles)
        if (const auto* post = dynamic_cast<const velmora::TradePostTileStruct*>(tile.get())) return post;
    return nullptr;
}

// Goods of the storage's the road may sell back besides.
constexpr int32_t kSold = 2;

RoadStep SailToTheNearestTradePost() {
    return {"sail by clicks to the nearest trade post with the goods a storage takes, and dock", [](Player& p) {
                // A post counts only if it stocks each item the storage costs plus kSold more,
                // because the trading step may have to buy two extra of one of them. For a cost of
                // 5 the post must hold 7, whatever the ship already carries.
                const int32_t post = sea::NearestIsland([](const velmora::IslandMapStruct& i) {
                    const velmora::TradePostTileStruct* stock = PostOf(&i);
                    if (!stock) return false;
                    for (const Cost& cost : StorageCosts())
                        if (cost.rType == Cost::resType::item && stock->tileItems.CountAmount(cost.id) < cost.amount + kSold)
                            return false;
                    return true;
                });
                return p.Check(post >= 0, "no other island's trade post has the goods a storage takes") &&
                       sea::SailAndVisit(p, post);
            }};
}

// Plays one trade and checks that the gold moved by the balance the exchange showed, one way.
bool Settle(Player& p, Ledger& ledger, island::Trade& trade, bool buying) {
    // Noted before the trade, as the balance is checked against it. A positive paid is gold
    // leaving the player: from 100 gold, paid 30 must leave 70, and a sale with paid -12 must
    // leave 112.
    const int32_t gold = Gold();
    if (!island::TradeAtThePost(p, trade)) return false;
    // The exchange moves goods without a message: the book takes them as the trade read them.
    if (trade.buy > 0) ledger.BookGoods(trade.buyKey, trade.buy);
    // Goods sold leave the hold, so they are booked as a negative amount.
    if (trade.sell > 0) ledger.BookGoods(trade.sellKey, -trade.sell);
    const std::string what = buying ? "buying " + trade.buyKey : "selling " + trade.sellKey;
    // The direction is checked first: a purchase shown as free or a sale that brings nothing fails
    // here even if the gold agrees with the balance.
    return p.Check(buying ? trade.paid > 0 : trade.paid < 0,
                   what + " showed a balance of " + std::to_string(trade.paid)) &&
           p.Check(Gold() == gold - trade.paid, what + " changed the gold by " + std::to_string(Gold() - gold) +
                                                    ", the exchange showed " + std::to_string(-trade.paid));
}

// Keeps the trading step from picking a good for sale that the storage will need.
bool TakenByTheStorage(const std::string& key) {
    for (const Cost& cost : StorageCosts())
        if (cost.rType == Cost::resType::item && cost.id == key) return true;
    return false;
}

RoadStep BuyAndSellAtThePost(SandboxRoadState& state) {
    return {"buy at the post the goods a storage takes, and sell goods from the hold", [&state](Player& p) {
                // Expects the ship to be docked where the sailing step left it.
                const velmora::TradePostTileStruct* post = PostOf(IslandAt());
                if (!p.Check(post != nullptr, "the island has no trade post")) return false;
                // A good the ship set out with that the post deals in; without one, two more of
                // the storage's goods are bought to be sold back.
                std::string sold;
                // The first fitting good wins, since later ones are skipped once sold is set.
                // Empty slots in the raw list are null and have to be tested before the amount is
                // read.
                for (const auto& item : Hold().getRawItems())
                    if (sold.empty() && item && item->amount >= kSold && post->getPrice(item->key) > 0 &&
                        !TakenByTheStorage(item->key))
                        sold = item->key;
                for (const Cost& cost : StorageCosts()) {
                    if (cost.rType != Cost::resType::item) continue;
                    // With nothing else to sell, the first item among the costs becomes the good
                    // to sell back, and only that one is bought in excess.
                    if (sold.empty()) sold = cost.id;
                    // For a cost of 5 with 1 in the hold this gives 4, or 5 + 2 - 1 = 6 when the
                    // same good is to be sold back.
                    const int32_t wanted = cost.amount + (sold == cost.id ? kSold : 0) - Hold().CountAmount(cost.id);
                    // The hold already covers this cost, and a trade for zero or less would fail
                    // the balance check in Settle.
                    if (wanted <= 0) continue;
                    if (!p.Check(post->tileItems.CountAmount(cost.id) >= wanted,
                                 "the post has " + std::to_string(post->tileItems.CountAmount(cost.id)) + " " +
                                     cost.id + " in stock, not the " + std::to_string(wanted) + " wanted"))
                        return false;
                    island::Trade buying;
                    buying.buyKey = cost.id;
                    buying.buy = wanted;
                    if (!Settle(p, *state.ledger, buying, true)) return false;
                }
                // Selling comes last because the fallback good may not be aboard until it is
                // bought. Selling 2 out of 7 then still leaves the 5 the storage takes.
                island::Trade selling;
                selling.sellKey = sold;
                selling.sell = kSold;
                return Settle(p, *state.ledger, selling, false);
            }};
}

RoadStep HireASailor() {
    return {"hire a sailor at a house", [](Player& p) {
                if (island::BuildingIndex("velmora_house") < 0) {
                    // Not every trade post stands beside houses: the nearest island with one.
                    const int32_t town = sea::NearestIsland(
                        [](const velmora::IslandMapStruct& i) { return HasBuilding(i, "velmora_house"); });
                    // The order counts: the ship has to leave the present island for the sea
                    // before it can sail on to the town.
                    if (!(p.Check(town >= 0, "no island has a house") && steps::BackToSea().play(p) &&
                          sea::SailAndVisit(p, town)))
                        return false;
                }
                // Crew and gold are read only after any sailing, right before the tap, so that the
                // checks below measure the hiring alone.
                velmora::ShipData& ship = *ActiveGame()->getPlayerShip();
                const int32_t crew = ship.crew;
                const int32_t gold = Gold();
                if (!p.Check(crew < ship.maxCrew, "the ship has no room for more crew")) return false;
                // The index is looked up again because the ship may now be at another island than
                // the one tested at the start.
                if (!island::TapBuilding(p, island::BuildingIndex("velmora_house"))) return false;
                if (!p.ClickCaption("Hire one")) return false;
                p.Seconds(1.0f);
                // The price itself is not known here, only that there was one. Booked then
                // compares the exact sum with the ledger.
                return p.Check(ship.crew == crew + 1, "the crew is " + std::to_string(ship.crew) + ", not " +
                                                         std::to_string(crew + 1)) &&
                       p.Check(Gold() < gold, "hiring cost nothing");
            }};
}

RoadStep BuyAnIsland() {
    return {"sail to the nearest island for sale the gold pays for with a storage, and buy it", [](Player& p) {
                // The storage's gold is set aside before looking for an island, or the building
                // step could not pay. With 1000 gold and a storage costing 200, an island may cost
                // up to 800, that price included.
                const int32_t purse = Gold() - GoldOf(StorageCosts());
                const int32_t forSale = sea::NearestIsland([purse](const velmora::IslandMapStruct& i) {
                    return i.ownership == Owner::Purchasable &&
                           velmora::ResourceGatheringSceneControls::getIslandPrice(static_cast<int32_t>(i.islandType)) <=
                               purse;
                });
                if (!(p.Check(forSale >= 0, "no island for sale costs at most " + std::to_string(purse)) &&
                      sea::SailAndVisit(p, forSale)))
                    return false;
                // Taken before the purchase, so that the check at the end looks at the same island
                // whose dialog was confirmed.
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

RoadStep BuildTheStorage(SandboxRoadState& state) {
    return {"build a storage on the island bought, paid with the goods from the post", [&state](Player& p) {
                // No step back to sea lies between the purchase and this one, so the session still
                // points to the island just bought.
                velmora::IslandMapStruct* island = IslandAt();
                if (!p.Check(island && island->ownership == Owner::ByPlayer, "not on the player's island")) return false;
                // The bar's island button opens the build menu on an island of the player's.
                if (!p.Click("Canvas/BottomBar/Island")) return false;
                // Filled in by the condition polled below; it stays null until the menu exists and
                // has a button for the storage.
                velmora::BuildTileButton* storage = nullptr;
                if (!p.Check(p.Within(2.0f,
                                      [&] {
                                          auto* menu = engine::SceneManager::FindObjectOfType<velmora::BuildTileMenu>(false);
                                          // Without a menu the loop runs over an empty list, so
                                          // the wait goes on instead of reading a null pointer.
                                          for (velmora::BuildTileButton* b : menu ? menu->Buttons() : std::vector<velmora::BuildTileButton*>{})
                                              if (b->building_key == kStorage) storage = b;
                                          return storage != nullptr;
                                      }),
                             "the build menu offers no storage"))
                    return false;
                // The menu slides in before its buttons take a click.
                p.Seconds(1.0f);
                const std::vector<Cost>& costs = StorageCosts();
                velmora::GameSession& game = *ActiveGame();
                // Checked before the click so that a failure names its cause, a locked button or
                // missing means, rather than only showing that nothing was built.
                if (!(p.Check(storage->activeButton, "the build menu will not build a storage here") &&
                      p.Check(velmora::ResourceCostHint::CanAfford(costs, game.resources, Hold()),
                              "the gold and the hold do not pay for a storage")))
                    return false;
                // What the hold must have left is worked out before building, while the old
                // amounts can still be read: 6 aboard and a cost of 5 leave 1.
                std::vector<std::pair<std::string, int32_t>> goodsLeft;
                for (const Cost& cost : costs)
                    if (cost.rType == Cost::resType::item)
                        goodsLeft.emplace_back(cost.id, Hold().CountAmount(cost.id) - cost.amount);
                const size_t before = island->tiles.size();
                const int32_t gold = Gold();
                if (!p.ClickOn(storage->GetGameObject(), "the storage's build button")) return false;
                if (!p.Check(p.Within(2.0f, FrontEnd::DialogTakesInput), "building was not asked to be confirmed") ||
                    !p.Click("Canvas/ModalMenu/Dialog/Yes"))
                    return false;
                // Exactly one tile more is expected; the click only counts as a building once the
                // island's own list has grown.
                if (!p.Check(p.Within(2.0f, [&] { return island->tiles.size() == before + 1; }), "nothing was built"))
                    return false;
                // The camera moves over to the new building.
                p.Seconds(1.0f);
                // The new tile stands at the end of the list, so its index is the old count: with
                // 6 tiles before, the storage is number 6, counted from 0.
                const int32_t index = static_cast<int32_t>(before);
                velmora::IslandChainRenderer* renderer = velmora::LocalMapScene::instance->islandRenderer;
                // The model, the drawing and the purse are checked one after another, as a tile in
                // the list alone does not prove that the island shows it or that it was paid for.
                if (!(p.Check(island->tiles.back()->buildingType == kStorage,
                              "the island's new building is " + island->tiles.back()->buildingType) &&
                      p.Check(renderer && renderer->DrawnBuilding(index), "the storage is not drawn on the island") &&
                      p.Check(Gold() == gold - GoldOf(costs), "building cost " + std::to_string(gold - Gold()) +
                                                                  " gold, not " + std::to_string(GoldOf(costs)))))
                    return false;
                for (const auto& [key, left] : goodsLeft)
                    if (!p.Check(Hold().CountAmount(key) == left, "the hold has " + std::to_string(Hold().CountAmount(key)) +
                                                                      " " + key + " after building, not " +
                                                                      std::to_string(left)))
                        return false;
                // The goods used are booked by hand, once the hold is known to have given them up.
                // Booked goes over the book right after this step and would find the hold short
                // without these entries.
                for (const Cost& cost : costs)
                    if (cost.rType == Cost::resType::item) state.ledger->BookGoods(cost.id, -cost.amount);
                return true;
            }};
}

RoadStep AWeekAtSea() {
    return {"a week passes at sea under fast-forward and its upkeep is paid", [](Player& p) {
                // The bill is reckoned before time runs, from the game as it stands at the start
                // of the step. The gold must fall by just that much: 500 with a bill of 30 must
                // end at 470, so any other gain or loss during the week fails too.
                const int32_t bill = velmora::WeeklyUpkeep::For(*ActiveGame()).Total();
                const int32_t gold = Gold();
                return sea::FastForwardToTheNextWeek(p) &&
                       p.Check(Gold() == gold - bill, "the week cost " + std::to_string(gold - Gold()) +
                                                          " gold, the bill said " + std::to_string(bill));
            }};
}

}  // namespace

// Making the table plays nothing; the steps run later and hold the state by reference, so the
// caller must keep it alive until the road has ended. The new game goes into slot 0, the same slot
// that is compared and continued at the end.
std::vector<RoadStep> SandboxRoad(const SandboxRoadOptions& options, SandboxRoadState& state) {
    return {
        steps::StartTheGame(options.padStartsTheGame),
        steps::NewSandboxGame(0, 12, 1000),
        OpenTheBook(state),
        Booked(state, "refuelling", steps::RefuelAtTheDepot()),
        steps::BackToSea(),
        SailToTheNearestTradePost(),
        Booked(state, "trading", BuyAndSellAtThePost(state)),
        Booked(state, "hiring crew", HireASailor()),
        steps::BackToSea(),
        Booked(state, "buying an island", BuyAnIsland()),
        Booked(state, "building", BuildTheStorage(state)),
        steps::BackToSea(),
        Booked(state, "paying the week's upkeep", AWeekAtSea()),
        steps::LeaveForTheMainMenu(),
        {"the save file holds the game as it was left, and the book all its gold",
         [&state](Player& p) {
             // The save has to be finished before the file is looked for, or the check could come
             // too early.
             velmora::Profile::FinishSaving();
             if (!p.Check(engine::Files::Exists(velmora::Profile::SAVE_FILE), "no save file was written")) return false;
             // Copied as bytes while the old profile still exists, since the session itself does
             // not outlive it.
             state.sessionLeft = SessionBytes(*ActiveGame());
             return BookAddsUp(p, state);
         }},
        {"the profile thrown away and the game started again",
         [&state](Player& p) {
             // The new profile's default slots announce gold that is no game's.
             state.ledger->Close();
             // Pointers into the old session are dead from here on. Only the bytes in sessionLeft
             // carry the game over to the comparison.
             GameWorld::ThrowProfileAway();
             return steps::StartTheGame().play(p);
         }},
        {"the slot read back from the file equals the game left",
         [&state](Player& p) {
             velmora::Profile* profile = velmora::Profile::getInstance();
             if (!p.Check(profile && profile->IsSetup(), "the profile is not set up")) return false;
             // The slot is read before it is continued, as playing on could change the session.
             const std::vector<uint8_t> read = SessionBytes(*profile->sessions[0]);
             // The session left goes first and the one read back second: only the second may list
             // extra empty slots and still count as equal.
             const std::string difference = FirstDifference(state.sessionLeft, read);
             return p.Check(difference == "equal", "the session read back differs: " + difference);
         }},
        steps::ContinueSlot(0, "NavigationScene"),
    };
}

}  // namespace playthrough
