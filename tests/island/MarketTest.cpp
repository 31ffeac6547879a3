#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "island/Human.h"
#include "island/WaypointFollower.h"
#include "island/work/CrateStorage.h"
#include "tests/core/BusRecorder.h"
#include "tests/island/WorkSitesFixture.h"
#include "world/records/MarketTileStruct.h"

namespace {

using velmora::GameSkills;
using velmora::Market;
using Status = Market::Status;

class MarketTest : public worktest::WorkSitesTest {
protected:
    void SetUp() override {
        WorkSitesTest::SetUp();
        market.peopleIndicator = {5, 5, 5, 5, 5};
    }
    // As the exchange screen does: out of the hold onto the stall, at a price.
    void SetOut(const std::string& good, int32_t amount, int32_t price, float chance = 0.95f) {
        Hold().Add(good, amount, 20);
        ASSERT_EQ(Hold().RemoveItem(good, amount, true), amount);
        const int32_t slot = stall->resourceContainer.Add(good, amount, 20).firstIndex;
        velmora::PriceSetter::PriceSetting setting;
        setting.salePrice = price;
        setting.salePercentage = chance;
        stall->SetPrice(slot, setting);
        setOut[good] += amount;
    }
    void Start(velmora::MarketTileStruct* tile) {
        stall->StartTradePrep(tile, &Ship(), nullptr, [this](Market* m) { finished.push_back(m); }, crew,
                              connector->GetPathTo(ship, stallDisplay, true));
    }
    bool StepUntilDone(int frames = 4000) {
        return host->StepUntil([this] { return stall->status == Status::DONE; }, frames);
    }
    int32_t Supply(const std::string& good) const { return session.economy.GetSupply(good); }
    // Units of a good sold so far, as the bazaar counts them.
    int32_t Sold(const std::string& good) const { return Supply(good) - 5; }

    velmora::MarketTileStruct market{"velmora_market", 0, 0};
    std::map<std::string, int32_t> setOut;
    std::vector<Market*> finished;
};

TEST_F(MarketTest, TheStallSellsEverySetOutUnitAtTheSetPricesAndTheGoldAddsUp) {
    // Every passer-by buys: the best chance a price gives, and the captain's sales skill.
    SetSkill(GameSkills::MARKET_SUCCESS_PERCENTAGE_SKILL_ID, 2);
    SetOut("res_apple", 12, 9);
    SetOut("res_wood", 8, 5);
    const int32_t goldBefore = Gold();
    Start(&market);
    ASSERT_TRUE(StepUntilDone());
    EXPECT_EQ(finished, (std::vector<Market*>{stall}));
    EXPECT_EQ(Gold() - goldBefore, 12 * 9 + 8 * 5);
    EXPECT_EQ(Hold().CountAmount("res_apple"), 0);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 0);
    EXPECT_EQ(Hold().CountAmount("res_stone"), 5);
    EXPECT_EQ(Sold("res_apple"), 12);
    EXPECT_EQ(Sold("res_wood"), 8);
    // Nothing is left at the stall for the scene to hand back.
    EXPECT_TRUE(stall->confirmedTradeContainer.IsEmpty());
    EXPECT_TRUE(stall->resourceContainer.IsEmpty());
}

TEST_F(MarketTest, EachSaleIsPaidAtOnceAndUnsoldGoodsNeverLeaveTheHold) {
    SetOut("res_apple", 12, 9, 0.6f);
    SetOut("res_tea", 5, 20, 0.6f);
    const int32_t goldBefore = Gold();
    Start(&market);
    // The goods are back aboard as soon as the trade starts; the stall only shows them.
    EXPECT_EQ(Hold().CountAmount("res_apple"), 12);
    EXPECT_EQ(stall->resourceContainer.CountAmount("res_apple"), 12);
    const auto holds = [&] {
        for (const char* good : {"res_apple", "res_tea"})
            if (Hold().CountAmount(good) + Sold(good) != setOut[good]) return false;
        return Gold() - goldBefore == 9 * Sold("res_apple") + 20 * Sold("res_tea");
    };
    // Whenever the game could be saved, every unit is either aboard or sold and paid for.
    for (int frame = 0; frame < 3000 && stall->status != Status::DONE; ++frame) {
        host->Step(1);
        ASSERT_TRUE(holds()) << "frame " << frame;
        if (Sold("res_apple") + Sold("res_tea") >= 4) break;
    }
    ASSERT_NE(stall->status, Status::DONE);
    // The scene ends in the middle of the trade: nothing is lost and nothing comes twice.
    const int32_t apples = Hold().CountAmount("res_apple");
    const int32_t gold = Gold();
    ASSERT_TRUE(host->LoadScene(kScene));
    host->Step(200);
    EXPECT_TRUE(holds());
    EXPECT_EQ(Hold().CountAmount("res_apple"), apples);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(MarketTest, TheBargainingSkillRaisesEachPriceInSinglePrecisionTruncated) {
    SetSkill(GameSkills::MARKET_SUCCESS_PERCENTAGE_SKILL_ID, 2);
    SetSkill(GameSkills::MARKET_PRICE_SKILL_ID, 1);  // 13 % more
    SetOut("res_wood", 15, 10);
    velmora::testing::BusRecorder gold({"resources"});
    Start(&market);
    ASSERT_TRUE(StepUntilDone());
    int32_t units = 0;
    for (const auto& entry : gold.entries) {
        const int32_t paid = entry.message.Get<int32_t>(1);
        // 11.3 for one unit, 22.6 for two: cut down, never rounded up.
        ASSERT_TRUE(paid == 11 || paid == 22) << paid;
        units += paid == 11 ? 1 : 2;
    }
    EXPECT_EQ(units, 15);
}

struct CrewCase {
    const char* name;
    int32_t crew;
    int32_t mostCarriers;
    friend void PrintTo(const CrewCase& c, std::ostream* os) { *os << c.name; }
};

class MarketCrewTest : public MarketTest, public ::testing::WithParamInterface<CrewCase> {};

TEST_P(MarketCrewTest, CarriersNeverOutnumberTheCrewAndEveryStackReachesThePile) {
    Ship().crew = GetParam().crew;
    for (const char* good : {"res_apple", "res_wood", "res_tea", "res_sand", "res_spices"}) SetOut(good, 3, 4);
    Start(nullptr);
    int32_t most = 0;
    while (stall->status == Status::PREPARING && host->FrameCount() < 3000) {
        host->Step(1);
        most = std::max(most, stall->crewInUse);
    }
    EXPECT_EQ(most, GetParam().mostCarriers);
    ASSERT_EQ(stall->status, Status::TRADING);
    EXPECT_EQ(stall->confirmedTradeContainer.ItemAmount(), 15);
    EXPECT_EQ(stall->crateStorage->crates.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Crews, MarketCrewTest,
                         ::testing::Values(CrewCase{"One", 1, 1}, CrewCase{"Three", 3, 3},
                                           // A ship without crew: the captain carries alone.
                                           CrewCase{"None", 0, 1}),
                         [](const ::testing::TestParamInfo<CrewCase>& info) { return std::string(info.param.name); });

TEST_F(MarketTest, ADayWithoutPassersByEndsTheTradeWithTheGoodsStillAboard) {
    SetOut("res_apple", 6, 9);
    const int32_t goldBefore = Gold();
    Start(nullptr);
    ASSERT_TRUE(StepUntilDone());
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(Hold().CountAmount("res_apple"), 6);
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_TRUE(stall->confirmedTradeContainer.IsEmpty());
}

TEST_F(MarketTest, PricesBelongToTheGoodInTheirSlotAndAnUnknownGoodTakesTheFirst) {
    SetOut("res_apple", 2, 9);
    SetOut("res_wood", 2, 5);
    EXPECT_EQ(stall->settings[0].key, "res_apple");
    EXPECT_EQ(stall->settings[1].key, "res_wood");
    EXPECT_EQ(stall->GetPrice(1), 5);
    EXPECT_EQ(stall->GetPrice(2), 0);
    EXPECT_EQ(stall->GetSettingOf("res_wood").salePrice, 5);
    EXPECT_EQ(stall->GetSettingOf("res_tea").salePrice, 9);
    // A price stored for an empty slot belongs to no good.
    stall->SetPrice(5, velmora::PriceSetter::PriceSetting{"res_tea", 1, 40, 0.5f, 0.5f});
    EXPECT_EQ(stall->settings[5].key, "");
}

TEST_F(MarketTest, OnlyTheStallsOwnCarriersPutTheirCratesOnThePile) {
    // A sailor of another errand walks past the pile with a crate of wood.
    engine::GameObject* passer = crew->CreateHuman(connector->GetPathTo(ship, groveDisplay, false), {-230.0f, -40.0f, 0.0f},
                                                   velmora::ResourceContainer::StoredItem("res_wood", 4), nullptr);
    ASSERT_NE(passer, nullptr);
    host->Step(200);
    EXPECT_TRUE(stall->confirmedTradeContainer.IsEmpty());
    EXPECT_TRUE(stall->crateStorage->crates.empty());
}

}  // namespace
