/*
 * Exercises island figures one kind at a time on small hand-built objects: hats, customers, the
 * strolling captain, and the counter that sends walkers out. Time passes only through host->Step,
 * whose default frame works out at 1/16 s here, so delays and distances are checked as exact frame
 * counts. Customers and walkers come from VelmoraPoolManager, and the tests look among the active
 * pool's children to see what is out. The captain's cases are a parameter table of start, camera,
 * frame time and expected end. Sounds are read from the fixture's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "buildings/IslandRenderer.h"
#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/CaptainFigure.h"
#include "island/Customer.h"
#include "island/Hat.h"
#include "island/MapScene.h"
#include "island/ResourceAssigner.h"
#include "island/WaypointFollower.h"
#include "tests/island/IslandTestSupport.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/effects/EffectDirector.h"

using engine::GameObject;
using engine::Prefab;
using engine::Vector3;
using velmora::VelmoraPoolManager;

namespace {

engine::SpritePtr TestSprite(const std::string& name) {
    // The sprite has no texture and a 1 by 1 rectangle, because the hat test reads back nothing
    // but its name.
    return std::make_shared<engine::Sprite>(name, nullptr, engine::RectF{0, 0, 1, 1}, engine::Vector2{1, 1});
}

// Hats decide when they are made, so the test hats are built as templates are.
Prefab HatTemplate(const std::string& name, bool always) {
    // The flag is captured by value, since the builder is kept by the registered prefab and must
    // still hold it after this function has returned.
    return Prefab::Register(name, [always](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Hat", parent);
        go->AddComponent<engine::SpriteRenderer>();
        auto* hat = go->AddComponent<velmora::Hat>();
        hat->possibleSprites = {TestSprite("straw"), TestSprite("cap")};
        hat->alwaysHasAHat = always;
        return go;
    });
}

}  // namespace

class HatTest : public islandtest::IslandTest {};

// The choice is random, so the limits are wide. Of 400 hats, more than 72 and fewer than 128 may
// be bare, around an expected 100. That leaves at least 273 worn, and each of the two kinds must
// pass 100 of them, where an even split would give about 150.
TEST_F(HatTest, RoughlyAQuarterOfFiguresGoBareHeadedAndTheRestWearEveryKindOfHat) {
    const Prefab maybe = HatTemplate("IslandTestHat", false);
    const Prefab always = HatTemplate("IslandTestAlwaysHat", true);
    int bare = 0;
    std::vector<std::string> worn;
    constexpr int kHats = 400;
    for (int i = 0; i < kHats; ++i) {
        auto* hat = maybe.Instantiate()->GetComponent<velmora::Hat>();
        if (!hat->HasHat()) {
            ++bare;
            continue;
        }
        worn.push_back(hat->picture->GetSprite()->Name());
        // One hat of the always kind is made for each worn one, so this runs some 300 times; a
        // chance of going bare would almost surely show up.
        EXPECT_TRUE(always.Instantiate()->GetComponent<velmora::Hat>()->HasHat());
    }
    EXPECT_GT(bare, kHats * 18 / 100);
    EXPECT_LT(bare, kHats * 32 / 100);
    EXPECT_GT(std::count(worn.begin(), worn.end(), "straw"), 100);
    EXPECT_GT(std::count(worn.begin(), worn.end(), "cap"), 100);
}

namespace {

// A scene's effect director whose yes and no effects are plain pooled markers.
class CustomerTest : public islandtest::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        director = GameObject::Create("Effects")->AddComponent<velmora::EffectDirector>();
        director->yesEffect = Marker("IslandTestYes");
        director->noEffect = Marker("IslandTestNo");
        // The customer stands at y 20, and the tests expect its effects at y 25, which is 5 above
        // its position.
        customer = VelmoraPoolManager::Create(CustomerTemplate(), {10, 20, 0}, 0.0f)->GetComponent<velmora::Customer>();
    }
    static Prefab Marker(const std::string& name) {
        // The object takes the prefab's own name, which is what lets Shown tell yes markers from
        // no markers.
        return Prefab::Register(name, [name](engine::Transform* parent) { return GameObject::Create(name, parent); });
    }
    static Prefab CustomerTemplate() {
        // Being a local static, the prefab is registered once and each call hands back the same
        // one. The test of a returned customer relies on this: it gets its old object back by
        // asking with the same template.
        static const Prefab prefab = Prefab::Register("IslandTestCustomer", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Customer", parent);
            go->AddComponent<velmora::Customer>();
            return go;
        });
        return prefab;
    }
    // The pooled markers of that kind that are out, where they stand.
    static std::vector<Vector3> Shown(const std::string& name) {
        std::vector<Vector3> at;
        for (engine::Transform* child : VelmoraPoolManager::activePool()->GetTransform()->Children()) {
            GameObject* go = child->GetGameObject();
            // An object given back can stay under the pool while inactive, so the name alone would
            // also count markers that are no longer out.
            if (go->Name() == name && go->IsActiveSelf()) at.push_back(child->Position());
        }
        return at;
    }

    velmora::EffectDirector* director = nullptr;
    velmora::Customer* customer = nullptr;
};

}  // namespace

TEST_F(CustomerTest, APurchaseShowsItsYesEffectAndRunsTheCallbackOnceTheTimeIsUp) {
    int purchases = 0;
    customer->TriggerPurchase(1.0f, [&] { ++purchases; });
    EXPECT_TRUE(customer->attemptedpurchase);
    // At 1/16 s a frame, 15 frames make 0.9375 s, just short of the 1 s asked for. The next frame
    // reaches it exactly, and callback and effect must both come in that frame.
    host->Step(15);
    EXPECT_EQ(purchases, 0);
    EXPECT_TRUE(Shown("IslandTestYes").empty());
    host->Step(1);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Shown("IslandTestYes"), (std::vector<Vector3>{{10, 25, 0}}));
    // Another 1.25 s would be enough for a timer that restarts itself to fire again, so the
    // unchanged counts show the outcome happens once.
    host->Step(20);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Shown("IslandTestYes").size(), 1u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CustomerTest, ARefusalPlaysTheFailSoundAndShowsTheNoEffect) {
    customer->TriggerCancel(0.5f);
    // Half a second is 8 frames: nothing may be heard after 7, and sound and effect come together
    // on the eighth.
    host->Step(7);
    EXPECT_TRUE(sounds.empty());
    host->Step(1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, "failSound");
    EXPECT_FLOAT_EQ(sounds[0].second, 0.8f);
    EXPECT_EQ(Shown("IslandTestNo"), (std::vector<Vector3>{{10, 25, 0}}));
    EXPECT_TRUE(Shown("IslandTestYes").empty());
    host->Step(10);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(CustomerTest, AnOutcomeOfNoTimeShowsAtTheNextFrameAndAReturnedCustomerStartsAfresh) {
    int purchases = 0;
    customer->TriggerPurchase(0.0f, [&] { ++purchases; });
    host->Step(1);
    EXPECT_EQ(purchases, 1);

    // This second purchase is still waiting when the customer goes back to the pool, so its
    // callback must be dropped along with it.
    customer->TriggerPurchase(3.0f, [&] { ++purchases; });
    VelmoraPoolManager::Return(customer->GetGameObject());
    // Getting the very same object back is a precondition for the rest: a newly built customer
    // would have a clear flag and no timer anyway.
    ASSERT_EQ(VelmoraPoolManager::Create(CustomerTemplate(), {}, 0.0f), customer->GetGameObject());
    EXPECT_FALSE(customer->attemptedpurchase);
    // 60 frames are 3.75 s, past the 3 s of the abandoned purchase, so a timer that outlived the
    // return would have raised the count to 2.
    host->Step(60);
    EXPECT_EQ(purchases, 1);
}

namespace {

// Buildings at x = 0, 100 and 200: the stroll runs between -50 and 201.
class StrollIsland : public engine::Component, public velmora::IslandRenderer {
public:
    std::vector<GameObject*> islandList() const override { return buildings; }
    std::vector<GameObject*> buildings;
};

// One row of the table: the captain starts at start, the camera stays at cameraX, and after the
// given frames the captain must be at expected. The field animating tells whether the walk
// animation is still enabled then, that is, whether the captain is walking or standing.
struct StrollCase {
    const char* name;
    Vector3 start;
    float cameraX;
    float frameTime;
    int frames;
    Vector3 expected;
    bool animating;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StrollCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StrollCase& c, std::ostream* os) { *os << c.name; }

class CaptainStrollTest : public islandtest::IslandTest, public ::testing::WithParamInterface<StrollCase> {};

}  // namespace

// The captain covers 50 units a second. From x 50, 16 frames of 1/16 s bring it to 100. Near the
// left edge two steps lead from -40 to -46.25, and there it stands, although a third would end at
// -49.375, still inside -50. With a 0.5 s frame a single step is 25 units: -40 would become -65,
// beyond the edge, so it is put at -14 instead, and 190 would become 215, so it is put at 200.
TEST_P(CaptainStrollTest, TheCaptainFollowsTheCameraWithinTheIsland) {
    const StrollCase& c = GetParam();
    auto* island = GameObject::Create("Island")->AddComponent<StrollIsland>();
    for (float x : {0.0f, 100.0f, 200.0f}) {
        GameObject* building = GameObject::Create("Building");
        building->GetTransform()->SetPosition({x, 40, 0});
        island->buildings.push_back(building);
    }
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The camera hangs at y 300 and z -10, yet the expected points stay near the ground with the
    // captain's own z: only the camera's x draws the captain.
    cameraObject->GetTransform()->SetPosition({c.cameraX, 300, -10});

    GameObject* captain = GameObject::Create("Captain");
    captain->GetTransform()->SetPosition(c.start);
    auto* animation = captain->AddComponent<velmora::BasicAnimation>();
    animation->returnOnFinish = false;
    auto* stroll = captain->AddComponent<velmora::CaptainFigure>();
    stroll->Init(island, 0.0f);
    // The test never sets this field; the captain has to find the animation on its own object.
    EXPECT_EQ(stroll->animation, animation);

    host->Step(c.frames, c.frameTime);
    const Vector3 at = captain->GetTransform()->Position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, c.expected.z);
    EXPECT_EQ(animation->IsEnabled(), c.animating);
}

// At 1/16 s frames the captain makes 3.125 units a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptainStrollTest,
    ::testing::Values(
        StrollCase{"FollowsTheCameraRight", {50, 0, 2}, 150, 0.0625f, 16, {100, 0, 2}, true},
        StrollCase{"FollowsTheCameraLeft", {150, 0, 2}, 0, 0.0625f, 16, {100, 0, 2}, true},
        StrollCase{"StandsWhenTheCameraIsNear", {50, 0, 0}, 54, 0.0625f, 10, {50, 0, 0}, false},
        StrollCase{"StopsShortOfTheLeftEdge", {-40, 0, 0}, -500, 0.0625f, 40, {-46.25f, 0, 0}, false},
        StrollCase{"StopsShortOfTheRightEdge", {190, 0, 0}, 900, 0.0625f, 40, {196.25f, 0, 0}, false},
        StrollCase{"OverSteppingLeftIsPutBesideTheFirstBuilding", {-40, 0, 0}, -500, 0.5f, 1, {-14, 0, 0}, true},
        StrollCase{"OverSteppingRightIsPutAtTheLastBuilding", {190, 0, 0}, 900, 0.5f, 1, {200, 0, 0}, true},
        StrollCase{"OutsideTheIslandItStands", {-60, 0, 0}, 100, 0.0625f, 10, {-60, 0, 0}, false},
        // Straight for the camera at the ground line: 50 units along (100, -30).
        StrollCase{"HeadsForTheGroundLine", {50, 30, 0}, 150, 0.0625f, 16, {97.8913f, 15.6326f, 0}, true}),
    [](const ::testing::TestParamInfo<StrollCase>& info) { return std::string(info.param.name); });

// A plain TEST_F may share the parameterised fixture as long as it does not call GetParam, which
// has no value outside TEST_P.
TEST_F(CaptainStrollTest, NothingHappensBeforeInit) {
    GameObject* captain = GameObject::Create("Captain");
    captain->GetTransform()->SetPosition({50, 0, 0});
    captain->AddComponent<velmora::CaptainFigure>();
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    host->Step(10);
    EXPECT_FLOAT_EQ(captain->GetTransform()->Position().x, 50.0f);
}

namespace {

class ResourceAssignerTest : public islandtest::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        GameObject* ship = GameObject::Create("ShipPoint");
        ship->GetTransform()->SetPosition({-20, 0, 0});
        scene = GameObject::Create("Scene")->AddComponent<velmora::MapScene>();
        scene->baseShipWaypoint = ship;
        scene->humanTemplate = WalkerTemplate();
        // The path is not handed to the scene or the assigner; the object's name is its only link
        // to them.
        path = islandtest::MakePath(velmora::ResourceAssigner::kPathObject, {{0, 0, 0}, {40, 0, 0}});
        engine::RectTransform* rect = engine::RectTransform::Create("Counter");
        label = rect->GetGameObject()->AddComponent<engine::Label>();
        assigner = rect->GetGameObject()->AddComponent<velmora::ResourceAssigner>();
        assigner->resourceText = label;
    }
    velmora::MapScene* scene = nullptr;
    velmora::WaypointPath* path = nullptr;
    engine::Label* label = nullptr;
    velmora::ResourceAssigner* assigner = nullptr;
};

}  // namespace

TEST_F(ResourceAssignerTest, EachPressCountsAndSendsACrewMemberAlongThePathBackToThePool) {
    // Nothing in the fixture assigns activeScene, so the scene must have announced itself when it
    // was created.
    EXPECT_EQ(velmora::MapScene::activeScene.Get(), scene);
    assigner->IncreaseResource();
    assigner->IncreaseResource();
    EXPECT_EQ(assigner->val, 2);
    EXPECT_EQ(label->Text(), "2");

    std::vector<GameObject*> walkers;
    for (engine::Transform* child : VelmoraPoolManager::activePool()->GetTransform()->Children()) {
        walkers.push_back(child->GetGameObject());
    }
    ASSERT_EQ(walkers.size(), 2u);
    // The index stands for the order of the presses, so the first walker is drawn at 0 and the
    // second at 3, in front of it.
    for (size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_EQ(walkers[i]->GetTransform()->Position(), Vector3(-20, 0, 0));
        EXPECT_EQ(walkers[i]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), static_cast<int>(3 * i));
        EXPECT_FLOAT_EQ(walkers[i]->GetComponent<velmora::WaypointFollower>()->speed, 80.0f);
    }
    // At 80 units a second a walker makes 5 units a frame. From the ship at -20 to the path's end
    // at 40 is 60 units, or 12 frames of walking, so 20 leave room for the stops at waypoints.
    host->Step(20);
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(WalkerTemplate()), 2u);
}

TEST_F(ResourceAssignerTest, WithoutTheSceneItOnlyCountsAndSaysWhy) {
    engine::Object::Destroy(scene->GetGameObject());
    host->Step(1);
    EXPECT_EQ(velmora::MapScene::activeScene.Get(), nullptr);
    // The capture must exist before the press, as the message is logged during that call. Number
    // and label still go up: counting does not depend on the scene.
    engine::LogCapture log;
    assigner->IncreaseResource();
    EXPECT_EQ(assigner->val, 1);
    EXPECT_EQ(label->Text(), "1");
    EXPECT_TRUE(log.Contains("ResourceAssigner.IncreaseResource"));
}
