/*
 * Checks the routes a chain of waypoint holders gives between two objects, then the pieces those
 * routes are built from: a holder's choice of path by name, a path's flipped point list and its
 * drawn guides. The fixture joins four holders in a row and keeps their objects in the same order,
 * and Walk turns a route between two of them into plain positions that can be compared with a
 * literal list. The holder and path tests at the end stand outside the fixture and create a
 * headless host themselves before their first object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/MultipathConnector.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "tests/island/IslandTestSupport.h"

using engine::GameObject;
using engine::Vector3;
using velmora::MultipathConnector;
using velmora::WaypointPath;
using velmora::WaypointPathHolder;
using islandtest::MakePath;
using islandtest::Positions;

namespace {

// The ship (holder 0) and three buildings; holder i's default path is (100i, 0), (100i + 10, 1),
// and each building also has a "visitLeft" path at y = 50.
class MultipathConnectorTest : public islandtest::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        connector = GameObject::Create("Island")->AddComponent<MultipathConnector>();
        // The loop index is the place in the chain as well as the index in objects, so Walk(1, 2,
        // false) asks for the way from building 1 to building 2.
        for (int i = 0; i < 4; ++i) {
            const float x = 100.0f * static_cast<float>(i);
            GameObject* owner = GameObject::Create(i == 0 ? "Ship" : "Building");
            // The path sits on the holder's own object and no default is set, so this is the one
            // GetPath falls back to when a name finds nothing.
            auto* path = owner->AddComponent<WaypointPath>();
            path->AddWaypoint({x, 0.0f, 0.0f});
            path->AddWaypoint({x + 10.0f, 1.0f, 0.0f});
            auto* holder = owner->AddComponent<WaypointPathHolder>();
            if (i > 0) {
                // The visit path lives on an object of its own, which keeps it apart from the
                // default path: it can be reached through its entry in possiblePaths.
                WaypointPath* visit = MakePath("Visit", {{x, 50.0f, 0.0f}});
                holder->possiblePaths.push_back({"visitLeft", visit});
            }
            connector->connectedPaths.emplace_back(holder);
            objects.push_back(owner);
        }
    }
    // When the connector finds no route, the expectation fails and an empty list comes back, so
    // the caller's comparison still runs instead of reading an empty optional.
    std::vector<Vector3> Walk(int from, int to, bool back, const std::string& name = "") const {
        auto walk = connector->GetPathTo(objects[static_cast<size_t>(from)], objects[static_cast<size_t>(to)], back, name);
        EXPECT_TRUE(walk.has_value());
        return walk ? Positions(*walk) : std::vector<Vector3>{};
    }

    MultipathConnector* connector = nullptr;
    std::vector<GameObject*> objects;
};

}  // namespace

TEST_F(MultipathConnectorTest, AWalkRightVisitsEveryHolderInOrderWithPathsForwards) {
    // Holders are joined end to end with no point added between them: (10, 1) of the ship is
    // followed directly by (100, 0) of building 1.
    const std::vector<Vector3> expected = {{0, 0, 0},   {10, 1, 0},  {100, 0, 0}, {110, 1, 0},
                                           {200, 0, 0}, {210, 1, 0}, {300, 0, 0}, {310, 1, 0}};
    EXPECT_EQ(Walk(0, 3, false), expected);
}

TEST_F(MultipathConnectorTest, AWalkLeftVisitsTheHoldersBackwardsWithPathsReversed) {
    // Going left turns two things round, the order of the holders and the points within each path.
    // Turning round just the holders would start with (300, 0) instead of (310, 1).
    const std::vector<Vector3> expected = {{310, 1, 0}, {300, 0, 0}, {210, 1, 0}, {200, 0, 0},
                                           {110, 1, 0}, {100, 0, 0}, {10, 1, 0},  {0, 0, 0}};
    EXPECT_EQ(Walk(3, 0, false), expected);
}

TEST_F(MultipathConnectorTest, AWalkWithinOneHolderIsItsOwnPath) {
    EXPECT_EQ(Walk(2, 2, false), (std::vector<Vector3>{{200, 0, 0}, {210, 1, 0}}));
}

TEST_F(MultipathConnectorTest, AReturnPathComesBackWithoutRepeatingTheTurningPoint) {
    // A, B, C becomes A, B, C, B, A.
    GameObject* lone = GameObject::Create("Lone");
    auto* path = lone->AddComponent<WaypointPath>();
    path->AddWaypoint({1, 0, 0});
    path->AddWaypoint({2, 0, 0});
    path->AddWaypoint({3, 0, 0});
    // The lone holder joins the chain at index 4. Start and end are the same object, so no other
    // holder adds points to the round trip.
    connector->connectedPaths.emplace_back(lone->AddComponent<WaypointPathHolder>());
    auto walk = connector->GetPathTo(lone, lone, true, "");
    ASSERT_TRUE(walk.has_value());
    EXPECT_EQ(Positions(*walk), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));

    const std::vector<Vector3> there = Walk(1, 2, false);
    const std::vector<Vector3> roundTrip = Walk(1, 2, true);
    // Four points there, (100, 0), (110, 1), (200, 0) and (210, 1), make 4 * 2 - 1 = 7 for the
    // round trip, as the turning point counts once. This has to be an ASSERT because the loop
    // below indexes roundTrip by the length of the other list.
    ASSERT_EQ(roundTrip.size(), there.size() * 2 - 1);
    for (size_t i = 0; i < there.size(); ++i) {
        EXPECT_EQ(roundTrip[i], there[i]);
        // Read from the end, the round trip gives the same points again: i = 0 compares index 6
        // with (100, 0), and i = 3 lands on the shared turning point at index 3.
        EXPECT_EQ(roundTrip[roundTrip.size() - 1 - i], there[i]);
    }
}

TEST_F(MultipathConnectorTest, ObjectsWithoutAHolderInTheChainGiveNoPath) {
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->AddComponent<WaypointPathHolder>();  // a holder, but not in the chain
    EXPECT_FALSE(connector->GetPathTo(objects[0], stranger, false, "").has_value());
    EXPECT_FALSE(connector->GetPathTo(stranger, objects[0], false, "").has_value());
    // A null destination must also be answered with an empty optional, even when the way back is
    // asked for.
    EXPECT_FALSE(connector->GetPathTo(objects[0], nullptr, true, "").has_value());
}

TEST_F(MultipathConnectorTest, NamedPathsAreUsedWhereTheyExistAndTheDefaultElsewhere) {
    // The ship has no "visitLeft": its default path stands in; the buildings use theirs.
    const std::vector<Vector3> expected = {{0, 0, 0}, {10, 1, 0}, {100, 50, 0}, {200, 50, 0}};
    // The ship adds two points and each building on the way adds one, which gives four; the
    // default paths would give six.
    EXPECT_EQ(Walk(0, 2, false, "visitLeft"), expected);
    // A name nobody has falls back everywhere.
    EXPECT_EQ(Walk(0, 1, false, "noSuchPath"), Walk(0, 1, false));
}

TEST_F(MultipathConnectorTest, AnObjectListedTwiceIsFoundAtItsLastPlace) {
    connector->connectedPaths.emplace_back(objects[1]->GetComponent<WaypointPathHolder>());
    // Building 1 now also sits at index 4, so from the ship the walk passes every holder.
    EXPECT_EQ(Walk(0, 1, false).size(), 10u);
}

TEST(WaypointPathHolderTest, GetPathPicksByExactNameAndFallsBackToTheDefault) {
    engine::HeadlessHost host;
    GameObject* owner = GameObject::Create("Owner");
    auto* own = owner->AddComponent<WaypointPath>();
    auto* holder = owner->AddComponent<WaypointPathHolder>();
    auto* visit = GameObject::Create("A")->AddComponent<WaypointPath>();
    auto* second = GameObject::Create("B")->AddComponent<WaypointPath>();
    holder->possiblePaths.push_back({"visitLeft", visit});
    // The second entry repeats the name on purpose: the lookup below must return the first one in
    // list order.
    holder->possiblePaths.push_back({"visitLeft", second});

    // No default set: the path on the holder's own object.
    EXPECT_EQ(holder->GetPath(""), own);
    EXPECT_EQ(holder->GetPath("visitLeft"), visit);
    // Matching takes the whole name and its case into account, so neither a lower-case spelling
    // nor the prefix "visit" finds the entry.
    EXPECT_EQ(holder->GetPath("visitleft"), own);
    EXPECT_EQ(holder->GetPath("visit"), own);
}

TEST(WaypointPathTest, TheFlippedListIsTheReverseAndFollowsNewPoints) {
    engine::HeadlessHost host;
    auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
    path->AddWaypoint({1, 0, 0});
    path->AddWaypoint({2, 0, 0});
    EXPECT_EQ(islandtest::Positions(path->getFlippedWaypoints()),
              (std::vector<Vector3>{{2, 0, 0}, {1, 0, 0}}));
    // The flipped list has already been read once here, so a reversed copy that was kept and not
    // renewed would still show two points below.
    path->AddWaypoint({3, 0, 0});
    EXPECT_EQ(islandtest::Positions(path->getFlippedWaypoints()),
              (std::vector<Vector3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
}

TEST(WaypointPathTest, GuidesRingEveryPointInThePathsColourAndAreRedrawnNotDoubled) {
    engine::HeadlessHost host;
    WaypointPath* path = MakePath("Path", {{0, 0, 0}, {50, 20, 0}});
    const engine::Color red(1, 0, 0, 1);
    path->rayColor = red;
    // The children are searched afresh at each call, since showing the guides again may replace
    // the object found before.
    const auto guides = [&] {
        std::vector<GameObject*> found;
        for (engine::Transform* child : path->GetTransform()->Children()) {
            if (child->GetGameObject()->Name() == WaypointPath::kGuidesName) found.push_back(child->GetGameObject());
        }
        return found;
    };
    path->ShowGuides(true);
    // The repeated call is the point of the test: afterwards there must still be a single guides
    // object under the path.
    path->ShowGuides(true);
    host.Step(1);
    ASSERT_EQ(guides().size(), 1u);

    std::vector<engine::LineRenderer*> rings;
    engine::LineRenderer* line = nullptr;
    for (engine::LineRenderer* piece : guides()[0]->GetComponentsInChildren<engine::LineRenderer>()) {
        EXPECT_EQ(piece->GetColor(), red);
        // A closed line is a ring round a point, while the open one joins the points of the path.
        if (piece->Loop()) {
            rings.push_back(piece);
        } else {
            line = piece;
        }
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 0, 0}, {50, 20, 0}}));
    ASSERT_EQ(rings.size(), 2u);
    const Vector3 centres[] = {{0, 0, 0}, {50, 20, 0}};
    // Ring i is compared with centre i, so the rings have to come in the order of the path's
    // points.
    for (size_t i = 0; i < rings.size(); ++i) {
        ASSERT_FALSE(rings[i]->Positions().empty());
        for (const Vector3& p : rings[i]->Positions()) {
            EXPECT_NEAR(Vector3::Distance(p, centres[i]), WaypointPath::GUIDE_RING_RADIUS, 1e-4f);
        }
    }

    path->ShowGuides(false);
    host.Step(1);
    EXPECT_TRUE(guides().empty());
}
