/*
 * Checks when 2D colliders report entering and leaving each other, and which shapes count as
 * overlapping. Make builds an object with one collider and a Listener, which writes each callback
 * into the shared journal; Frame lets the scene notice changes, and Count then looks for exact
 * entries. Because the journal only grows during a test, counts are totals since its start. The
 * parameterised suites run one body over several ways to end an overlap and over several pairs of
 * shapes.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneTestSupport.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vector3;

namespace {

// Writes "<me>+<other>" on enter and "<me>-<other>" on exit.
class Listener : public engine::Component {
protected:
    void OnTriggerEnter2D(Collider2D& other) override { Write('+', other); }
    void OnTriggerExit2D(Collider2D& other) override { Write('-', other); }

private:
    void Write(char sign, Collider2D& other) {
        scenetest::TheJournal().push_back(Name() + sign + other.Name());
    }
};

class Triggers : public scenetest::SceneTest {
protected:
    // The size is a radius for a circle but the full side length for a box, so a circle of 1 and a
    // box of 2 are equally wide.
    GameObject* Make(const std::string& name, Vector3 position, bool circle, float size) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetLocalPosition(position);
        if (circle) {
            go->AddComponent<CircleCollider2D>(size);
        } else {
            go->AddComponent<BoxCollider2D>(engine::Vector2{size, size});
        }
        go->AddComponent<Listener>();
        return go;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(scenetest::TheJournal().begin(), scenetest::TheJournal().end(), entry));
    }
};

TEST_F(Triggers, PairsOverlappingFromCreationEnterInTheFirstFrameOnBothSides) {
    Make("Ship", {0, 0, 0}, true, 1.0f);
    // The ship reaches x = 1 and the port spans 0.5 to 2.5, so they overlap from the start. Even
    // so, nothing is reported before the first frame.
    Make("Port", {1.5f, 0, 0}, false, 2.0f);
    EXPECT_TRUE(journal().empty());
    Frame();
    EXPECT_EQ(Count("Ship+Port"), 1);
    EXPECT_EQ(Count("Port+Ship"), 1);
    Frames(3);
    EXPECT_EQ(Count("Ship+Port"), 1);  // staying inside is not a new enter
}

TEST_F(Triggers, MovingApartExitsAndMovingBackEntersAgain) {
    auto* ship = Make("Ship", {0, 0, 0}, true, 1.0f);
    Make("Rock", {1.0f, 0, 0}, true, 0.5f);
    Frame();
    // The radii add up to 1.5, so a distance of 5 separates the two, while the later move to 0.2
    // leaves 0.8 between the centres and they overlap again.
    ship->GetTransform()->SetLocalPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(Count("Ship-Rock"), 1);
    EXPECT_EQ(Count("Rock-Ship"), 1);
    ship->GetTransform()->SetLocalPosition({0.2f, 0, 0});
    Frame();
    // Two in total: the enter from the first frame and the one after coming back.
    EXPECT_EQ(Count("Ship+Rock"), 2);
}

// One way to end an overlap. The action is a plain function pointer, so the lambdas given for it
// cannot capture anything.
struct EndCase {
    const char* what;
    void (*end)(GameObject* rock);
};

class TriggerEnds : public Triggers, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEnds, BothSidesHearTheExit) {
    Make("Ship", {0, 0, 0}, true, 1.0f);
    auto* rock = Make("Rock", {0.5f, 0, 0}, false, 1.0f);
    Frame();
    ASSERT_EQ(Count("Ship+Rock"), 1);
    GetParam().end(rock);
    // The exit is checked after a frame because some endings may take effect only then. The rock
    // pointer is not used again, as the object may be gone.
    Frame();
    EXPECT_EQ(Count("Ship-Rock"), 1);
    EXPECT_EQ(Count("Rock-Ship"), 1);
    // Further frames must neither repeat the exit nor report a new enter.
    Frames(2);
    EXPECT_EQ(Count("Ship+Rock"), 1);
    EXPECT_EQ(Count("Ship-Rock"), 1);
}

// The last argument names each test after its what field. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique, so new cases must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEnds,
    ::testing::Values(EndCase{"deactivated", [](GameObject* r) { r->SetActive(false); }},
                      EndCase{"collider_disabled", [](GameObject* r) { r->GetComponent<Collider2D>()->SetEnabled(false); }},
                      EndCase{"destroyed", [](GameObject* r) { engine::Object::Destroy(r); }},
                      EndCase{"collider_destroyed",
                              [](GameObject* r) { engine::Object::Destroy(r->GetComponent<Collider2D>()); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Triggers, DeactivationSendsTheExitAtOnce) {
    Make("Ship", {0, 0, 0}, true, 1.0f);
    auto* rock = Make("Rock", {0.5f, 0, 0}, false, 1.0f);
    Frame();
    rock->SetActive(false);
    // No frame runs between SetActive and this check, so the exit has to be sent from within that
    // call.
    EXPECT_EQ(Count("Ship-Rock"), 1);
}

// One pair of shapes: A stands at the origin, B at offsetB, and overlap is the expected answer.
struct OverlapCase {
    const char* what;
    bool circleA;
    float sizeA;
    bool circleB;
    float sizeB;
    Vector3 offsetB;
    bool overlap;
};

class TriggerShapes : public Triggers, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TriggerShapes, OverlapTest) {
    const OverlapCase& c = GetParam();
    auto* a = Make("A", {0, 0, 0}, c.circleA, c.sizeA);
    auto* b = Make("B", c.offsetB, c.circleB, c.sizeB);
    // The geometry is asked directly first, then through a frame, so the callbacks are held to the
    // same answer as Overlaps.
    EXPECT_EQ(a->GetComponent<Collider2D>()->Overlaps(*b->GetComponent<Collider2D>()), c.overlap);
    Frame();
    EXPECT_EQ(Count("A+B"), c.overlap ? 1 : 0);
}

// Touching does not count: two circles of radius 1 at distance 2, or unit boxes at distance 1,
// stay apart. In the corner case the box's nearest corner is (1, 1) and the circle's centre (1.8,
// 1.8), about 1.13 away and so beyond the radius of 1, although their bounding boxes overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerShapes,
    ::testing::Values(OverlapCase{"circles_apart", true, 1, true, 1, {2.5f, 0, 0}, false},
                      OverlapCase{"circles_touching_only", true, 1, true, 1, {2, 0, 0}, false},
                      OverlapCase{"circles_overlap", true, 1, true, 1, {1.9f, 0, 0}, true},
                      OverlapCase{"boxes_side_by_side", false, 1, false, 1, {1, 0, 0}, false},
                      OverlapCase{"boxes_overlap", false, 1, false, 1, {0.9f, 0.9f, 0}, true},
                      OverlapCase{"circle_near_box_corner", true, 1, false, 2, {1.8f, 1.8f, 0}, false},
                      OverlapCase{"circle_on_box_edge", true, 1, false, 2, {1.9f, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Triggers, OffsetScaleAndRotationMoveTheArea) {
    auto* a = Make("A", {0, 0, 0}, false, 1.0f);
    auto* box = a->GetComponent<BoxCollider2D>();
    box->SetSize({4, 1});
    box->SetOffset({10, 0});
    // The box covers x from 8 to 12 and y from -0.5 to 0.5, so the object's own position lies
    // outside it.
    EXPECT_TRUE(box->OverlapsPoint({11.5f, 0}));
    EXPECT_FALSE(box->OverlapsPoint({0, 0}));
    a->GetTransform()->SetLocalRotation(90);  // the offset turns with the object, the box stands up
    EXPECT_TRUE(box->OverlapsPoint({0, 11.5f}));
    // Turned by 90 degrees, the box covers x from -0.5 to 0.5 and y from 8 to 12. This point would
    // be inside if the offset turned but the box did not.
    EXPECT_FALSE(box->OverlapsPoint({1.5f, 10}));
    a->GetTransform()->SetLocalRotation(0);
    a->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    // Half scale shrinks offset and size together: the centre moves to 5 and the box covers x from
    // 4 to 6.
    EXPECT_TRUE(box->OverlapsPoint({5.9f, 0}));
    EXPECT_FALSE(box->OverlapsPoint({11.5f, 0}));
    auto hits = Collider2D::OverlapPoint({5.5f, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], box);
}

TEST_F(Triggers, CollidersOnOneObjectDoNotTriggerEachOther) {
    auto* a = Make("A", {0, 0, 0}, true, 1.0f);
    a->AddComponent<BoxCollider2D>();
    Frame();
    EXPECT_TRUE(journal().empty());
}

// The fish are 1 apart with radii of 0.2, so they meet the whale but not each other. Each is
// destroyed inside the whale's enter callback while the other pair is still to be handled. The
// exit entries contain the fish's names, so those must still be readable when the exit is sent.
TEST_F(Triggers, ACallbackThatDestroysItsPartnerIsSafe) {
    class Eater : public engine::Component {
    protected:
        void OnTriggerEnter2D(Collider2D& other) override { engine::Object::Destroy(other.GetGameObject()); }
    };
    auto* whale = Make("Whale", {0, 0, 0}, true, 2.0f);
    whale->AddComponent<Eater>();
    Make("Fish1", {0.5f, 0, 0}, true, 0.2f);
    Make("Fish2", {-0.5f, 0, 0}, true, 0.2f);
    Frame();
    EXPECT_EQ(GameObject::Find("Fish1", true), nullptr);
    EXPECT_EQ(GameObject::Find("Fish2", true), nullptr);
    EXPECT_EQ(Count("Whale-Fish1"), 1);
    EXPECT_EQ(Count("Whale-Fish2"), 1);
}

}  // namespace
