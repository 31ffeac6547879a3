// The mansion: rows by ownership and fuel, paid expansions that grow the grounds and the store,
// the store exchange and the free refuel.
#include <gtest/gtest.h>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/MansionProcessor.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/records/MansionTileStruct.h"

namespace velmora::testing {
namespace {

using Cost = ResourceCostHint::ResourceCostRecord;
using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

// Checks which rows the mansion shows and what its clicks do to gold, fuel, the mansion record and
// the scene. A test adds a mansion on an island with a chosen owner, sets the gold or fuel, builds
// a processor on the record and presses a row by its caption. Expansion, planning and the store
// exchange are checked after FinishClosing, whereas refuelling takes effect in the click itself.
// Results are read back from the record, the session, the fake scene and the update bus.
class MansionTest : public StoryBuildingTest {
protected:
    // Each call adds another island and mansion, so a loop over cases doesn't inherit ownership or
    // parts from the case before. A new mansion starts with 3 parts, which the prices in these
    // tests build on.
    MansionTileStruct& Mansion(IslandMapStruct::Ownership owner) {
        IslandMapStruct& island = Island("Manor", {0.f, 0.f}, owner);
        return AddRecord<MansionTileStruct>(island, IslandTileStruct::MANSION_IDENTIFICATOR, 0);
    }
    void Gold(double amount) { session.resources.gameResources[ResourceHolder::GOLD].resourceValue = amount; }
    ShipData& Ship() { return *session.getPlayerShip(); }
    // Finishes closing whether or not the expansion can be paid, so the same helper serves the
    // refused case.
    void Expand(MansionTileStruct& mansion) {
        MansionProcessor processor(&mansion);
        const auto list = processor.getBuildingOptions();
        const auto* row = Row(list, "expand_mansion");
        ASSERT_NE(row, nullptr);
        row->clickCallback();
        panel.FinishClosing();
    }

    BusRecorder mansionBus{MansionProcessor::UPDATES_CHANNEL};
};

TEST_F(MansionTest, FactoryMakesTheMansionProcessor) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    auto processor = BuildingProcessorFactory::GetTileProcessor(&mansion);
    EXPECT_NE(dynamic_cast<MansionProcessor*>(processor.get()), nullptr);
}

// The price is the parts already held times 5000: 3 parts cost 15000 and 12 cost 60000. It goes on
// rising past the point where the store stops growing.
TEST_F(MansionTest, ExpansionCostGrowsByFiveThousandPerPart) {
    const std::vector<std::pair<int32_t, int32_t>> table = {{3, 15000}, {4, 20000}, {9, 45000}, {12, 60000}};
    for (const auto& [parts, gold] : table)
        EXPECT_EQ(MansionProcessor::getStepCosts(parts),
                  (MansionProcessor::CostList{Cost(gold, Cost::resType::resource, "gold")}))
            << parts;
}

TEST_F(MansionTest, RowsFollowOwnershipAndFuel) {
    struct Case {
        IslandMapStruct::Ownership owner;
        bool tankFull;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {IslandMapStruct::Ownership::Purchasable, false, {"purchase_island"}},
        {IslandMapStruct::Ownership::ByAiPurchasable, false, {"purchase_island"}},
        {IslandMapStruct::Ownership::ByPlayer, true, {"build_mansion", "expand_mansion", "start_item_exchange"}},
        {IslandMapStruct::Ownership::ByPlayer, false,
         {"build_mansion", "expand_mansion", "start_item_exchange", "action_refuel"}},
    };
    for (const Case& c : cases) {
        MansionTileStruct& mansion = Mansion(c.owner);
        // Half a tank is enough to bring up the refuel row; a full tank hides it.
        Ship().currentFuel = c.tankFull ? Ship().maxFuel : Ship().maxFuel * 0.5f;
        MansionProcessor processor(&mansion);
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(list.welcomeMessage, "velmora_mansion");
        EXPECT_EQ(list.tile, &mansion);
        // Compares the whole list, so the order of the rows counts as well as their presence.
        EXPECT_EQ(Captions(list), c.rows) << static_cast<int>(c.owner) << " full " << c.tankFull;
    }
}

TEST_F(MansionTest, PurchaseRowOpensIslandManagement) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::Purchasable);
    MansionProcessor processor(&mansion);
    processor.getBuildingOptions().options[0].clickCallback();
    EXPECT_EQ(scene.managements, 1);
}

TEST_F(MansionTest, PaidExpansionGrowsGroundsStoreAndAnnouncesIt) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    // The fourth part costs 3 * 5000 = 15000, which leaves 1000.
    Gold(16000);
    Expand(mansion);
    EXPECT_EQ(mansion.partsBought, 4);
    EXPECT_EQ(mansion.inventory.storageCapacity, 20);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 1000);
    EXPECT_FLOAT_EQ(scene.border, 32.0f);
    EXPECT_EQ(mansionBus.Keys(), (std::vector<std::string>{"mansion_expanded"}));
    EXPECT_TRUE(scene.notices.empty());
}

TEST_F(MansionTest, SeventhExpansionStillWidensTheGroundsButNotTheStore) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    // From 3 parts to 9 is six expansions, so the next one is the seventh.
    mansion.partsBought = 9;
    mansion.inventory.Expand(40);
    // Exactly the price of 9 * 5000. Having just enough gold counts as affordable, and the balance
    // ends at 0.
    Gold(45000);
    Expand(mansion);
    EXPECT_EQ(mansion.partsBought, 10);
    EXPECT_EQ(mansion.inventory.storageCapacity, 40);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 0);
    // The scene receives the same 32 as for the fourth part, so the figure is not scaled by the
    // parts held.
    EXPECT_FLOAT_EQ(scene.border, 32.0f);
}

TEST_F(MansionTest, UnaffordableExpansionChangesNothing) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    // One gold below the 15000 asked for.
    Gold(14999);
    Expand(mansion);
    EXPECT_EQ(mansion.partsBought, 3);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 14999);
    // Still the initial value: a refused expansion doesn't reach the scene's border at all.
    EXPECT_FLOAT_EQ(scene.border, 0.0f);
    EXPECT_TRUE(mansionBus.entries.empty());
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"cant_afford_mansion_expansion"}));
}

TEST_F(MansionTest, HintsAndHandOversReachTheScene) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    MansionProcessor processor(&mansion);
    // Both clicks below use callbacks from this one list, so they have to keep working after the
    // panel has closed once.
    const auto list = processor.getBuildingOptions();

    Row(list, "expand_mansion")->hoverCallback();
    ASSERT_EQ(scene.hints.size(), 1u);
    EXPECT_EQ(scene.hints[0].text, "expand_mansion_grounds");
    // The hint shows the price of the next part, worked out from the 3 parts held now.
    EXPECT_EQ(scene.hints[0].costs, MansionProcessor::getStepCosts(3));
    Row(list, "build_mansion")->hoverCallback();
    EXPECT_EQ(panel.explanations.back(), (std::pair<std::string, std::string>{"build_mansion", "build_mansion_desc"}));

    Row(list, "build_mansion")->clickCallback();
    EXPECT_EQ(scene.plannings, 0);  // only once the panel is gone
    panel.FinishClosing();
    EXPECT_EQ(scene.plannings, 1);

    Row(list, "start_item_exchange")->clickCallback();
    panel.FinishClosing();
    ASSERT_EQ(scene.storages.size(), 1u);
    // Compares addresses: the exchange must work on the mansion's own store, since goods moved
    // into a copy would be lost.
    EXPECT_EQ(scene.storages[0].first, &mansion.inventory);
    EXPECT_EQ(scene.storages[0].second, 0);
}

TEST_F(MansionTest, RefuelFillsTheTankForFree) {
    MansionTileStruct& mansion = Mansion(IslandMapStruct::Ownership::ByPlayer);
    Gold(100);
    // Below the maximum, because the refuel row is missing on a full tank.
    Ship().currentFuel = 2.0f;
    MansionProcessor processor(&mansion);
    const auto list = processor.getBuildingOptions();
    const auto* row = Row(list, "action_refuel");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->icon, Icon::POWER);
    row->clickCallback();
    EXPECT_FLOAT_EQ(Ship().currentFuel, Ship().maxFuel);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 100);
    using Effect = std::pair<std::string, int32_t>;
    EXPECT_EQ(scene.refuelEffects, std::vector<Effect>{Effect("velmora_mansion", 8)});
    // The panel is closed once with nothing left waiting for it, which is why the fuel is already
    // there without FinishClosing.
    EXPECT_EQ(panel.closes, 1);
    EXPECT_FALSE(panel.pendingClose);
}

}  // namespace
}  // namespace velmora::testing
