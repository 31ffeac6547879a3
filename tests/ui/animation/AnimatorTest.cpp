// Frame animations, the flag, flying notes, pulsing effects, pooled particles and the route line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/animation/AlphaChanger.h"
#include "ui/animation/AnimatedLineRenderer.h"
#include "ui/animation/AutoScaler.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/ColorInheritor.h"
#include "ui/animation/ColorStrengthChanger.h"
#include "ui/animation/FlagHandler.h"
#include "ui/animation/FlyingNote.h"
#include "ui/animation/ParticleResetter.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using velmora::BasicAnimation;
using velmora::VelmoraPoolManager;

// The sprites have no texture. That is enough where tests compare sprites or names, but a RawImage
// test needs textured ones.
engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::RectF{0, 0, 8, 8}, Vector2(8.0f, 8.0f));
}

class AnimatorTest : public ::testing::Test {
protected:
    // A fixed seed makes the tests that involve chance give the same result on every run.
    void SetUp() override { engine::Random::Seed(5); }
    // Frames of 1/8 s with 1/4 s per animation frame: a frame changes every second step.
    engine::HeadlessHost host{0.125f};
    std::vector<engine::SpritePtr> parts{MakeSprite("f0"), MakeSprite("f1"), MakeSprite("f2")};
};

// The object must already have its picture component, because the tests expect currentMode to
// match the kind found there. The other finish options keep their defaults, so callers change them
// afterwards.
BasicAnimation* AnimationOn(engine::GameObject* go, const std::vector<engine::SpritePtr>& parts) {
    auto* animation = go->AddComponent<BasicAnimation>();
    animation->animationParts = parts;
    animation->animTime = 0.25f;
    // Sprites are set once enabled: make the fields count by enabling again.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    return animation;
}

TEST_F(AnimatorTest, DefaultAnimationPlaysOnceAndGoesBackToThePool) {
    // The factory leaves animationParts empty; the test fills them in on the instance that the
    // pool hands out.
    auto prefab = engine::Prefab::Register("AnimatorTestPuff", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Puff", parent);
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<BasicAnimation>()->animTime = 0.25f;
        return go;
    });
    auto* animation = VelmoraPoolManager::Create<BasicAnimation>(prefab, Vector3(), 0.0f);
    ASSERT_NE(animation, nullptr);
    animation->animationParts = parts;
    // Both options are on by default, and returning wins over looping, which is why the animation
    // plays only once.
    ASSERT_TRUE(animation->loop);
    ASSERT_TRUE(animation->returnOnFinish);
    // Steps add up to 0.125, 0.25 and 0.375 s, and only the third exceeds the 0.25 s of a frame.
    // So parts[1] appears at step 3 and parts[2] at step 6, where it still stands at step 7. Step
    // 9 ends the last frame and sends the object back to the pool.
    host.Step(3);
    EXPECT_EQ(animation->currentMode, BasicAnimation::Mode::RENDERER);
    EXPECT_EQ(animation->GetComponent<engine::SpriteRenderer>()->GetSprite(), parts[1]);
    host.Step(4);
    EXPECT_EQ(animation->GetComponent<engine::SpriteRenderer>()->GetSprite(), parts[2]);
    EXPECT_TRUE(animation->GetGameObject()->IsActiveSelf());
    host.Step(2);
    EXPECT_FALSE(animation->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(prefab), 1u);
}

TEST_F(AnimatorTest, AStoppingAnimationTellsItsListenersAfterEachFurtherFrameTime) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Flag");
    auto* image = go->AddComponent<engine::Image>();
    auto* animation = AnimationOn(go, parts);
    animation->returnOnFinish = false;
    animation->loop = false;
    int done = 0;
    // The listener captures the local counter by reference and so counts across both halves of the
    // test.
    animation->onAnimationDone.AddListener([&] { ++done; });
    EXPECT_EQ(animation->currentMode, BasicAnimation::Mode::IMAGE);
    EXPECT_EQ(image->GetSprite(), parts[0]);
    // Three frames of three steps each: the ninth step runs past the last frame and gives the
    // first call.
    host.Step(9);  // past the last frame
    EXPECT_EQ(done, 1);
    EXPECT_EQ(image->GetSprite(), parts[2]);
    // With no finish option set, the animation keeps running on its last picture, so another three
    // steps bring a second call.
    host.Step(3);
    EXPECT_EQ(done, 2);

    // These are set only now, because either of them would have stopped the repeated calls checked
    // above.
    animation->disableComponentOnFinish = true;
    animation->deactivateOnFinish = true;
    // Restart shows the first picture at once, without waiting for a step.
    animation->Restart();
    EXPECT_EQ(image->GetSprite(), parts[0]);
    host.Step(9);
    // The listeners are still told when the same finish also disables the component and
    // deactivates the object.
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(animation->IsEnabled());
    EXPECT_FALSE(go->IsActiveSelf());
}

TEST_F(AnimatorTest, ALoopingAnimationStartsOverAndStopFinishesAtTheNextStep) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Water");
    auto* raw = go->AddComponent<engine::RawImage>();
    // A RawImage shows a texture instead of a sprite, so these sprites need a real one.
    auto texture = engine::Graphics::Device().CreateTexture(4, 4);
    std::vector<engine::SpritePtr> textured;
    for (int i = 0; i < 2; ++i) {
        textured.push_back(std::make_shared<engine::Sprite>("w", texture, engine::RectF{0, 0, 4, 4}, Vector2(4, 4)));
    }
    auto* animation = AnimationOn(go, textured);
    // With the return to the pool switched off, the default loop setting takes effect.
    animation->returnOnFinish = false;
    EXPECT_EQ(animation->currentMode, BasicAnimation::Mode::RAWIMAGE);
    EXPECT_EQ(raw->GetTexture(), texture);
    // A frame lasts until its time is exceeded: three steps here.
    host.Step(3);
    EXPECT_EQ(animation->GetIndex(), 1);
    host.Step(3);
    EXPECT_EQ(animation->GetIndex(), 0);  // round again
    animation->SetIndex(1);
    EXPECT_EQ(animation->GetIndex(), 1);
    animation->Stop();
    // There are two frames, 0 and 1, so 2 lies one past the end. Code that uses the index as a
    // position in animationParts must allow for this state.
    EXPECT_EQ(animation->GetIndex(), 2);
    host.Step(3);
    // The next frame change brings the index back to 0, and the object stays active because no
    // finish option asks otherwise.
    EXPECT_EQ(animation->GetIndex(), 0);
    EXPECT_TRUE(go->IsActiveSelf());
}

TEST_F(AnimatorTest, ShuffledAnimationsStartAnywhere) {
    std::set<int> starts;
    // If the three starts are equally likely, 30 tries miss one of them with a chance of about 3 *
    // (2/3)^30, or 1 in 60,000.
    for (int i = 0; i < 30; ++i) {
        auto* go = engine::GameObject::Create("Spark");
        go->AddComponent<engine::SpriteRenderer>();
        auto* animation = go->AddComponent<BasicAnimation>();
        animation->animationParts = parts;
        animation->shuffle = true;
        // The start is picked on enabling, so the component is enabled again after parts and
        // shuffle are set.
        animation->SetEnabled(false);
        animation->SetEnabled(true);
        starts.insert(animation->GetIndex());
        // The clock within the frame may start anywhere too, but not beyond the length of a frame.
        EXPECT_LE(animation->time, animation->animTime);
    }
    // The exact set also proves that the pick never reaches 3, which would be past the last part.
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
}

class FlagTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        auto* go = engine::GameObject::Create("Flag");
        go->AddComponent<engine::SpriteRenderer>();
        // Each call adds one more disabled animation to the same object and wraps it as a group of
        // its own. All start disabled, so an enabled group shows which state the flag has chosen.
        auto group = [&] {
            auto* animation = go->AddComponent<BasicAnimation>();
            animation->SetEnabled(false);
            return std::vector<BasicAnimation*>{animation};
        };
        flag = go->AddComponent<velmora::FlagHandler>();
        flag->normalAnimations = group();
        flag->goingDownAnimation = group();
        flag->downAnimations = group();
        flag->goingUpAnimations = group();
    }
    // Looks at the first animation only, which is enough here because every group has exactly one.
    bool On(const std::vector<BasicAnimation*>& group) const { return group[0]->IsEnabled(); }
    velmora::FlagHandler* flag = nullptr;
};

TEST_F(FlagTest, LoweringGetsLikelierEachWaveAndIsCertainFromTheSeventh) {
    // Many runs are needed because the number of waves depends on chance. Each run begins with
    // UppingDone, and the check on attemptAmount shows that the count starts from zero again.
    for (int run = 0; run < 50; ++run) {
        flag->UppingDone();
        ASSERT_TRUE(On(flag->normalAnimations));
        int waves = 0;
        // The limit of 10 lies above the permitted 7, so a flag that never goes down fails the
        // check below instead of looping forever.
        while (On(flag->normalAnimations) && waves < 10) {
            flag->UpDone();
            ++waves;
        }
        EXPECT_LE(waves, 7);
        EXPECT_TRUE(On(flag->goingDownAnimation));
        EXPECT_FALSE(On(flag->normalAnimations));
        EXPECT_EQ(flag->attemptAmount, waves);
    }
    flag->LowerDone();
    EXPECT_EQ(flag->attemptAmount, 0);
    EXPECT_TRUE(On(flag->downAnimations));
    // Six attempts already counted make the next one the seventh, which is certain. This way the
    // rise from the lowered state is tested without relying on chance.
    flag->attemptAmount = 6;
    flag->LowDone();
    EXPECT_TRUE(On(flag->goingUpAnimations));
    EXPECT_FALSE(On(flag->downAnimations));
}

TEST_F(AnimatorTest, AFlyingNoteSwaysUpFadesAndGoesBack) {
    auto prefab = engine::Prefab::Register("AnimatorTestNote", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Note", parent);
        auto* note = go->AddComponent<velmora::FlyingNote>();
        note->sr = go->AddComponent<engine::SpriteRenderer>();
        // The outline is a separate renderer on a child object, so its sprite and opacity must be
        // kept in step with the note's.
        note->outlineSr = engine::GameObject::Create("Outline", go)->AddComponent<engine::SpriteRenderer>();
        // The two lists are parallel: one index picks the note and its matching outline.
        note->variations = {MakeSprite("a"), MakeSprite("b")};
        note->outlineVariations = {MakeSprite("a-outline"), MakeSprite("b-outline")};
        return go;
    });
    auto* note = VelmoraPoolManager::Create<velmora::FlyingNote>(prefab, Vector3(), 0.0f);
    ASSERT_NE(note, nullptr);
    note->Init(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1);
    EXPECT_EQ(note->sr->GetSprite()->Name(), "b");
    EXPECT_EQ(note->outlineSr->GetSprite()->Name(), "b-outline");
    // Only 0 and 1 exist, so 7 leaves the sprites chosen by the earlier Init in place.
    note->Init(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 7);  // outside: keeps the variation
    EXPECT_EQ(note->sr->GetSprite()->Name(), "b");

    host.Step(8);  // one second: still fully visible, 40 units up
    EXPECT_NEAR(note->GetTransform()->Position().y, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(note->sr->GetColor().a, 1.0f);
    // The fade has begun by now. It lowers the alpha of note and outline alike and leaves the
    // colour itself untouched.
    host.Step(2);  // 1.25 s
    EXPECT_FLOAT_EQ(note->sr->GetColor().a, 0.75f);
    EXPECT_FLOAT_EQ(note->outlineSr->GetColor().a, 0.75f);
    EXPECT_EQ(note->sr->GetColor().r, 1.0f);
    // 13 steps make 1.625 s, by which time the note has finished and lies idle in the pool.
    host.Step(3);
    EXPECT_FALSE(note->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(prefab), 1u);
}

TEST_F(AnimatorTest, PulsersFollowTheSineOfTheirOwnClock) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Glow");
    auto* image = go->AddComponent<engine::Image>();
    auto* alpha = go->AddComponent<velmora::AlphaChanger>();
    alpha->target = image;
    alpha->alphaMin = 0.2f;
    alpha->alphaDiff = 0.5f;
    alpha->speedMultiplier = 2.0f;
    auto* scaler = go->AddComponent<velmora::AutoScaler>();
    scaler->scaleMin = 1.0f;
    scaler->scaleDiff = 0.5f;
    auto* strength = go->AddComponent<velmora::ColorStrengthChanger>();
    strength->target = image;
    strength->strengthMin = 0.8f;
    strength->strengthDiff = 1.0f;
    // Enabled again after its fields are set; the check on materialApplied below relies on this
    // component having taken up its target.
    strength->SetEnabled(false);
    strength->SetEnabled(true);
    // Five steps give t = 0.625 s. The alpha becomes 0.2 + 0.5 * |sin 1.25|, about 0.674, and the
    // scale 1 + 0.5 * |sin 0.625|, about 1.293.
    host.Step(5);
    const float t = 5 * 0.125f;
    EXPECT_NEAR(image->Alpha(), 0.2f + 0.5f * std::fabs(std::sin(t * 2.0f)), 1e-5f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 1.0f + 0.5f * std::fabs(std::sin(t)), 1e-5f);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, go->GetTransform()->LocalScale().z);
    EXPECT_TRUE(strength->materialApplied);
    // The sum would be about 1.385 here, so this case checks the upper limit of 1 and not the sine
    // itself.
    EXPECT_FLOAT_EQ(image->OneColorStrength(), std::fmin(0.8f + std::fabs(std::sin(t)), 1.0f));
    // Enabling again starts the pulse over.
    alpha->SetEnabled(false);
    alpha->SetEnabled(true);
    // No step in between: the clock is already reset by enabling.
    EXPECT_EQ(alpha->t, 0.0f);
}

TEST_F(AnimatorTest, AChildTakesItsParentsColourAtOnceThenAboutOnceASecond) {
    auto* parent = engine::GameObject::Create("House")->AddComponent<engine::SpriteRenderer>();
    // The roof is not placed under the house in the scene. The two are linked through the
    // inheritor's fields alone.
    auto* child = engine::GameObject::Create("Roof")->AddComponent<engine::SpriteRenderer>();
    auto* inheritor = child->GetGameObject()->AddComponent<velmora::ColorInheritor>();
    inheritor->mainRenderer = child;
    inheritor->parentRenderer = parent;
    parent->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    host.Step(1);
    EXPECT_EQ(child->GetColor(), parent->GetColor());
    parent->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Half a second after the change the child still has the old grey, so a colour change can show
    // up late.
    host.Step(4);
    EXPECT_NE(child->GetColor(), parent->GetColor());
    // Five further steps make 1.125 s since the change, enough for the next copy.
    host.Step(5);
    EXPECT_EQ(child->GetColor(), parent->GetColor());
}

TEST_F(AnimatorTest, APooledEffectPlaysFreshAndGoesBackAfterItsLongestParticle) {
    auto prefab = engine::Prefab::Register("AnimatorTestBurst", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Burst", parent);
        engine::ParticleEmitter::Settings settings;
        // The resetter takes its own time limit from this setting, as the check on maxLifeTime
        // shows.
        settings.lifetimeMax = 0.5f;
        go->AddComponent<engine::ParticleEmitter>(settings);
        go->AddComponent<velmora::ParticleResetter>();
        return go;
    });
    auto* resetter = VelmoraPoolManager::Create<velmora::ParticleResetter>(prefab, Vector3(), 0.0f);
    ASSERT_NE(resetter, nullptr);
    EXPECT_FLOAT_EQ(resetter->maxLifeTime, 0.5f);
    EXPECT_TRUE(resetter->activeSystem->IsPlaying());
    host.Step(3);
    EXPECT_TRUE(resetter->GetGameObject()->IsActiveSelf());
    // The fourth step reaches exactly 0.5 s, and that already sends the effect back. The frame
    // animations above differ: they wait until their time is exceeded.
    host.Step(1);
    EXPECT_FALSE(resetter->GetGameObject()->IsActiveSelf());
    // Taken again it starts over.
    auto* again = VelmoraPoolManager::Create<velmora::ParticleResetter>(prefab, Vector3(), 0.0f);
    // Getting the same object back proves that it came from the pool, so the zero clock below is a
    // real reset and not the state of a new object.
    EXPECT_EQ(again, resetter);
    EXPECT_EQ(again->currentLifeTime, 0.0f);
}

class RouteLineTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        texture = engine::Graphics::Device().CreateTexture(16, 4);
        // The factory captures a copy of the texture handle, so it doesn't depend on the fixture
        // object.
        auto tex = texture;
        segment = engine::Prefab::Register("RouteTestSegment", [tex](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("Segment", parent);
            go->AddComponent<engine::RawImage>()->SetTexture(tex);
            // The height of 6 is the line's thickness and is kept; the width of 1 is replaced by
            // the length of each segment.
            go->GetComponent<engine::RectTransform>()->SetSizeDelta(Vector2(1.0f, 6.0f));
            return go;
        });
        point = engine::Prefab::Register("RouteTestPoint", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("Point", parent);
            go->AddComponent<engine::Image>();
            return go;
        });
        line = engine::GameObject::Create<engine::RectTransform>("Route")->AddComponent<velmora::AnimatedLineRenderer>();
        // The point template is left unset on purpose. Markers are optional, and the tests that
        // want them assign it themselves.
        line->segmentTemplate = segment;
        line->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    }
    engine::TexturePtr texture;
    engine::Prefab segment;
    engine::Prefab point;
    velmora::AnimatedLineRenderer* line = nullptr;
};

TEST_F(RouteLineTest, OnePointMakesNoSegmentAndOneMarker) {
    line->pointTemplate = point;
    line->points = {Vector2(3.0f, 4.0f)};
    line->Refresh();
    // A line has one segment fewer than it has points but one marker per point, so a single point
    // gives none and one.
    EXPECT_TRUE(line->lineObjectList.empty());
    ASSERT_EQ(line->pointObjectList.size(), 1u);
    auto* marker = line->pointObjectList[0];
    EXPECT_EQ(marker->GetTransform()->Parent(), line->GetTransform());
    EXPECT_EQ(marker->GetComponent<engine::RectTransform>()->AnchoredPosition(), Vector2(3.0f, 4.0f));
    EXPECT_EQ(marker->GetComponent<engine::Image>()->GetColor(), line->color);
}

TEST_F(RouteLineTest, SegmentsStretchTurnAndRepeatTheirTexture) {
    line->points = {Vector2(0.0f, 0.0f), Vector2(30.0f, 40.0f), Vector2(30.0f, 0.0f)};
    line->Refresh();
    ASSERT_EQ(line->lineObjectList.size(), 2u);
    auto* first = line->lineObjectList[0];
    auto* rect = first->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0.0f, 0.0f));
    // From (0, 0) to (30, 40) the length is 50 and the angle atan2(40, 30), about 53.13 degrees.
    // The piece sits at its starting point and is turned from there.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 50.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 6.0f);
    EXPECT_NEAR(first->GetTransform()->LocalRotation(), 53.130102f, 1e-3f);
    // The texture is 16 wide and repeats every 32 units, twice its width, so 50 units show it
    // 1.5625 times instead of stretching it.
    EXPECT_FLOAT_EQ(first->GetComponent<engine::RawImage>()->UvRect().w, 50.0f / 32.0f);
    EXPECT_EQ(first->GetComponent<engine::RawImage>()->GetColor(), line->color);
    // The second segment runs straight down from (30, 40) to (30, 0).
    EXPECT_NEAR(line->lineObjectList[1]->GetTransform()->LocalRotation(), -90.0f, 1e-3f);

    // Without markers there is nothing to move; a refresh gives the old pieces back first.
    line->ChangePointIndex(0, 5.0f, 5.0f, 2.0f);
    // The call is ignored as a whole: even the stored point keeps its old value.
    EXPECT_EQ(line->points[0], Vector2(0.0f, 0.0f));
    line->pointTemplate = point;
    line->Refresh();
    // Two segments and three markers. Had the old segments not been given back there would be
    // seven children, and the zero idle count shows that both were used again.
    EXPECT_EQ(line->GetTransform()->ChildCount(), 5);
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(segment), 0u);

    // Moving a point works at once, without Refresh. The first segment now runs from (0, 10) to
    // (30, 40), so its length is sqrt(30² + 30²) = sqrt(1800), about 42.4.
    line->ChangePointIndex(0, 0.0f, 10.0f, 2.0f);
    EXPECT_EQ(line->points[0], Vector2(0.0f, 10.0f));
    EXPECT_EQ(line->pointObjectList[0]->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(line->lineObjectList[0]->GetComponent<engine::RectTransform>()->SizeDelta().x, std::sqrt(1800.0f));
    // With three points, index 3 is out of range. The call neither adds a point nor changes the
    // last one.
    line->ChangePointIndex(3, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(line->points.size(), 3u);
    EXPECT_EQ(line->points[2], Vector2(30.0f, 0.0f));

    line->ClearPoints();
    EXPECT_TRUE(line->points.empty());
    // ClearPoints empties the list of points only. The five pieces stay on screen until something
    // else removes them.
    EXPECT_EQ(line->GetTransform()->ChildCount(), 5);
}

}  // namespace
