// A year at sea, played with the hands only: 365 in-game days of a sandbox game, a letter taken at
// the post office and handed in at its guild for the reward, then week after week the days passed
// under fast-forward with the bill paid, and each week the game saved by leaving for the main
// menu, the profile thrown away and the slot continued from the file. A ledger of the model's
// messages books every change of gold, and every unit of goods the game announces, under what the
// player was doing; the road proves that gold changes only through what it did (the fuel bought,
// the letter's reward, the weekly bill) by exactly what those come to, that the book adds up to the
// gold in the session and to the goods in all the player's containers at every step (the hold's
// batteries burn only while sailing, as the ship announces them), and that each week's game read
// back from the file equals the game left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/Ledger.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "world/quests/Quest.h"

namespace playthrough {
namespace {

constexpr int32_t kDaysInAYear = 365;
constexpr int32_t kGold = velmora::ResourceHolder::GOLD;

int32_t DaysPlayed() {
    const velmora::InGameTimer& t = ActiveGame()->timer;
    return (t.month * 4 + t.week) * t.daysInAWeek + t.day;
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
};

// The book must hold every change the session shows, and only changes from what the road did.
bool BookAddsUp(Player& p, const Year& year) {
    const std::string broken = year.ledger->Breaks(kGold, year.goldAtStart, Gold());
    if (!p.Check(broken.empty(), "the ledger does not add up: " + broken)) return false;
    const std::string goods = year.ledger->GoodsBreak();
    if (!p.Check(goods.empty(), "the goods the player holds are not what the book says: " + goods)) return false;
    // Sailing may burn the hold's batteries once the tank runs dry; it costs no gold.
    const auto stray =
        year.ledger->Outside({"refuelling", "paying the week's upkeep", "handing in a letter", "sailing"});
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

RoadStep Refuel(Year& year) {
    return {"the tank filled at the depot, booked as refuelling", [&year](Player& p) {
                year.ledger->During("refuelling");
                const size_t from = year.ledger->Entries().size();
                const int32_t gold = Gold();
                if (!steps::RefuelAtTheDepot().play(p)) return false;
                year.ledger->During("ashore");
                return p.Check(year.ledger->Sum(kGold, "refuelling", from) == Gold() - gold,
                               "the fuel's price is not what the book says it cost") &&
                       BookAddsUp(p, year);
            }};
}

RoadStep ALetterCarried(Year& year) {
    return {"a letter taken at the post office, carried to its guild and handed in for its reward",
            [&year](Player& p) {
                const int32_t office = island::BuildingIndex("velmora_postoffice");
                if (!(p.Check(office >= 0, "the first island has no post office") &&
                      island::TakeQuest(p, office, velmora::TranslationHandler::Translate("letter_delivery_task"))))
                    return false;
                const velmora::QuestGenerator::Quest* letter =
                    dynamic_cast<const velmora::QuestGenerator::Quest*>(ActiveGame()->questList.back().get());
                if (!p.Check(letter != nullptr, "the letter is not a quest")) return false;
                const int32_t target = letter->GetTargetIslandId();
                const int32_t tile = letter->GetTargetTileId();
                const int32_t reward = letter->goldReward;
                if (!steps::BackToSea().play(p)) return false;
                year.ledger->During("sailing");
                if (!sea::SailAndVisit(p, target)) return false;
                year.ledger->During("handing in a letter");
                const size_t from = year.ledger->Entries().size();
                const bool handedIn = island::HandInQuest(p, tile);
                year.ledger->During("ashore");
                return handedIn &&
                       p.Check(year.ledger->Sum(kGold, "handing in a letter", from) == reward,
                               "the book has " + std::to_string(year.ledger->Sum(kGold, "handing in a letter", from)) +
                                   " gold for the letter, its reward is " + std::to_string(reward)) &&
                       BookAddsUp(p, year) && steps::BackToSea().play(p);
            }};
}

RoadStep AWeek(Year& year, int32_t week) {
    return {"week " + std::to_string(week) + ": the days pass under fast-forward and the bill is paid",
            [&year](Player& p) {
                velmora::GameSession& game = *ActiveGame();
                const int32_t bill = velmora::WeeklyUpkeep::For(game).Total();
                const size_t from = year.ledger->Entries().size();
                const int32_t gold = Gold();
                year.ledger->During("paying the week's upkeep");
                const bool passed = sea::FastForwardToTheNextWeek(p);
                year.ledger->During("at sea");
                if (!passed) return false;
                const int32_t paid = -year.ledger->Sum(kGold, "paying the week's upkeep", from);
                ++year.weeks;
                std::string booked;
                for (size_t i = from; i < year.ledger->Entries().size(); ++i)
                    booked += "\n      " + Describe(year.ledger->Entries()[i]);
                return p.Check(paid == bill, "the book has " + std::to_string(paid) + " gold of upkeep, the bill said " +
                                                 std::to_string(bill) + "; booked:" + booked) &&
                       p.Check(Gold() == gold - bill, "the week cost " + std::to_string(gold - Gold()) + " gold") &&
                       BookAddsUp(p, year);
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
        // Without trading at the posts a year's full upkeep would sink the game: the bill is set at
        // nothing, and the book still shows that nothing else is charged.
        steps::NewSandboxGame(0, 12, 1000, true, 0),
        TheBookOpens(year),
        Refuel(year),
        ALetterCarried(year),
    };
    // Each week the bill is paid and the game goes through the file; the year is over once 365
    // days have passed.
    const int32_t weeks = (kDaysInAYear + velmora::InGameTimer::DAYS_IN_A_WEEK - 1) / velmora::InGameTimer::DAYS_IN_A_WEEK;
    for (int32_t week = 1; week <= weeks; ++week) {
        road.push_back(AWeek(year, week));
        road.push_back(ThroughTheFile(year, week));
    }
    road.push_back({"a year has passed and the book holds all of it", [&year, weeks](Player& p) {
                        return p.Check(DaysPlayed() >= kDaysInAYear, "only " + std::to_string(DaysPlayed()) + " days passed") &&
                               p.Check(year.weeks == weeks, "only " + std::to_string(year.weeks) + " weeks were paid for") &&
                               BookAddsUp(p, year);
                    }});
    PlayRoad("a year at sea", *player, road);
}

}  // namespace
}  // namespace playthrough
