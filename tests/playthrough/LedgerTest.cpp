// The ledger's count of goods on a small running world: what the player's storages announce they
// took in is booked and adds up, goods of islands not the player's count for nothing, and a unit
// that changes without being booked is named with the counts that disagree.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ShipData.h"
#include "tests/playthrough/Ledger.h"
#include "tests/world/WorldFixture.h"
#include "world/records/StorageTileStruct.h"

namespace playthrough {
namespace {

using velmora::IslandMapStruct;
using velmora::IslandTileStruct;
using Owner = IslandMapStruct::Ownership;

class LedgerGoodsTest : public velmora::testing::WorldTest {
public:
    LedgerGoodsTest() {
        session.ships.push_back(std::make_unique<velmora::ShipData>(velmora::ShipData::SHIP_TYPE::STARTER, 4, 1, 2, 4, 8,
                                                                     3.f, 3.f, 0.2f, 1, 100, 45.f));
    }
    velmora::ResourceContainer& Hold() { return session.ships.front()->mainShipContainer; }

    // A day's production of `amount` stone on a new island of that owner, into its storage, as the
    // map stores it (the storage tells what it took in).
    velmora::StorageTileStruct& Produce(Owner owner, int32_t amount) {
        IslandMapStruct& island = AddIsland(owner);
        velmora::StorageTileStruct& storage = AddStorage(island);
        storage.ProduceResource("res_stone", amount, -1, true);
        return storage;
    }
};

struct GoodsCase {
    const char* name;
    std::function<void(LedgerGoodsTest&, Ledger&)> play;
    std::string broken;  // what GoodsBreak names, "" when the book adds up
};

class LedgerGoodsCases : public LedgerGoodsTest, public ::testing::WithParamInterface<GoodsCase> {};

TEST_P(LedgerGoodsCases, TheCountIsTheLastOnePlusWhatWasBooked) {
    Hold().Add("res_wood", 2, 20);
    Ledger ledger;
    GetParam().play(*this, ledger);
    EXPECT_EQ(ledger.GoodsBreak(), GetParam().broken);
    // The count now is where the next one starts.
    EXPECT_EQ(ledger.GoodsBreak(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LedgerGoodsCases,
    ::testing::Values(
        GoodsCase{"StorageIntakeOfThePlayer",
                  [](LedgerGoodsTest& t, Ledger&) {
                      EXPECT_EQ(t.Produce(Owner::ByPlayer, 5).inventory.CountAmount("res_stone"), 5);
                  },
                  ""},
        GoodsCase{"StorageIntakeOfAnotherOwner",
                  [](LedgerGoodsTest& t, Ledger& ledger) {
                      EXPECT_EQ(t.Produce(Owner::ByAiNonPurchasable, 5).inventory.CountAmount("res_stone"), 5);
                      EXPECT_EQ(ledger.PlayersGoods().count("res_stone"), 0u);
                  },
                  ""},
        GoodsCase{"ATradeBookedByItsStep",
                  [](LedgerGoodsTest& t, Ledger& ledger) {
                      t.Hold().RemoveItem("res_wood", 2, false);
                      t.Hold().Add("res_apple", 3, 20);
                      ledger.BookGoods("res_wood", -2);
                      ledger.BookGoods("res_apple", 3);
                  },
                  ""},
        GoodsCase{"AChangeNobodyBooked",
                  [](LedgerGoodsTest& t, Ledger&) { t.Hold().RemoveItem("res_wood", 1, false); },
                  "res_wood: 2 counted, +0 booked, 1 held"},
        GoodsCase{"ABookingTheHoldDoesNotShow",
                  [](LedgerGoodsTest&, Ledger& ledger) { ledger.BookGoods("res_gem", 4); },
                  "res_gem: 0 counted, +4 booked, 0 held"}),
    [](const ::testing::TestParamInfo<GoodsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playthrough
