/*
 * Runs CrewRenderer with the templates FigureLayout fills in and checks the figures it hands out:
 * sailors, captains, customers and pack animals. A figure is taken from the pool, given a drawing
 * order, and, where a path is passed, walked along it by its WaypointFollower; a sailor may also
 * carry a crate as a child object. At the end of the path the figure goes back to the pool or a
 * callback is run. Several tests take the same object out again, to see that nothing of its former
 * use is left. Distances follow from 5 units a frame, after a first frame spent on the starting
 * point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "island/CaptainFigure.h"
#include "island/CrewRenderer.h"
#include "island/Customer.h"
#include "island/Hat.h"
#include "island/Human.h"
#include "island/WaypointFollower.h"
#include "island/layout/FigureLayout.h"
#include "tests/island/IslandTestSupport.h"
#include "ui/animation/BasicAnimation.h"

using engine::GameObject;
using engine::Prefab;
using engine::Vector3;
using velmora::BasicAnimation;
using velmora::CrewRenderer;
using velmora::FigureLayout;
using velmora::Hat;
using velmora::Human;
using velmora::ResourceContainer;
using velmora::VelmoraPoolManager;
using velmora::WaypointFollower;
using velmora::WaypointList;

namespace {

// A crew renderer with the game's own figure templates.
class CrewRendererTest : public islandtest::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        crew = GameObject::Create("CrewRenderer")->AddComponent<CrewRenderer>();
        FigureLayout::Fill(*crew);
    }
    // Gives just the waypoint list, which is what the Create calls take; the path object made for
    // it stays behind in the scene.
    static WaypointList Walk(const std::vector<Vector3>& at) { return islandtest::MakePath("Walk", at)->pathWaypoints; }
    static int Order(const GameObject* figure) { return figure->GetComponent<engine::SpriteRenderer>()->SortingOrder(); }
    static size_t Idle(const Prefab& prefab) { return VelmoraPoolManager::activePool()->IdleCount(prefab); }
    static bool Animating(const GameObject* figure) { return figure->GetComponent<BasicAnimation>()->IsEnabled(); }

    CrewRenderer* crew = nullptr;
};

}  // namespace

TEST_F(CrewRendererTest, ACrewMemberCarriesItsCrateAlongThePathAndGoesBackToThePool) {
    const ResourceContainer::StoredItem wood("res_wood", 5);
    GameObject* sailor = crew->CreateHuman(Walk({{0, 0, 0}, {60, 0, 0}}), {0, 0, 0}, wood, nullptr);
    ASSERT_NE(sailor, nullptr);
    EXPECT_EQ(Prefab::Of(sailor), FigureLayout::Crew());

    auto* human = sailor->GetComponent<Human>();
    ASSERT_TRUE(human->carriedItem.has_value());
    // The goods travel as data beside the crate object, so both halves of the carried item are
    // checked.
    EXPECT_EQ(human->carriedItem->itemData, wood);
    GameObject* crate = human->carriedItem->crateObject.Get();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(Prefab::Of(crate), FigureLayout::Crate());
    EXPECT_EQ(crate->GetTransform()->Parent(), sailor->GetTransform());
    // The sailor stands at y 0, so the crate's world height equals its offset above the figure.
    EXPECT_FLOAT_EQ(crate->GetTransform()->Position().y, CrewRenderer::CRATE_HEIGHT);
    EXPECT_EQ(crate->GetComponent<engine::SpriteRenderer>()->SortingOrder(), Order(sailor) + 1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, "gainSound");
    EXPECT_FLOAT_EQ(sounds[0].second, 0.25f);

    auto* walker = sailor->GetComponent<WaypointFollower>();
    EXPECT_FLOAT_EQ(walker->speed, CrewRenderer::WALK_SPEED);
    // The first frame is spent on the starting point itself, then 5 units a frame.
    host->Step(5);
    // The crate goes along, 3.5 above the figure.
    EXPECT_FLOAT_EQ(crate->GetTransform()->Position().x, sailor->GetTransform()->Position().x);
    // Five frames are one on the starting point and four steps of 5 units, which gives 20.
    EXPECT_FLOAT_EQ(crate->GetTransform()->Position().x, 20.0f);
    // This makes 14 frames, with 13 steps possible after the first. The 60 units need 12, which
    // leaves one frame for the arrival that sends the sailor back, no callback having been given.
    host->Step(9);
    EXPECT_FALSE(sailor->IsActiveSelf());
    EXPECT_EQ(Idle(FigureLayout::Crew()), 1u);

    // Taken again without goods or a path: the old crate goes back and the figure stands.
    GameObject* again = crew->CreateHuman(std::nullopt, {5, 0, 0}, std::nullopt, nullptr);
    // The pool hands out the same object, so the human and walker pointers fetched earlier are
    // still good and now show the state after reuse.
    ASSERT_EQ(again, sailor);
    EXPECT_FALSE(human->carriedItem.has_value());
    EXPECT_EQ(Idle(FigureLayout::Crate()), 1u);
    EXPECT_FALSE(walker->IsWalking());
    // If the old walk had survived, these frames would move the figure away from x 5 or send it
    // back to the pool.
    host->Step(5);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_FLOAT_EQ(X(walker), 5.0f);
}

TEST_F(CrewRendererTest, EveryFigureIsDrawnInFrontOfTheOnesBeforeWithItsHatOneAbove) {
    // A braced list is evaluated from left to right, so the index of a figure is also its place in
    // the order of creation.
    std::vector<GameObject*> figures = {
        crew->CreateHuman(std::nullopt, {}, std::nullopt, nullptr),
        crew->CreateCaptain({}, std::nullopt, nullptr),
        crew->CreateCustomer(std::nullopt, {}, nullptr),
        crew->CreatePackAnimal({}),
        crew->CreateHuman(std::nullopt, {}, std::nullopt, nullptr),
    };
    for (size_t i = 0; i < figures.size(); ++i) {
        ASSERT_NE(figures[i], nullptr);
        // All kinds draw from one running count: the five figures get 0, 3, 6, 9 and 12. Steps of
        // 3 leave room for a hat or crate at one above its figure, still behind the next figure.
        EXPECT_EQ(Order(figures[i]), static_cast<int>(3 * i));
        Hat* hat = figures[i]->GetComponentInChildren<Hat>();
        // A figure may have no Hat component, or one that chose to go bare, so the check applies
        // only where a hat is worn.
        if (hat && hat->HasHat()) {
            EXPECT_EQ(hat->picture->SortingOrder(), Order(figures[i]) + 1);
            EXPECT_EQ(hat->picture->SortingLayerName(), figures[i]->GetComponent<engine::SpriteRenderer>()->SortingLayerName());
        }
    }
    // The captain never goes bare-headed.
    EXPECT_TRUE(figures[1]->GetComponentInChildren<Hat>()->HasHat());
}

TEST_F(CrewRendererTest, CustomersAndPackAnimalsComeInEveryLook) {
    std::set<int32_t> customerLooks;
    std::set<int32_t> animalLooks;
    // The look is picked at random. Were the picks even, 40 draws would miss one of three customer
    // looks about 3 times in ten million runs, and one of two animals far more rarely.
    for (int i = 0; i < 40; ++i) {
        GameObject* customer = crew->CreateCustomer(std::nullopt, {}, nullptr);
        ASSERT_NE(customer->GetComponent<velmora::Customer>(), nullptr);
        customerLooks.insert(Prefab::Of(customer).GetId());
        GameObject* animal = crew->CreatePackAnimal({});
        EXPECT_NE(animal->GetComponent<Human>(), nullptr);
        // Pack animals have no follower at all, which is why CreatePackAnimal takes a place but no
        // path.
        EXPECT_EQ(animal->GetComponent<WaypointFollower>(), nullptr);
        animalLooks.insert(Prefab::Of(animal).GetId());
    }
    std::set<int32_t> allCustomers;
    for (const Prefab& look : FigureLayout::Customers()) allCustomers.insert(look.GetId());
    std::set<int32_t> allAnimals;
    for (const Prefab& look : FigureLayout::PackAnimals()) allAnimals.insert(look.GetId());
    // Comparing whole sets catches both a look that never comes up and a figure made from a
    // template outside the list.
    EXPECT_EQ(customerLooks, allCustomers);
    EXPECT_EQ(animalLooks, allAnimals);
    EXPECT_EQ(allCustomers.size(), 3u);
    EXPECT_EQ(allAnimals.size(), 2u);
}

TEST_F(CrewRendererTest, ACustomerWithAPathWalksAnimatedAndOneWithoutStandsStill) {
    // 500 units would take 100 steps, so this customer is still on its way whenever the test looks
    // at it.
    GameObject* walking = crew->CreateCustomer(Walk({{0, 0, 0}, {500, 0, 0}}), {0, 0, 0}, nullptr);
    GameObject* standing = crew->CreateCustomer(std::nullopt, {30, 0, 0}, nullptr);
    EXPECT_TRUE(Animating(walking));
    EXPECT_FALSE(Animating(standing));
    EXPECT_TRUE(walking->GetComponent<WaypointFollower>()->IsWalking());
    EXPECT_FALSE(standing->GetComponent<WaypointFollower>()->IsWalking());
    host->Step(9);  // the starting point, then 8 steps
    EXPECT_FLOAT_EQ(walking->GetTransform()->Position().x, 40.0f);
    EXPECT_FLOAT_EQ(standing->GetTransform()->Position().x, 30.0f);
    EXPECT_TRUE(standing->IsActiveSelf());
}

TEST_F(CrewRendererTest, TheCaptainWalksAshoreWithItsStrollOffAndCallsBackAtTheEnd) {
    GameObject* ended = nullptr;
    // The captain's end differs from the sailor's: with a callback that stops the walker, it stays
    // active where it arrived instead of going back to the pool.
    GameObject* captain = crew->CreateCaptain({0, 0, 0}, Walk({{0, 0, 0}, {20, 0, 0}}), [&](GameObject* who) {
        ended = who;
        who->GetComponent<WaypointFollower>()->Stop();
    });
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(Prefab::Of(captain), FigureLayout::Captain());
    // The stroll moves the captain too, after the camera, so it has to be off while the follower
    // leads the figure along the path.
    EXPECT_FALSE(captain->GetComponent<velmora::CaptainFigure>()->IsEnabled());
    // The 20 units are done by the fifth frame; the other five show that the captain then stays
    // put.
    host->Step(10);
    EXPECT_EQ(ended, captain);
    EXPECT_TRUE(captain->IsActiveSelf());
    EXPECT_FLOAT_EQ(captain->GetTransform()->Position().x, 20.0f);
}

TEST_F(CrewRendererTest, WithoutTemplatesNothingIsMadeAndItSaysSo) {
    // SetUp has already filled both lists, so they are emptied here to reach the case with nothing
    // to choose from. Each call must then return null and log its message exactly once.
    crew->customerTemplates.clear();
    crew->packAnimalTemplates.clear();
    engine::LogCapture log;
    EXPECT_EQ(crew->CreateCustomer(std::nullopt, {}, nullptr), nullptr);
    EXPECT_EQ(crew->CreatePackAnimal({}), nullptr);
    EXPECT_EQ(log.Count("CrewRenderer: no customer templates"), 1);
    EXPECT_EQ(log.Count("CrewRenderer: no pack animal templates"), 1);
}

TEST_F(CrewRendererTest, FiguresFaceTheWayTheyWalkAndStandMirroredWithTheirCrate) {
    // The sailor starts at 0 while the path begins at 100, so it first walks right to the first
    // waypoint and then turns back left. One walk thus shows both directions.
    GameObject* sailor = crew->CreateHuman(Walk({{100, 0, 0}, {0, 0, 0}}), {0, 0, 0},
                                           ResourceContainer::StoredItem("res_fish", 1), nullptr);
    GameObject* crate = sailor->GetComponent<Human>()->carriedItem->crateObject.Get();
    host->Step(2);
    EXPECT_FLOAT_EQ(sailor->GetTransform()->LocalScale().x, 1.0f);
    // The crate is mirrored through its parent, so the world scale is compared; its local scale
    // would not show the turn.
    EXPECT_FLOAT_EQ(crate->GetTransform()->LossyScale().x, 1.0f);
    auto* walker = sailor->GetComponent<WaypointFollower>();
    // Index 1 means the first waypoint is reached and the way back begins. At 5 units a frame that
    // takes some 20 frames, so the limit of 100 only ends a walk that got stuck.
    host->StepUntil([&] { return walker->wayIndex == 1; }, 100);
    host->Step(2);
    EXPECT_LT(sailor->GetTransform()->Position().x, 100.0f);
    EXPECT_FLOAT_EQ(sailor->GetTransform()->LocalScale().x, -1.0f);
    EXPECT_FLOAT_EQ(crate->GetTransform()->LossyScale().x, -1.0f);

    GameObject* idle = crew->CreateHuman(std::nullopt, {50, 0, 0}, std::nullopt, nullptr);
    host->Step(1);
    // A figure without a path is mirrored as well, so standing looks the same as walking left.
    EXPECT_EQ(idle->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
}

TEST_F(CrewRendererTest, TakingTheItemHandsOverTheCrate) {
    GameObject* sailor = crew->CreateHuman(std::nullopt, {}, ResourceContainer::StoredItem("res_tea", 2), nullptr);
    auto* human = sailor->GetComponent<Human>();
    // Taking empties the human's own slot, so a second call finds nothing and the crate cannot be
    // handed out twice.
    std::optional<Human::CarriedItem> item = human->TakeItem();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->itemData, ResourceContainer::StoredItem("res_tea", 2));
    EXPECT_TRUE(item->crateObject.Get()->IsActiveSelf());
    EXPECT_FALSE(human->carriedItem.has_value());
    EXPECT_FALSE(human->TakeItem().has_value());
    // The crate is the caller's now: the figure going back and out again does not take it away.
    VelmoraPoolManager::Return(sailor);
    // In the first test a crate still carried went back to the pool when its sailor was reused.
    // Here the slot is empty by then, so the same reuse must leave the crate active.
    ASSERT_EQ(crew->CreateHuman(std::nullopt, {}, std::nullopt, nullptr), sailor);
    EXPECT_TRUE(item->crateObject.Get()->IsActiveSelf());
}
