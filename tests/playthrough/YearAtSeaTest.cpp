// A year at sea, played with the hands only: 365 in-game days of a sandbox game under the full
// weekly bill, a letter taken at the post office and handed in at its guild for the reward, then
// week after week the days passed under fast-forward with the bill paid, and each week the game
// saved by leaving for the main menu, the profile thrown away and the slot continued from the
// file. Whenever the purse runs low the captain earns the bill back with a letter: sailed to the
// nearest post office and on to the letter's guild from fuel depot to fuel depot, since a tank
// carries the ship only so far (a week that turns on the way is paid there), and at the letter's
// island the captain sells at its trade post what the last post sold him and buys a few units to
// sell at the next. A ledger of the model's messages books every change of gold, and every unit of
// goods the game announces, under what the player was doing (the trades' goods, which the game
// moves without a message, booked from what the trade read); the road proves that gold changes only
// through what it did (the fuel bought, the letters' rewards, the trades, the weekly bills) by
// exactly what those come to, that the book adds up to the gold in the session and to the goods in
// all the player's containers at every step (the hold's batteries burn only while sailing, as the
// ship announces them), that every week that turned was paid, and that each week's game read back
// from the file equals the game left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/Profile.h"
#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/Ledger.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/quests/Quest.h"
#include "world/records/TradePostTileStruct.h"

namespace playthrough {
namespace {

constexpr int32_t kDaysInAYear = 365;
constexpr int32_t kGold = velmora::ResourceHolder::GOLD;
// Below this the captain goes for a letter; a letter pays a few weeks' bill once the fuel for its
// errand is paid.
constexpr int32_t kLowPurse = 250;
// Units of a good bought at one post to be sold at the next.
constexpr int32_t kBought = 3;

int32_t DaysPlayed() {
    const velmora::InGameTimer& t = ActiveGame()->timer;
    return (t.month * 4 + t.week) * t.daysInAWeek + t.day;
}

int32_t WeeksTurned() {
    const velmora::InGameTimer& t = ActiveGame()->timer;
    return t.month * 4 + t.week;
}

class YearAtSeaTest : public PlaythroughTest {
protected:
    // A year is long: frames of an eighth of a second, as the front end's own tests take.
    YearAtSeaTest() { frameTime = 0.125f; }
};

// What the year keeps between its steps.
struct Year {
    std::unique_ptr<Ledger> ledger;
    int32_t goldAtStart = 0;
    int32_t weeks = 0;
    int32_t letters = 0;  // carried for the purse, after the first
    int32_t trades = 0;
};

// The book must hold every change the session shows, and only changes from what the road did.
bool BookAddsUp(Player& p, const Year& year) {
    const std::string broken = year.ledger->Breaks(kGold, year.goldAtStart, Gold());
    if (!p.Check(broken.empty(), "the ledger does not add up: " + broken)) return false;
    const std::string goods = year.ledger->GoodsBreak();
    if (!p.Check(goods.empty(), "the goods the player holds are not what the book says: " + goods)) return false;
    // Sailing may burn the hold's batteries once the tank runs dry; it costs no gold.
    const auto stray =
        year.ledger->Outside({"refuelling", "paying the week's upkeep", "handing in a letter", "trading", "sailing"});
    if (!p.Check(stray.empty(), stray.empty() ? "" : "the book changed outside what the road did: " + Describe(stray.front())))
        return false;
    return p.Check(year.ledger->Sum(kGold, "sailing") == 0, "sailing cost gold");
}

RoadStep TheBookOpens(Year& year) {
    return {"the ledger opens on the new game's gold", [&year](Player& p) {
                year.ledger = std::make_unique<Ledger>();
                year.goldAtStart = Gold();
                return p.Check(year.goldAtStart > 0, "the game starts without gold");
            }};
}

// The week turned by `turnTheWeek` and its bill paid at the summary, booked as the week's upkeep:
// the book's sum and the gold the session lost must both be the bill.
bool PaidInFull(Player& p, Year& year, const std::function<bool(Player&)>& turnTheWeek) {
    const int32_t bill = velmora::WeeklyUpkeep::For(*ActiveGame()).Total();
    const size_t from = year.ledger->Entries().size();
    const int32_t gold = Gold();
    const std::string doing = year.ledger->Activity();
    year.ledger->During("paying the week's upkeep");
    const bool turned = turnTheWeek(p);
    year.ledger->During(doing);
    if (!turned) return false;
    const int32_t paid = -year.ledger->Sum(kGold, "paying the week's upkeep", from);
    ++year.weeks;
    std::string booked;
    for (size_t i = from; i < year.ledger->Entries().size(); ++i) booked += "\n      " + Describe(year.ledger->Entries()[i]);
    return p.Check(paid == bill, "the book has " + std::to_string(paid) + " gold of upkeep, the bill said " +
                                     std::to_string(bill) + "; booked:" + booked) &&
           p.Check(Gold() == gold - bill, "the week cost " + std::to_string(gold - Gold()) + " gold") &&
           BookAddsUp(p, year);
}

// Fills the tank at the island's depot, booked as refuelling: the book's sum must be what the
// fuel cost. An island without a depot, or a full tank, is passed by.
bool RefuelIfTheIslandCan(Player& p, Year& year) {
    velmora::ShipData& ship = *ActiveGame()->getPlayerShip();
    if (island::BuildingIndex("velmora_fueldepot") < 0 || !ship.needsFuel()) return true;
    year.ledger->During("refuelling");
    const size_t from = year.ledger->Entries().size();
    const int32_t gold = Gold();
    const bool filled = steps::RefuelAtTheDepot().play(p);
    year.ledger->During("ashore");
    return filled &&
           p.Check(year.ledger->Sum(kGold, "refuelling", from) == Gold() - gold,
                   "the fuel's price is not what the book says it cost") &&
           BookAddsUp(p, year);
}

RoadStep Refuel(Year& year) {
    return {"the tank filled at the depot, booked as refuelling", [&year](Player& p) {
                return p.Check(island::BuildingIndex("velmora_fueldepot") >= 0, "the first island has no fuel depot") &&
                       RefuelIfTheIslandCan(p, year);
            }};
}

// A full tank carries the starting ship about 620 units of the map; a leg is planned to use at
// most three quarters of what the tank holds, so a head wind or a detour does not strand it.
constexpr float kReachOfAFullTank = 620.0f;
constexpr float kLegShare = 0.75f;

float Reach(const velmora::ShipData& ship) { return kReachOfAFullTank * kLegShare * ship.currentFuel / ship.maxFuel; }

// The islands to put in at on the way to the target, the target last: from depot to depot, each
// leg one a full tank carries (the first what the tank holds now), the fewest stops first (every
// stop is a visit) and the shortest way among those. Empty when there is none.
std::vector<int32_t> LegsTo(int32_t target) {
    const velmora::GameMap* map = ActiveMap();
    const velmora::ShipData& ship = *ActiveGame()->getPlayerShip();
    std::vector<const velmora::IslandMapStruct*> stops;
    for (const auto& isle : map->islands)
        if (isle && (isle->islandId == target || isle->HasTile("velmora_fueldepot"))) stops.push_back(isle.get());
    // A stop more weighs more than any way across the map.
    constexpr double kStop = 1.0e6;
    const size_t none = stops.size();
    std::vector<double> cost(none, -1.0);
    std::vector<size_t> before(none, none);
    std::vector<bool> done(none, false);
    for (size_t i = 0; i < none; ++i) {
        const float d = engine::Vector2::Distance(stops[i]->mapPos, ship.mapPosition);
        if (d <= Reach(ship) && stops[i]->islandId != ActiveGame()->islandId) cost[i] = kStop + d;
    }
    const float fullLeg = kReachOfAFullTank * kLegShare;
    for (;;) {
        size_t next = none;
        for (size_t i = 0; i < none; ++i)
            if (!done[i] && cost[i] >= 0.0 && (next == none || cost[i] < cost[next])) next = i;
        if (next == none) return {};
        done[next] = true;
        if (stops[next]->islandId == target) {
            std::vector<int32_t> legs;
            for (size_t at = next; at != none; at = before[at]) legs.insert(legs.begin(), stops[at]->islandId);
            return legs;
        }
        for (size_t i = 0; i < none; ++i) {
            const float leg = engine::Vector2::Distance(stops[i]->mapPos, stops[next]->mapPos);
            if (done[i] || leg > fullLeg) continue;
            const double through = cost[next] + kStop + leg;
            if (cost[i] < 0.0 || through < cost[i]) {
                cost[i] = through;
                before[i] = next;
            }
        }
    }
}

// From the sea to the target island, putting in to fill the tank on the way (booked as
// refuelling, the sailing itself costing no gold), docked there with the tank filled if it sells
// fuel.
bool SailByTheDepots(Player& p, Year& year, int32_t target) {
    const std::vector<int32_t> legs = LegsTo(target);
    if (!p.Check(!legs.empty(), "no way from depot to depot reaches island " + std::to_string(target))) return false;
    for (size_t i = 0; i < legs.size(); ++i) {
        year.ledger->During("sailing");
        // A week may turn on the way; its bill is paid and booked as any other week's.
        const bool arrived =
            sea::SailAndVisit(p, legs[i], [&year](Player& q) { return PaidInFull(q, year, sea::PayTheWeek); });
        year.ledger->During("ashore");
        if (!(arrived && RefuelIfTheIslandCan(p, year))) return false;
        if (i + 1 < legs.size() && !steps::BackToSea().play(p)) return false;
    }
    return true;
}

// At the letter's island, when it has a trade post: what the hold carries from the last post is
// sold here if the post deals in it, and a few units of the cheapest good in stock are bought to
// be sold at the next (the batteries stay aboard for an empty tank). The gold moves by the balance
// the exchange showed, booked as trading; the exchange moves goods without a message, so the book
// takes them as the trade read them.
bool TradeOnTheWay(Player& p, Year& year) {
    const int32_t index = island::BuildingIndex("velmora_tradepost");
    if (index < 0) return true;
    const auto* post = dynamic_cast<const velmora::TradePostTileStruct*>(
        ActiveMap()->islands[static_cast<size_t>(ActiveGame()->islandId)]->tiles[static_cast<size_t>(index)].get());
    if (!p.Check(post != nullptr, "the trade post has no trade post's record")) return false;
    const velmora::ResourceContainer& hold = ActiveGame()->getPlayerShip()->mainShipContainer;
    island::Trade trade;
    for (const auto& item : hold.getRawItems())
        if (trade.sellKey.empty() && item && item->amount > 0 && item->key != velmora::ShipData::SHIP_BATTERY &&
            post->getPrice(item->key) > 0) {
            trade.sellKey = item->key;
            trade.sell = hold.CountAmount(item->key);
        }
    int32_t cheapest = 0;
    for (const auto& item : post->tileItems.getRawItems()) {
        if (!item || item->amount < kBought || item->key == trade.sellKey || item->key == velmora::ShipData::SHIP_BATTERY)
            continue;
        const int32_t price = post->getPrice(item->key);
        if (price > 0 && (trade.buyKey.empty() || price < cheapest)) {
            trade.buyKey = item->key;
            cheapest = price;
        }
    }
    if (!trade.buyKey.empty()) trade.buy = kBought;
    if (trade.sell == 0 && trade.buy == 0) return true;
    year.ledger->During("trading");
    const size_t from = year.ledger->Entries().size();
    const int32_t gold = Gold();
    const bool traded = island::TradeAtThePost(p, trade);
    if (traded) {
        year.ledger->BookGoods(trade.buyKey, trade.buy);
        year.ledger->BookGoods(trade.sellKey, -trade.sell);
    }
    year.ledger->During("ashore");
    if (!traded) return false;
    ++year.trades;
    return p.Check(Gold() == gold - trade.paid, "the trade changed the gold by " + std::to_string(Gold() - gold) +
                                                    ", the exchange showed " + std::to_string(-trade.paid)) &&
           p.Check(year.ledger->Sum(kGold, "trading", from) == -trade.paid,
                   "the book has " + std::to_string(year.ledger->Sum(kGold, "trading", from)) +
                       " gold for the trade, the exchange showed " + std::to_string(-trade.paid)) &&
           BookAddsUp(p, year);
}

// Docked at an island with a post office: the letter taken there, carried to its guild and handed
// in, the book's sum for it its reward, the tank filled where the guild's island sells fuel, and
// back to sea.
bool CarryALetter(Player& p, Year& year) {
    const int32_t office = island::BuildingIndex("velmora_postoffice");
    if (!(p.Check(office >= 0, "the island has no post office") &&
          island::TakeQuest(p, office, velmora::TranslationHandler::Translate("letter_delivery_task"))))
        return false;
    const velmora::QuestGenerator::Quest* letter =
        dynamic_cast<const velmora::QuestGenerator::Quest*>(ActiveGame()->questList.back().get());
    if (!p.Check(letter != nullptr, "the letter is not a quest")) return false;
    const int32_t target = letter->GetTargetIslandId();
    const int32_t tile = letter->GetTargetTileId();
    const int32_t reward = letter->goldReward;
    if (!(steps::BackToSea().play(p) && SailByTheDepots(p, year, target))) return false;
    year.ledger->During("handing in a letter");
    const size_t from = year.ledger->Entries().size();
    const bool handedIn = island::HandInQuest(p, tile);
    year.ledger->During("ashore");
    return handedIn &&
           p.Check(year.ledger->Sum(kGold, "handing in a letter", from) == reward,
                   "the book has " + std::to_string(year.ledger->Sum(kGold, "handing in a letter", from)) +
                       " gold for the letter, its reward is " + std::to_string(reward)) &&
           BookAddsUp(p, year) && TradeOnTheWay(p, year) && steps::BackToSea().play(p);
}

RoadStep ALetterCarried(Year& year) {
    return {"a letter taken at the post office, carried to its guild and handed in for its reward",
            [&year](Player& p) { return CarryALetter(p, year); }};
}

RoadStep ALetterOfTheWeek(Year& year, int32_t week) {
    return {"week " + std::to_string(week) + ": with the purse low, sailed to the nearest post office for a letter and handed it in",
            [&year](Player& p) {
                if (Gold() >= kLowPurse) return true;
                ++year.letters;
                const int32_t office = sea::NearestIsland(
                    [](const velmora::IslandMapStruct& isle) { return isle.HasTile("velmora_postoffice"); });
                if (!p.Check(office >= 0, "no other island has a post office")) return false;
                return SailByTheDepots(p, year, office) && CarryALetter(p, year);
            }};
}

RoadStep AWeek(Year& year, int32_t week) {
    return {"week " + std::to_string(week) + ": the days pass under fast-forward and the bill is paid",
            [&year](Player& p) {
                const bool paid = PaidInFull(p, year, sea::FastForwardToTheNextWeek);
                year.ledger->During("at sea");
                return paid;
            }};
}

RoadStep ThroughTheFile(Year& year, int32_t week) {
    return {"week " + std::to_string(week) + ": saved by leaving, read back from the file and continued",
            [&year](Player& p) {
                year.ledger->During("saving and reading back");
                if (!steps::LeaveForTheMainMenu().play(p)) return false;
                const std::vector<uint8_t> left = SessionBytes(*ActiveGame());
                year.ledger->Close();
                GameWorld::ThrowProfileAway();
                const bool started = steps::StartTheGame().play(p);
                year.ledger->Open();
                if (!started) return false;
                const std::string difference = FirstDifference(left, SessionBytes(*SlotGame(0)));
                if (!p.Check(difference == "equal", "the game read back differs: " + difference)) return false;
                if (!steps::ContinueSlot(0, "NavigationScene").play(p)) return false;
                // The sea's fade-in holds the pointer while it runs.
                p.Seconds(1.5f);
                year.ledger->During("at sea");
                return p.Check(sea::Open(), "the sea map did not open") && BookAddsUp(p, year);
            }};
}

TEST_F(YearAtSeaTest, AYearOfWeeksAddsUpToTheCoinAndEveryWeekReadsBackFromTheFile) {
    GameWorld::ReturningPlayer();
    Year year;
    std::vector<RoadStep> road = {
        steps::StartTheGame(),
        // The full weekly bill: the letters carried pay for it.
        steps::NewSandboxGame(0, 12, 1000, true, 1),
        TheBookOpens(year),
        Refuel(year),
        ALetterCarried(year),
    };
    // Each week the bill is paid and the game goes through the file; the year is over once 365
    // days have passed.
    const int32_t weeks = (kDaysInAYear + velmora::InGameTimer::DAYS_IN_A_WEEK - 1) / velmora::InGameTimer::DAYS_IN_A_WEEK;
    for (int32_t week = 1; week <= weeks; ++week) {
        road.push_back(ALetterOfTheWeek(year, week));
        road.push_back(AWeek(year, week));
        road.push_back(ThroughTheFile(year, week));
    }
    road.push_back({"a year has passed and the book holds all of it", [&year, weeks](Player& p) {
                        return p.Check(DaysPlayed() >= kDaysInAYear, "only " + std::to_string(DaysPlayed()) + " days passed") &&
                               p.Check(year.weeks >= weeks && year.weeks == WeeksTurned(),
                                       std::to_string(year.weeks) + " weeks were paid for, " +
                                           std::to_string(WeeksTurned()) + " turned") &&
                               p.Check(year.letters > 0, "the purse never ran low: the bill was not felt") &&
                               p.Check(year.trades > 0, "no letter's island had a trade post to trade at") &&
                               BookAddsUp(p, year);
                    }});
    PlayRoad("a year at sea", *player, road);
}

}  // namespace
}  // namespace playthrough


