/*
 * Checks the bank's rows and what they do to the purse and the account. One signed balance serves
 * both ways: above zero it is an investment, below zero a debt. The table tests set gold and
 * balance, ask the processor for its rows and compare them or click one; the others call the
 * processor or the factory directly.
 */
#include "buildings/processors/BankProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "tests/buildings/EverydayProcessorFixture.h"

namespace velmora::testing {
namespace {

class BankProcessorTest : public EverydayProcessorTest {
protected:
    // Declared before processor, which is built from its address: members are initialised in
    // declaration order.
    BankTileStruct& bank = AddRecord<BankTileStruct>(AddIsland(), "velmora_bank", 0);
    BankProcessor processor{&bank};
};

struct BankCase {
    int32_t gold;
    double balance;
    std::vector<std::string> rows;
};

TEST_F(BankProcessorTest, RowsFollowGoldAndBalance) {
    // The shares are whole-number divisions: 11 gold offers 1 and 5, and a part repayment is a
    // fifth, so 120 offers 24. A debt is shown rounded up (100.5 as 101), an investment rounded
    // down (250.7 as 250). Full repayment of 100 appears at 121 gold but not at 120.
    const BankCase cases[] = {
        {10, 0.0, {"[need_more_gold]"}},
        {11, 0.0, {"invest_ten_percent:1", "invest_fifty_percent:5"}},
        {120, -100.0, {"repay_part:24", "[current_money_owed:100]"}},
        {121, -100.0, {"repay_part:100", "repay_part:24", "[current_money_owed:100]"}},
        {1000, -100.5, {"repay_part:101", "repay_part:200", "[current_money_owed:101]"}},
        {5, -100.0, {"[need_more_gold]", "[current_money_owed:100]"}},
        {500, 0.5, {"invest_ten_percent:50", "invest_fifty_percent:250"}},
        {10, 250.7, {"[need_more_gold]", "[current_investment:250]", "withdraw_all:250"}},
        {99, 1.0, {"invest_ten_percent:9", "invest_fifty_percent:49", "[current_investment:1]", "withdraw_all:1"}},
    };
    for (const BankCase& c : cases) {
        SetGold(c.gold);
        bank.investment = c.balance;
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(Rows(list), c.rows) << "gold " << c.gold << " balance " << c.balance;
        EXPECT_EQ(list.welcomeMessage, "velmora_bank");
        EXPECT_EQ(list.tile, &bank);
        for (const auto& row : list.options)
            if (!row.blankText) {
                EXPECT_EQ(row.icon, Icon::INVEST) << row.name;
            }
    }
}

struct BankClick {
    int32_t gold;
    double balance;
    std::string row;
    int32_t goldAfter;
    double balanceAfter;
};

TEST_F(BankProcessorTest, EachRowMovesGoldBetweenPurseAndAccount) {
    const BankClick cases[] = {
        {1000, 0.0, "invest_ten_percent:100", 900, 100.0},
        {11, 0.0, "invest_fifty_percent:5", 6, 5.0},
        {120, -100.0, "repay_part:24", 96, -76.0},
        {121, -100.0, "repay_part:100", 21, 0.0},
        // The part row never pays more than the debt.
        {1000, -10.0, "repay_part:200", 990, 0.0},
        {1000, -100.5, "repay_part:101", 899, 0.5},
        {1000, 1999999800.0, "invest_fifty_percent:500", 500, BankTileStruct::MAX_INVESTMENT},
        {50, 300.0, "withdraw_all:300", 350, 0.0},
    };
    for (const BankClick& c : cases) {
        SetGold(c.gold);
        bank.investment = c.balance;
        // The panel is shared by the cases, so its count is compared with the value before the
        // click.
        const int closesBefore = panel.closes;
        Click(processor.getBuildingOptions(), c.row);
        EXPECT_EQ(Gold(), c.goldAfter) << c.row;
        EXPECT_DOUBLE_EQ(bank.investment, c.balanceAfter) << c.row;
        EXPECT_EQ(panel.closes, closesBefore + 1) << c.row;
    }
}

TEST_F(BankProcessorTest, WithdrawalNeverLeavesAPhantomDebt) {
    // Balances that single precision rounds up: the computed share would exceed the balance.
    for (double balance : {16777219.0, 16777219.75, 123456789.0, 250.7}) {
        // Between 16777216 and 33554432 a float holds only even whole numbers, so 16777219 becomes
        // 16777220, one more than the account has.
        SetGold(0);
        bank.investment = balance;
        processor.WithdrawAll();
        // The fraction stays behind: 16777219.75 pays out 16777219 and leaves 0.75.
        EXPECT_GE(bank.investment, 0.0) << balance;
        EXPECT_LT(bank.investment, 1.0) << balance;
        EXPECT_EQ(Gold(), static_cast<int32_t>(balance)) << balance;
        EXPECT_FALSE(bank.investment < BankProcessor::DEBT_BELOW);
    }
}

TEST_F(BankProcessorTest, WithdrawingFromADebtChangesNothing) {
    SetGold(40);
    bank.investment = -100.0;
    // Called directly, because the rows listed for a debt offer no withdrawal to click.
    processor.WithdrawFiftyPercent();
    EXPECT_EQ(Gold(), 40);
    EXPECT_DOUBLE_EQ(bank.investment, -100.0);
}

TEST_F(BankProcessorTest, FactoryMakesABankProcessor) {
    auto made = BuildingProcessorFactory::GetTileProcessor(&bank);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<BankProcessor*>(made.get()), nullptr);
}

}  // namespace
}  // namespace velmora::testing
