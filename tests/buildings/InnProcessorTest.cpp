/*
 * Checks the supply rows of an inn: how much bread and juice can be handed over, and what a click
 * moves. The tests set the ship's hold and the inn's record, read the option list, and follow
 * clicks through to the refreshed list. One processor serves a whole test, so it must read the
 * record anew for each list.
 */
#include "buildings/processors/InnProcessor.h"

#include "tests/buildings/EverydayProcessorFixture.h"

namespace velmora::testing {
namespace {

class InnProcessorTest : public EverydayProcessorTest {
protected:
    // Declared before the processor, which takes its address; members are built in this order.
    InnTileStruct& inn = AddRecord<InnTileStruct>(AddIsland(), IslandTileStruct::INN_IDENTIFICATOR, 0);
    InnProcessor processor{&inn};
};

struct InnCase {
    int32_t bread, juice, breadAboard, juiceAboard, trust;
    std::vector<std::string> rows;
};

// An offer is the smaller of what is aboard and the room left up to 20: with 3 juice stored and 30
// aboard, 17. A full store gets no row, and an empty hold gets a request to bring goods. Trust
// runs from 0, untrusted, to 4, loyal.
TEST_F(InnProcessorTest, RowsFollowStockAndHold) {
    const InnCase cases[] = {
        {18, 0, 5, 0, 0, {"provide_bread:2", "[bring_juice_to_the_inn]", "[trust_level:trust_untrusted]"}},
        {20, 20, 5, 5, 4, {"[trust_level:trust_loyal]"}},
        {0, 19, 0, 7, 2, {"[bring_bread_to_the_inn]", "provide_juice:1", "[trust_level:trust_normal]"}},
        {3, 3, 4, 30, 1, {"provide_bread:4", "provide_juice:17", "[trust_level:trust_weary]"}},
        {20, 0, 0, 1, 3, {"provide_juice:1", "[trust_level:trust_elevated]"}},
    };
    for (const InnCase& c : cases) {
        // A fresh hold of equal capacity, so goods from the previous case do not add up.
        Hold() = ResourceContainer(Hold().storageCapacity);
        if (c.breadAboard) Hold().Add("res_bread", c.breadAboard, 20);
        if (c.juiceAboard) Hold().Add("res_apple_juice", c.juiceAboard, 20);
        inn.breadStored = c.bread;
        inn.juiceStored = c.juice;
        inn.trustRating = c.trust;
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(list.welcomeMessage, "velmora_inn");
        EXPECT_EQ(Rows(list), c.rows) << "bread " << c.bread << " juice " << c.juice;
    }
}

TEST_F(InnProcessorTest, ProvidingMovesGoodsAndRefreshesInPlace) {
    Hold().Add("res_bread", 5, 20);
    Hold().Add("res_apple_juice", 2, 20);
    inn.breadStored = 18;
    const auto list = processor.getBuildingOptions();
    EXPECT_EQ(Find(list, "provide_bread:2")->icon, Icon::STORE);
    EXPECT_EQ(Find(list, "provide_juice:2")->icon, Icon::LIQUIDS);
    Click(list, "provide_bread:2");
    EXPECT_EQ(inn.breadStored, 20);
    EXPECT_EQ(Hold().CountAmount("res_bread"), 3);
    ASSERT_EQ(panel.refreshed.size(), 1u);
    // Bread is now full at 20, so its row is gone although 3 are still aboard.
    EXPECT_EQ(Rows(panel.refreshed[0]), (std::vector<std::string>{"provide_juice:2", "[trust_level:trust_untrusted]"}));
    Click(panel.refreshed[0], "provide_juice:2");
    EXPECT_EQ(inn.juiceStored, 2);
    EXPECT_EQ(Hold().CountAmount("res_apple_juice"), 0);
    EXPECT_EQ(panel.closes, 0);
}

TEST_F(InnProcessorTest, HoversExplainBreadAndJuice) {
    Hold().Add("res_bread", 1, 20);
    Hold().Add("res_apple_juice", 1, 20);
    const auto list = processor.getBuildingOptions();
    Find(list, "provide_bread:1")->hoverCallback();
    Find(list, "provide_juice:1")->hoverCallback();
    ASSERT_EQ(panel.explanations.size(), 2u);
    EXPECT_EQ(panel.explanations[0].first, "provide_bread_tip");
    EXPECT_EQ(panel.explanations[0].second, "provide_bread_explanation");
    EXPECT_EQ(panel.explanations[1].first, "provide_juice_tip");
    EXPECT_EQ(panel.explanations[1].second, "provide_juice_explanation");
}

}  // namespace
}  // namespace velmora::testing
