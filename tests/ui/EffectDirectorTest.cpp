/*
 * Follows the director's interface effects from the call to the moment their pieces return to the
 * pool: coins, flying text, hints, water drops and particles. HudTest supplies the host, canvas
 * and director, and the fixture adds a start, a target and a button to attach them to. A test
 * starts an effect, steps the host by a chosen time and reads positions, active flags, sounds and
 * the number of idle copies. Effects are there to be seen only: game values such as a ship's water
 * change in the call itself, whatever happens to the pieces on screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ShipData.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/BurstParticle.h"
#include "ui/effects/FlyUpText.h"
#include "ui/effects/ScalePing.h"

using namespace velmora;
using hudtest::HudTest;

namespace {

class EffectDirectorTest : public HudTest {
protected:
    void BuildScene() override {
        engine::RectTransform* from = engine::RectTransform::Create("From", canvas->GetGameObject());
        from->SetAnchoredPosition({-400, -200});
        engine::RectTransform* to = engine::RectTransform::Create("To", canvas->GetGameObject());
        to->SetAnchoredPosition({600, 400});
        // Gives the target something that reacts when a coin lands on it.
        to->GetGameObject()->AddComponent<ScalePing>();
        source = from->GetGameObject();
        target = to->GetGameObject();
        button = engine::RectTransform::Create("Button", canvas->GetGameObject());
        button->SetSizeDelta({64, 64});
    }

    // Lists what hangs under the director's effect holder, inactive pieces included, so a test
    // that cares must check the active flag itself.
    std::vector<engine::RectTransform*> HolderChildren() const {
        std::vector<engine::RectTransform*> out;
        for (engine::Transform* child : engine::detail::ChildrenOf(director->uiEffectHolder))
            if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) out.push_back(rect);
        return out;
    }

    static ShipData Ship() { return ShipData(ShipData::SHIP_TYPE::SMOL, 10, 2, 4, 10, 22, 5, 10, 1.0f, 3, 1200, 30.0f); }

    engine::GameObject* source = nullptr;
    engine::GameObject* target = nullptr;
    engine::RectTransform* button = nullptr;
};

}  // namespace

TEST_F(EffectDirectorTest, CoinsFanOutOnAHalfCircleThenLandOnTheTargetAndGoBackToThePool) {
    director->FlyUpCoins(source, target, 3, 1.f);
    std::vector<engine::RectTransform*> coins = HolderChildren();
    ASSERT_EQ(coins.size(), 3u);
    const engine::Vector2 start = coins[0]->AnchoredPosition();
    // Coins start at scale zero and grow while they fan out, so none is visible in the first
    // instant.
    for (auto* coin : coins) EXPECT_EQ(coin->LocalScale().x, 0.f);

    host->StepSeconds(0.5f);  // every coin has fanned out and is waiting
    // The fan's radius is twice a coin's width. Three coins divide the half circle into two steps
    // of 90 degrees, which gives up, right and down.
    const float reach = 2.f * coins[0]->Size().x;
    const engine::Vector2 expected[] = {{0, reach}, {reach, 0}, {0, -reach}};  // up, right, down
    for (size_t i = 0; i < 3; ++i) {
        engine::Vector2 moved = coins[i]->AnchoredPosition() - start;
        EXPECT_NEAR(moved.x, expected[i].x, 0.01f) << "coin " << i;
        EXPECT_NEAR(moved.y, expected[i].y, 0.01f) << "coin " << i;
        EXPECT_FLOAT_EQ(coins[i]->LocalScale().x, 1.f);
    }

    auto* ping = target->GetComponent<ScalePing>();
    // This brings the time to 1.25 s, a tenth of a second after the last landing, while the
    // target's ping is still running.
    host->StepSeconds(0.75f);  // the last coin lands at 1.15 s
    EXPECT_TRUE(ping->pinging);
    EXPECT_EQ(Idle(director->flyingCoin), 3u);
    EXPECT_EQ(Count("coinParticleCollisionSound"), 3);
    // The pointers from the start are still good, because landed coins are switched off and kept
    // in the pool, not destroyed.
    for (auto* coin : coins) EXPECT_FALSE(coin->GetGameObject()->IsActiveSelf());

    // Each landing left a small burst; its particles go back too.
    host->StepSeconds(1.f);
    // Three landings with ten particles each.
    EXPECT_EQ(Idle(director->uiBurstParticleSmall), 30u);
}

TEST_F(EffectDirectorTest, ASingleCoinFliesStraightUpAndNoCoinsMakeNothing) {
    director->FlyUpCoins(source, target, 0, 1.f);
    // A count of zero or below makes no copies at all.
    director->FlyUpObject(director->flyingFuel, "", 1.f, source, target, -2, 1.f);
    EXPECT_TRUE(HolderChildren().empty());

    director->FlyUpCoins(source, target, 1, 1.f);
    auto coins = HolderChildren();
    ASSERT_EQ(coins.size(), 1u);
    const engine::Vector2 start = coins[0]->AnchoredPosition();
    host->StepSeconds(0.375f);
    engine::Vector2 moved = coins[0]->AnchoredPosition() - start;
    EXPECT_NEAR(moved.x, 0.f, 0.01f);
    // A lone coin goes to the top of the fan, at the same distance of two widths.
    EXPECT_NEAR(moved.y, 2.f * coins[0]->Size().x, 0.01f);
}

TEST_F(EffectDirectorTest, ASecondHintReplacesTheFirstOnlyWithClosePrevious) {
    // Everything but closePrevious stays the same between calls, so any difference in the results
    // comes from that flag.
    auto show = [&](bool closePrevious) {
        return director->ShowHint(director->errorHint, button, {0, 0}, "Header", "Text", closePrevious, {1, 0},
                                  button, {0.5f, 1.5f}, false, 1.f, false);
    };
    // Counts active hints under the button. Closed hints may stay there as inactive pool copies
    // and must not be counted.
    auto hintsOnScreen = [&] {
        int n = 0;
        for (engine::Transform* child : engine::detail::ChildrenOf(button))
            n += child->GetGameObject()->GetComponent<BasicHint>() && child->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return n;
    };
    ASSERT_NE(show(true), nullptr);
    // The second hint may well be the first one's object, taken from the pool again, so the test
    // counts hints and does not compare the two pointers.
    engine::GameObject* second = show(true);
    EXPECT_EQ(hintsOnScreen(), 1);
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_EQ(director->activeHint.Get(), second->GetComponent<BasicHint>());

    // Without closePrevious the older hint stays up, but the director follows the newest one
    // alone.
    engine::GameObject* third = show(false);
    EXPECT_EQ(hintsOnScreen(), 2);
    EXPECT_NE(third, second);
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_TRUE(third->IsActiveSelf());
    EXPECT_EQ(director->activeHint.Get(), third->GetComponent<BasicHint>());
    EXPECT_EQ(third->GetComponent<BasicHint>()->headerLabel->Text(), "Header");

    // This closes the hint being followed, the third. The director does not go back to following
    // the second; it is left with none.
    director->HideHint();
    EXPECT_FALSE(third->IsActiveSelf());
    EXPECT_FALSE(director->activeHint);
    director->HideHint();  // nothing on screen: nothing happens
}

TEST_F(EffectDirectorTest, HintTakesItsPanelsSizeAndSitsBesideItsButton) {
    const engine::Vector3 at = button->Position();
    engine::GameObject* hint = director->ShowHint(director->errorHint, button, {at.x, at.y}, "H", "T", true, {1, 0},
                                                  button, {0.5f, 1.5f}, false, 1.f, false);
    auto* rect = dynamic_cast<engine::RectTransform*>(hint->GetTransform());
    EXPECT_EQ(rect->Size(), (engine::Vector2{360, 150}));
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{1, 0}));
    // The offset is measured in button sizes: 0.5 x 64 = 32 across and 1.5 x 64 = 96 up. With the
    // pivot at {1, 0}, it is the hint's lower right corner that sits there.
    EXPECT_NEAR(rect->AnchoredPosition().x, 32.f, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 96.f, 0.01f);
}

TEST_F(EffectDirectorTest, FlyingTextRisesOnRealTimeAndEndsAfterOneAndAHalfSecondsEvenWhilePaused) {
    // Game time stands still for the whole test, so any movement or ending must come from real
    // time.
    engine::Time::SetTimeScale(0.f);
    int completed = 0;
    engine::GameObject* text =
        director->CreateFlyingText("+5", nullptr, {500, 500, 0}, true, 1.f, [&] { ++completed; });
    ASSERT_NE(text, nullptr);
    // No sprite was given, so the picture beside the text is hidden.
    EXPECT_FALSE(text->GetComponent<FlyUpText>()->resourceImage->GetGameObject()->IsActiveSelf());
    const float y0 = text->GetTransform()->Position().y;
    host->Step(1);
    // 12 units a second, times five: 60 units a second at first.
    EXPECT_NEAR(text->GetTransform()->Position().y - y0, 60.f * kFrame, 0.01f);
    // Together with the first frame this stops just short of 1.5 s. The two frames after it cross
    // that mark, and the callback must have run exactly once.
    host->StepSeconds(1.375f);
    EXPECT_TRUE(text->IsActiveSelf());
    EXPECT_EQ(completed, 0);
    host->Step(2);
    EXPECT_FALSE(text->IsActiveSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Idle(director->flyingText), 1u);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(EffectDirectorTest, ScalePingRestartsFromTheTrueBaseScale) {
    auto* ping = target->GetComponent<ScalePing>();
    ping->Ping(1.f, 2.f);
    host->Step(4);
    // Makes sure the second ping starts while the target is enlarged. If the ping took that size
    // as its base, the target would end up bigger after every interrupted ping.
    ASSERT_GT(target->GetTransform()->LocalScale().x, 1.5f);
    ping->Ping(1.f, 2.f);
    EXPECT_FLOAT_EQ(ping->baseScale.x, 1.f);
    host->StepSeconds(1.125f);
    EXPECT_FALSE(ping->pinging);
    EXPECT_FLOAT_EQ(target->GetTransform()->LocalScale().x, 1.f);
}

TEST(EffectDirectorSizes, GainedItemsAreHalvedUntilBothSidesFit) {
    struct Case {
        engine::Vector2 sprite, shown;
    };
    // A side may be at most 128, and both sides are halved together: 300 goes to 150 and then 75,
    // while 128 stays. Results are rounded to whole units with halves going to the even number, so
    // 129 gives 64.5 and then 64, and 63.5 also becomes 64.
    const Case cases[] = {{{300, 300}, {75, 75}},  {{200, 100}, {100, 50}}, {{128, 128}, {128, 128}},
                          {{129, 20}, {64, 10}},   {{64.5f, 63.5f}, {64, 64}}};
    for (const Case& c : cases) EXPECT_EQ(EffectDirector::GainedItemSize(c.sprite), c.shown) << c.sprite.x;
}

TEST_F(EffectDirectorTest, WaterMovesIntoTheShipOnceAndTheDropsOnlyShowIt) {
    ShipData ship = Ship();
    ship.waterStored = 10;
    director->TakeWater(23, {100, 100, 0}, {800, 100, 0}, ship);
    // All 23 units arrive within the call, before a single drop has flown: 10 + 23 = 33. The same
    // check three seconds later shows that landing drops add nothing.
    EXPECT_EQ(ship.waterStored, 33);
    host->StepSeconds(3.f);
    EXPECT_EQ(ship.waterStored, 33);
    // The amount is shown as five drops, with one sound for each.
    EXPECT_EQ(Count("gainSound"), 5);
    // A drop that landed early is thrown again as a later one, so fewer than five copies exist.
    EXPECT_GE(Idle(director->waterDrop), 1u);
    for (engine::Transform* child : engine::detail::ChildrenOf(director->uiEffectHolder))
        EXPECT_FALSE(child->GetGameObject()->IsActiveSelf());
}

TEST_F(EffectDirectorTest, ASceneChangeWhileDropsFlyLosesAndRepeatsNoWater) {
    ShipData ship = Ship();
    ship.waterStored = 40;
    // A negative amount takes water out of the ship, 40 - 23 = 17, again in the call itself.
    director->TakeWater(-23, {100, 100, 0}, {800, 100, 0}, ship);
    host->StepSeconds(0.5f);  // two drops in the air, three still to come
    // Leaving the scene in mid-flight must not undo the transfer, and coming back must not start
    // the remaining drops' work over again.
    ASSERT_TRUE(host->LoadScene(kOtherScene));
    host->StepSeconds(3.f);
    EXPECT_EQ(ship.waterStored, 17);
    ASSERT_TRUE(host->LoadScene(kScene));
    host->StepSeconds(3.f);
    EXPECT_EQ(ship.waterStored, 17);
}

TEST_F(EffectDirectorTest, BurstParticlesFadeAndAllGoBackToThePool) {
    director->CreateBurstUI(0.5f, 12, canvas->GetGameObject(), engine::Color::White(), true, {300, 300, 0}, 40.f);
    director->CreateFireworkBurstUI(director->uiBurstParticleNoGlow, 0.5f, 8, canvas->GetGameObject(),
                                    engine::Color::White(), false, {}, 30.f);
    // Halfway through the 0.5 s life no particle may be back yet. After another half second all
    // are, with each template's copies counted in its own pool.
    host->StepSeconds(0.25f);
    EXPECT_EQ(Idle(director->uiBurstParticle), 0u);
    host->StepSeconds(0.5f);
    EXPECT_EQ(Idle(director->uiBurstParticle), 12u);
    EXPECT_EQ(Idle(director->uiBurstParticleNoGlow), 8u);
}

TEST_F(EffectDirectorTest, ConvergingParticlesArriveAtTheTargetWhenTheirLifeEnds) {
    // Particles move in steps, so their last position depends on the frame length. Frames this
    // short bring them close enough to the target for the tolerance of 5 units.
    host->SetFrameTime(1.f / 256.f);
    const engine::Vector3 targetPoint{900, 500, 0};
    director->CreateConvergingUI(director->uiBurstParticle, 1.f, 6, canvas->GetGameObject(), engine::Color::White(),
                                 true, targetPoint, 100.f);
    std::vector<BurstParticle*> particles;
    // The effect was given the canvas as its parent, where the fixture's own objects also hang, so
    // the children are filtered by component.
    for (engine::Transform* child : engine::detail::ChildrenOf(canvas->GetTransform()))
        if (auto* p = child->GetGameObject()->GetComponent<BurstParticle>()) particles.push_back(p);
    ASSERT_EQ(particles.size(), 6u);
    for (auto* p : particles) {
        engine::Vector3 at = p->GetTransform()->Position();
        // At the start the particles stand on a circle of radius 100 around the target.
        EXPECT_NEAR(std::hypot(at.x - targetPoint.x, at.y - targetPoint.y), 100.f, 0.01f);
    }
    host->StepSeconds(1.2f);
    for (auto* p : particles) {
        EXPECT_FALSE(p->GetGameObject()->IsActiveSelf());
        // A particle that has gone back to the pool keeps its last position, so the point of
        // arrival can still be read.
        engine::Vector3 at = p->GetTransform()->Position();
        EXPECT_LT(std::hypot(at.x - targetPoint.x, at.y - targetPoint.y), 5.f);
    }
}

namespace {

// Pieces flying from a figure on the island start where the figure shows: the camera counts
// screen rows from the top, the interface from the bottom.
TEST_F(EffectDirectorTest, AWorldObjectHighOnTheScreenGivesAHighInterfacePoint) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag marks this camera as the scene's main one.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // An orthographic size is half the view's height, so the view runs from -100 to 100. A y of 50
    // lies at 150 / 200 of it, and 0.75 x 1080 = 810.
    camera->SetOrthographicSize(100.0f);
    camera->SetViewportSize(engine::SizeI{1920, 1080});
    engine::GameObject* high = engine::GameObject::Create("High");
    high->GetTransform()->SetPosition({0.0f, 50.0f, 0.0f});
    const engine::Vector3 point = EffectDirector::EffectPoint(high, 0.0f);
    // Half a screen's height above the middle of the view is three quarters up the screen.
    EXPECT_FLOAT_EQ(point.x, 960.0f);
    EXPECT_FLOAT_EQ(point.y, 810.0f);
    // The second argument raises the point in world units before it is converted: 50 + 50 = 100 is
    // the top of the view and so the top of the screen.
    EXPECT_FLOAT_EQ(EffectDirector::EffectPoint(high, 50.0f).y, 1080.0f);
}

}  // namespace
