// Picking a caravan stop with the stick: the nearest island icon within 45 degrees of the
// stick's direction, never the island already picked.
#include <gtest/gtest.h>

#include <vector>

#include "seamap/parts/IslandSelection.h"

namespace velmora {
namespace {

TEST(CaravanPickTest, TakesTheNearestIconWithinTheSticksCone) {
    // Around the cross at the origin: east near and far, north-east, south, and west.
    const std::vector<IslandSelection::IconSpot> icons = {
        {1, {100.f, 0.f}}, {2, {300.f, 0.f}}, {3, {100.f, 90.f}}, {4, {0.f, -50.f}}, {5, {-80.f, -5.f}},
    };
    struct Case {
        float h, v;
        int32_t current;
        int32_t picked;
    };
    const Case cases[] = {
        {1.f, 0.f, -1, 1},    // east: the near one
        {1.f, 0.f, 1, 3},     // east without the current pick: north-east (42 degrees off) is nearer than 2
        {0.f, -1.f, -1, 4},   // south
        {-1.f, 0.f, -1, 5},   // west, across the angle's wrap at 180 degrees
        {-0.7f, 0.7f, -1, -1},  // north-west: nothing within 45 degrees
        {0.f, 1.f, -1, -1},   // north: the north-east icon lies 48 degrees off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.v << " current " << c.current);
        EXPECT_EQ(IslandSelection::DirectionalPick(icons, {0.f, 0.f}, c.h, c.v, c.current), c.picked);
    }
}

}  // namespace
}  // namespace velmora
