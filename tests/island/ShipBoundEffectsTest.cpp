// What the island scene shows for crew hired at a house and for a refuel: the new hands walk one
// after another from the house to the docked ship, and the fuel icons fly in the number asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "island/Customer.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/effects/EffectDirector.h"

namespace islandscenetest {
namespace {

class ShipBoundEffectsTest : public IslandSceneTest {
protected:
    // Figures walking on the island that look like passers-by, as the hires do.
    static int Walkers() {
        int n = 0;
        for (velmora::Customer* figure : engine::SceneManager::FindObjectsOfType<velmora::Customer>())
            n += figure->GetGameObject()->IsActiveInHierarchy() ? 1 : 0;
        return n;
    }
    // Fuel icons in the air.
    static int FuelInFlight() {
        velmora::EffectDirector* director = velmora::EffectDirector::activeDirector;
        if (!director || !director->uiEffectHolder) return -1;
        int n = 0;
        for (engine::Transform* child : engine::detail::ChildrenOf(director->uiEffectHolder))
            n += child->GetGameObject()->IsActiveSelf() && child->GetGameObject()->Name().starts_with("FlyingFuel") ? 1 : 0;
        return n;
    }
};

TEST_F(ShipBoundEffectsTest, EachHireWalksFromTheHouseToTheShipAFifthOfASecondAfterTheOneBefore) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
    const int32_t house = island.tiles[1]->tileId;
    Load(false);
    Settle();
    ASSERT_TRUE(Ship().docked);
    const int before = Walkers();

    // Three hires at once ("hire all"): one walker now, the next two each 0.2 s later.
    scene->SendWalkersToShip(house, 3);
    std::vector<int> startedOnFrame;
    int seen = before;
    for (int frame = 0; frame <= 16; ++frame) {
        const int now = Walkers();
        for (; seen < now; ++seen) startedOnFrame.push_back(frame);
        host->Step(1);
    }
    // At 1/16 s a frame, 0.2 s has passed on the fourth frame after the one before.
    EXPECT_EQ(startedOnFrame, (std::vector<int>{0, 4, 8}));
    EXPECT_LE(Walkers() - before, 3);
}

TEST_F(ShipBoundEffectsTest, TheRefuelFliesAsManyFuelIconsAsAskedFor) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_fueldepot"});
    Load(false);
    Settle();
    ASSERT_NE(velmora::EffectDirector::activeDirector, nullptr);
    ASSERT_NE(velmora::EffectDirector::activeDirector->uiFuelPanel, nullptr);
    // Icons already flown (a refuel on arrival) have landed by now.
    Seconds(6.0f);
    ASSERT_EQ(FuelInFlight(), 0);
    for (const int icons : {6, 3, 8}) {
        SCOPED_TRACE(icons);
        scene->PlayRefuelEffect("velmora_fueldepot", icons);
        host->Step(1);
        EXPECT_EQ(FuelInFlight(), icons);
        Seconds(6.0f);
        EXPECT_EQ(FuelInFlight(), 0) << "every icon lands";
    }
}

}  // namespace
}  // namespace islandscenetest
