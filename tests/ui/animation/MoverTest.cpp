// Background movers: drifting elements, background bands and the circling float.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "ui/animation/FloatingElement.h"
#include "ui/animation/ParallaxBackground.h"
#include "ui/animation/SamePositionRandomFloat.h"
#include "ui/animation/SlowMovingCloud.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using velmora::FloatingElement;
using velmora::ParallaxBackground;
using velmora::SamePositionRandomFloat;

// Movement here is per second and a step is a 0.1 s frame, so a dx of 2 moves an element 0.2 per
// step.
class MoverTest : public ::testing::Test {
protected:
    // With a fixed seed the random corners, heights and phases come out the same in each run.
    void SetUp() override { engine::Random::Seed(11); }
    engine::HeadlessHost host{0.1f};
};

// An element that has just crossed its right border.
FloatingElement* LeavingElement(float minDx, float maxDx, float dy) {
    auto* go = engine::GameObject::Create("Cloud");
    auto* element = go->AddComponent<FloatingElement>();
    // Without the random sign, and with equal limits passed in, dx and dy are exactly the numbers
    // the test asks for.
    element->randomSign = false;
    element->minDx = minDx;
    element->maxDx = maxDx;
    element->minDy = dy;
    element->maxDy = dy;
    element->GenerateNew(nullptr, Vector2(-10.0f, 5.0f), Vector2(10.0f, -5.0f));
    // Set after GenerateNew, so this is the start whatever place that call chose. It lies 0.01
    // inside the right border at x = 10: a dx of 20 adds 2 in the next frame and ends at 11.99,
    // past the border.
    go->GetTransform()->SetLocalPosition(Vector3(9.99f, 0.0f, 3.0f));
    return element;
}

// The return side follows from the sign of dx: a fast element moving right has to reappear on the
// left.
TEST_F(MoverTest, AFastElementComesBackFromTheSideItMovesAwayFrom) {
    FloatingElement* element = LeavingElement(20.0f, 20.0f, 5.0f);
    host.Step(1);
    // Moving right: back in at the top-left corner, depth kept; |dy| >= 1 keeps the corner's y.
    EXPECT_EQ(element->GetTransform()->LocalPosition(), Vector3(-10.0f, 5.0f, 3.0f));
    // The limits are both 20, so this holds whether or not the return draws a new speed.
    EXPECT_FLOAT_EQ(element->dx, 20.0f);
}

TEST_F(MoverTest, ASlowElementComesBackAtEitherCornerWithAnyHeightWhenItHardlyRises) {
    // The corners' x values are assigned rather than computed, so exact floats can be collected in
    // a set and compared.
    std::set<float> xs;
    for (int i = 0; i < 40; ++i) {
        FloatingElement* element = LeavingElement(0.3f, 0.3f, 0.0f);
        // Already 0.5 past the border, so a single frame triggers the return even at this speed of
        // 0.03 per frame.
        element->GetTransform()->SetLocalPosition(Vector3(10.5f, 0.0f, 0.0f));
        host.Step(1);
        const Vector3 p = element->GetTransform()->LocalPosition();
        xs.insert(p.x);
        EXPECT_GE(p.y, -5.0f);
        EXPECT_LE(p.y, 5.0f);
        // Removes the element before the next round, so that the following step moves just the new
        // one.
        engine::Object::Destroy(element->GetGameObject());
    }
    EXPECT_EQ(xs, (std::set<float>{-10.0f, 10.0f}));
}

// No border is reached: three frames of 0.1 s at 2 and 1 per second give 0.6 and 0.3. The
// tolerance absorbs float error from adding in steps.
TEST_F(MoverTest, AnElementInsideItsAreaJustMoves) {
    FloatingElement* element = LeavingElement(2.0f, 2.0f, 1.0f);
    element->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    host.Step(3);
    const Vector3 p = element->GetTransform()->LocalPosition();
    EXPECT_NEAR(p.x, 0.6f, 1e-5f);
    EXPECT_NEAR(p.y, 0.3f, 1e-5f);
}

// The second Init must bring the x scale from -1 back to 1, which shows that the scale is set from
// the sign of dx. Multiplying the present scale by the sign would leave it at -1. The z scale
// becomes 0 on the way.
TEST_F(MoverTest, TurningElementsFaceTheWayTheyMove) {
    auto* element = engine::GameObject::Create("Bird")->AddComponent<FloatingElement>();
    element->turnsToMatchMoveDirection = true;
    element->randomSign = false;
    element->minDx = element->maxDx = -3.0f;
    element->Init();
    EXPECT_EQ(element->GetTransform()->LocalScale(), Vector3(-1.0f, 1.0f, 0.0f));
    element->minDx = element->maxDx = 3.0f;
    element->Init();
    EXPECT_EQ(element->GetTransform()->LocalScale(), Vector3(1.0f, 1.0f, 0.0f));
}

// Elements of this fixture have a known size, so the number and places of those the band creates
// can be worked out by hand.
class ParallaxTest : public MoverTest {
protected:
    void SetUp() override {
        // The base SetUp has to be called explicitly, since this override would otherwise skip the
        // seeding.
        MoverTest::SetUp();
        // The factory passes the parent on to Create, which makes the elements children of the
        // band, where ElementXs looks for them.
        cloud = engine::Prefab::Register("ParallaxTestCloud", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Cloud", parent);
            go->AddComponent<engine::SpriteRenderer>(std::make_shared<engine::Sprite>(
                "cloud", nullptr, engine::RectF{0, 0, 3, 1}, Vector2(3.0f, 1.0f)));
            auto* element = go->AddComponent<FloatingElement>();
            // Equal limits take the chance out of the spacing: the empty space is exactly 1.
            element->emptySpaceRangeMin = element->emptySpaceRangeMax = 1.0f;
            return go;
        });
        band = engine::GameObject::Create("Band")->AddComponent<ParallaxBackground>();
        band->backgrounds = {cloud};
    }
    // Keeps the child order, so front is the first element placed and back the last.
    std::vector<float> ElementXs() const {
        std::vector<float> xs;
        for (engine::Transform* child : band->GetTransform()->Children()) xs.push_back(child->Position().x);
        return xs;
    }
    engine::Prefab cloud;
    ParallaxBackground* band = nullptr;
};

TEST_F(ParallaxTest, TheBandSpansItsWidthTimesTwiceItsCameraRateButAtLeastOnce) {
    struct Case {
        float rate;
        size_t elements;
        float lastX;
    };
    // Each element takes its width 3 + space 1 + gap 0: from -8 to 8 is four elements, -32 to 32
    // sixteen.
    for (const Case c : {Case{0.25f, 4, 4.0f}, Case{-0.5f, 4, 4.0f}, Case{2.0f, 16, 28.0f}}) {
        // The same band serves the three cases. The old elements are destroyed and a frame is run
        // before Init, so that the count below covers just the new ones.
        for (engine::Transform* child : band->GetTransform()->Children()) {
            engine::Object::Destroy(child->GetGameObject());
        }
        host.Step(1);
        // The width factor is max(|2 x rate|, 1). Rate 0.25 gives 0.5, raised to 1, so the band
        // keeps -8 to 8. Rate 2 gives 4: from -32 to 32, with the sixteenth element at -32 + 15 x
        // 4 = 28. The sign of the rate does not matter.
        band->relativeToCameraMovementX = c.rate;
        band->Init(Vector2(-8.0f, 2.0f), Vector2(8.0f, -2.0f), true, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0.0f);
        const auto xs = ElementXs();
        ASSERT_EQ(xs.size(), c.elements) << c.rate;
        EXPECT_FLOAT_EQ(xs.front(), band->fromX) << c.rate;
        EXPECT_FLOAT_EQ(xs.back(), c.lastX) << c.rate;
        EXPECT_FLOAT_EQ(band->fromX, -8.0f * std::fmax(std::fabs(c.rate * 2.0f), 1.0f));
        auto* first = band->GetTransform()->GetChild(0)->GetGameObject();
        EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        const float y = first->GetTransform()->Position().y;
        EXPECT_GE(y, -2.0f);
        EXPECT_LE(y, 2.0f);
    }
}

// The override values replace the y of both corners passed to Init while x stays as given. The
// elements receive the narrowed corner as their own move border, so they also come back within it.
TEST_F(ParallaxTest, OverriddenEdgesBoundTheHeightsAndTheBandFollowsTheCamera) {
    band->overrideTopY = true;
    band->overrideTopYValue = 0.5f;
    band->overrideBottomY = true;
    band->overrideBottomYValue = 0.25f;
    band->Init(Vector2(-4.0f, 2.0f), Vector2(4.0f, -2.0f), false, engine::Color::White(), 0.0f);
    EXPECT_EQ(band->getTopLeftVector(), Vector2(-4.0f, 0.5f));
    EXPECT_EQ(band->getBottomRightVector(), Vector2(4.0f, 0.25f));
    for (engine::Transform* child : band->GetTransform()->Children()) {
        EXPECT_GE(child->Position().y, 0.25f);
        EXPECT_LE(child->Position().y, 0.5f);
        EXPECT_EQ(child->GetGameObject()->GetComponent<FloatingElement>()->topLeftMoveBorder, Vector2(-4.0f, 0.5f));
    }

    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform()->SetPosition(Vector3(10.0f, 4.0f, -10.0f));
    band->targetCamera = cameraObject->GetComponent<engine::Camera>();
    band->relativeToCameraMovementX = 0.5f;
    band->relativeToCameraMovementY = 0.25f;
    // The z of 7 shows that following the camera leaves the depth alone. The camera at (10, 4)
    // times the rates 0.5 and 0.25 gives (5, 1).
    band->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, 7.0f));
    host.Step(1);
    EXPECT_EQ(band->GetTransform()->Position(), Vector3(5.0f, 1.0f, 7.0f));
}

// This element has no sprite and sets no empty space, so placing it does not move the fill towards
// the right edge. The fill has to stop after one such element instead of waiting to reach the
// edge.
TEST_F(ParallaxTest, AnElementThatTakesNoRoomDoesNotHangTheFill) {
    auto flat = engine::Prefab::Register("ParallaxTestFlat", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Flat", parent);
        go->AddComponent<FloatingElement>();
        return go;
    });
    band->backgrounds = {flat};
    band->Init(Vector2(-4.0f, 1.0f), Vector2(4.0f, -1.0f), false, engine::Color::White(), 0.0f);
    EXPECT_EQ(band->GetTransform()->ChildCount(), 1);
}

// Groups share a phase through the static map UNIVERSAL_T. It is static, so entries last beyond
// one test, and the unusual group number 9101 keeps this test apart from others.
TEST_F(MoverTest, FloatsOfOneGroupShareTheirPhaseAndCircleTheirRestingPlace) {
    auto make = [](int group, Vector3 at) {
        auto* go = engine::GameObject::Create("Float");
        go->GetTransform()->SetLocalPosition(at);
        auto* f = go->AddComponent<SamePositionRandomFloat>();
        f->groupIndex = group;
        f->maxX = 2.0f;
        f->maxY = 1.0f;
        return f;
    };
    auto* a = make(9101, Vector3(1.0f, 1.0f, 0.0f));
    auto* b = make(9101, Vector3(5.0f, 5.0f, 0.0f));
    auto* loner = make(-1, Vector3());
    host.Step(1);
    EXPECT_FLOAT_EQ(a->t, b->t);
    // The map holds the phase as drawn. Each float then advances its own t, so after one 0.1 s
    // frame t is the stored value plus 0.1.
    EXPECT_EQ(velmora::SamePositionRandomFloat::UNIVERSAL_T.at(9101) + 0.1f, a->t);
    // A negative group stands for no group: the loner gets a phase but leaves no entry for others
    // to pick up.
    EXPECT_EQ(velmora::SamePositionRandomFloat::UNIVERSAL_T.count(-1), 0u);
    host.Step(7);
    for (auto* f : {a, b, loner}) {
        const Vector3 p = f->GetTransform()->LocalPosition();
        // x follows the sine and y the cosine of the same t, which gives an ellipse of half-axes
        // maxX = 2 and maxY = 1 around basePos.
        EXPECT_NEAR(p.x, f->basePos.x + 2.0f * std::sin(f->t), 1e-4f);
        EXPECT_NEAR(p.y, f->basePos.y + std::cos(f->t), 1e-4f);
    }
}

TEST_F(MoverTest, WholeNumberFloatsAndShiftingTheRestingPlace) {
    auto* go = engine::GameObject::Create("Float");
    auto* f = go->AddComponent<SamePositionRandomFloat>();
    f->wholeNumbersOnly = true;
    f->maxX = 3.0f;
    f->maxY = 3.0f;
    f->AdjustBasePosBy(10.0f, 10.0f, 0.5f);  // before the first frame: ignored
    host.Step(1);
    EXPECT_EQ(f->extraPos, Vector3());
    // The resting place is the origin here, so a position equal to its own truncation means the
    // offset itself is whole.
    for (int i = 0; i < 10; ++i) {
        host.Step(1);
        const Vector3 p = go->GetTransform()->LocalPosition();
        EXPECT_EQ(p.x, std::trunc(p.x));
        EXPECT_EQ(p.y, std::trunc(p.y));
    }
    // The shift is spread over 0.5 s. Ten frames are 1 s, so it has arrived in full and must not
    // overshoot.
    f->AdjustBasePosBy(4.0f, -2.0f, 0.5f);
    host.Step(10);
    EXPECT_EQ(f->extraPos, Vector3(4.0f, -2.0f, 0.0f));
    // The swing is truncated before the shift is added. A swing of -1.5 gives -1 + 4 = 3, while
    // truncating the sum 2.5 would give 2.
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, std::trunc(3.0f * std::sin(f->t)) + 4.0f, 1e-5f);
}

}  // namespace

namespace {

class CloudTest : public MoverTest {
protected:
    void SetUp() override {
        MoverTest::SetUp();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        // The cloud is not handed a camera by the test; the tag marks this one as the main camera.
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        auto* go = engine::GameObject::Create("Cloud");
        go->AddComponent<engine::SpriteRenderer>(
            std::make_shared<engine::Sprite>("cloud", nullptr, engine::RectF{0, 0, 100, 50}, Vector2(100.0f, 50.0f)));
        cloud = go->AddComponent<velmora::SlowMovingCloud>();
        cloud->speed = 2.0f;
    }
    engine::Camera* camera = nullptr;
    velmora::SlowMovingCloud* cloud = nullptr;
};

// Coming round takes two conditions: the cloud is beyond the left edge, and the camera no longer
// sees it. The steps below meet the first alone, then both.
TEST_F(CloudTest, DriftsLeftAndComesRoundFromTheRightOnceOutOfSight) {
    cloud->GetTransform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    host.Step(1);
    EXPECT_NEAR(cloud->GetTransform()->Position().x, 0.8f, 1e-5f);

    const int width = engine::Screen::Width();
    // Half the screen width is an integer division, and the extra 5 units put the cloud clearly
    // beyond that edge.
    const float offLeft = static_cast<float>(-(width / 2)) - 5.0f;
    // Still in the camera's view (the camera went with it): it keeps drifting.
    camera->GetTransform()->SetPosition(Vector3(offLeft, 0.0f, -10.0f));
    cloud->GetTransform()->SetPosition(Vector3(offLeft, 0.0f, 0.0f));
    host.Step(1);
    EXPECT_LT(cloud->GetTransform()->Position().x, offLeft);

    // With the camera back at the origin the cloud is out of view, and the next frame moves it.
    camera->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    host.Step(1);
    const Vector3 p = cloud->GetTransform()->Position();
    // The division is done in integers: a width of 1000 gives 2000 / 3 = 666, which the float
    // holds exactly, so the comparison can be exact.
    EXPECT_EQ(p.x, static_cast<float>((2 * width) / 3));
    EXPECT_LE(std::fabs(p.y), camera->EffectiveOrthographicSize());
}

}  // namespace
