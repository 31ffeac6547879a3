/*
 * Checks which rows the water tower and the lake offer for given stocks, and how much water a
 * click moves. The tests write the tower's and the ship's water directly, click a row and let the
 * panel finish closing, because the transfer only happens then. What moves is limited by the
 * source's stock and by the room at the other end: 48 in the ship's barrel, 60 in the tower. The
 * last test repeats the transfers with an effect director present.
 */
#include "buildings/processors/LakeIslandProcessor.h"
#include "buildings/processors/WaterTowerProcessor.h"

#include "engine/scene/GameObject.h"
#include "tests/buildings/EverydayProcessorFixture.h"
#include "ui/effects/EffectDirector.h"

namespace velmora::testing {
namespace {

class WaterProcessorsTest : public EverydayProcessorTest {
protected:
    // The test ship's hold of 6 gives a barrel of 48.
    void Barrel(float durability) {
        // The durability is written after the install, so that a test can ask for a worn barrel.
        Ship().InstallAddon(0, ShipData::SHIP_ADDON::WATER_BARREL);
        Ship().addonSlots[0].durability = durability;
    }
    // Must stay declared before the processor, whose initialiser takes this record's address;
    // members are initialised in declaration order.
    WaterTowerTileStruct& tower = AddRecord<WaterTowerTileStruct>(AddIsland(), "velmora_watertower", 0);
    WaterTowerProcessor processor{&tower};
};

struct TowerCase {
    int32_t towerWater;
    int32_t shipWater;
    bool barrel;
    std::vector<std::string> buttons;
};

TEST_F(WaterProcessorsTest, TowerRowsFollowBothStocks) {
    // Taking needs water in the tower and storing needs water aboard. Without a barrel a single
    // note replaces both rows, whatever the stocks are.
    const TowerCase cases[] = {
        {60, 0, true, {"take_water"}},
        {0, 10, true, {"store_water"}},
        {0, 0, true, {}},
        {30, 10, true, {"store_water", "take_water"}},
        {30, 10, false, {"[need_barrel_module_installed]"}},
    };
    for (const TowerCase& c : cases) {
        // Empties the slot, or the barrel of the case before would still be there in the case
        // without one.
        Ship().addonSlots[0] = {};
        if (c.barrel) Barrel(1.f);
        tower.waterLeft = c.towerWater;
        Ship().waterStored = c.shipWater;
        const auto list = processor.getBuildingOptions();
        std::vector<std::string> rows = Rows(list);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), "[water_storage:" + std::to_string(c.towerWater) + "/60 water_per_day:1]");
        // The first row is the stock line, checked on its own above; what remains are the buttons.
        rows.erase(rows.begin());
        EXPECT_EQ(rows, c.buttons) << "tower " << c.towerWater << " ship " << c.shipWater;
    }
}

TEST_F(WaterProcessorsTest, AWornOutBarrelStillTakesWater) {
    // Only the barrel's presence counts: even at durability 0 both the tower and the lake offer
    // water.
    Barrel(0.f);
    tower.waterLeft = 5;
    EXPECT_NE(Find(processor.getBuildingOptions(), "take_water"), nullptr);
    LakeIslandProcessor lake(&Building(AddIsland(), "velmora_lake_island"));
    EXPECT_EQ(Rows(lake.getBuildingOptions()), std::vector<std::string>{"take_water"});
}

struct MoveCase {
    const char* row;
    int32_t towerWater, shipWater, towerAfter, shipAfter;
};

TEST_F(WaterProcessorsTest, MovingWaterKeepsTheSumOnceThePanelHasClosed) {
    Barrel(1.f);
    // Taking moves the smaller of the tower's water and the barrel's room: from 20 and 40 the room
    // is 8, giving 12 and 48. Storing is limited by the tower's room: from 50 and 30 it is 10,
    // giving 60 and 20.
    const MoveCase cases[] = {
        {"take_water", 60, 0, 12, 48},    // the barrel's room
        {"take_water", 20, 40, 12, 48},   // the barrel's room
        {"take_water", 5, 10, 0, 15},     // all the tower has
        {"store_water", 50, 30, 60, 20},  // the tower's room
        {"store_water", 0, 30, 30, 0},    // all aboard
    };
    for (const MoveCase& c : cases) {
        tower.waterLeft = c.towerWater;
        Ship().waterStored = c.shipWater;
        Click(processor.getBuildingOptions(), c.row);
        EXPECT_EQ(tower.waterLeft, c.towerWater) << "nothing moves before the panel is gone";
        panel.FinishClosing();
        EXPECT_EQ(tower.waterLeft, c.towerAfter) << c.row << " " << c.towerWater << "/" << c.shipWater;
        EXPECT_EQ(Ship().waterStored, c.shipAfter) << c.row << " " << c.towerWater << "/" << c.shipWater;
    }
}

TEST_F(WaterProcessorsTest, LakeFillsTheBarrelAndSaysWhenFullOrMissing) {
    LakeIslandProcessor lake(&Building(AddIsland(), "velmora_lake_island"));
    EXPECT_EQ(Rows(lake.getBuildingOptions()), std::vector<std::string>{"[need_barrel_module_installed]"});
    Barrel(1.f);
    Ship().waterStored = 7;
    const auto list = lake.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "lake_welcome_header");
    Click(list, "take_water");
    panel.FinishClosing();
    EXPECT_EQ(Ship().waterStored, Ship().getMaxWaterStored());
    // The same processor now finds no room in the barrel and lists a note in place of the row.
    EXPECT_EQ(Rows(lake.getBuildingOptions()), std::vector<std::string>{"[water_barrel_full]"});
}

// In the island scene the effect director flies the drops and changes the barrel itself; the
// processor must not add the same water a second time.
TEST_F(WaterProcessorsTest, DropsFlyingInTheSceneMoveTheWaterOnce) {
    Barrel(1.f);
    engine::GameObject* holder = engine::GameObject::Create("Effects");
    holder->AddComponent<EffectDirector>();
    ASSERT_NE(EffectDirector::activeDirector, nullptr);
    // The tower and the docked ship get positions for the drops to fly between.
    scene.buildingPositions[tower.tileId] = {120.f, 40.f, 0.f};
    scene.dockedShip = engine::Vector3{-300.f, -80.f, 0.f};

    tower.waterLeft = 60;
    Ship().waterStored = 10;
    Click(processor.getBuildingOptions(), "take_water");
    panel.FinishClosing();
    // The barrel has room for 38, so 10 becomes 48 and the tower falls from 60 to 22. Storing then
    // returns the same 38, which brings both back to their starting values.
    EXPECT_EQ(Ship().waterStored, 48);
    EXPECT_EQ(tower.waterLeft, 22);

    Click(processor.getBuildingOptions(), "store_water");
    panel.FinishClosing();
    EXPECT_EQ(Ship().waterStored, 10);
    EXPECT_EQ(tower.waterLeft, 60);
    // Takes the director away again, as the other tests expect the processor to move the water
    // itself.
    engine::Object::Destroy(holder);
}

}  // namespace
}  // namespace velmora::testing
