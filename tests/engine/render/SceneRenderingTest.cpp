/*
 * Checks the 2D rendering side of the engine by running real scene objects against a
 * NullRenderDevice and reading back the draws it recorded, so exact pixel positions can be
 * compared. The fixture installs that device, the sorting layers, a tagged camera and a 100x50
 * sprite; the tests then either call a component's own drawing or quad-building code, or go
 * through RenderSystem and the frame loop. Graphics, SortingLayers, Time, RenderSystem and Cursor
 * are reached through static calls, so tests put back what they change there. Most expected pixels
 * follow from a 1920x1080 output with 10 world units of height: 108 pixels per unit, with the
 * world origin at (960, 540).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class SceneRenderingTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        // The base scene is set up first because the camera object created below belongs in it.
        // The device is installed before the camera is added, so the camera has an output size to
        // work from.
        SceneTest::SetUp();
        Graphics::SetDevice(&device);
        SortingLayers::Set({"Background", "Default", "Foreground"});
        cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        texture = device.CreateTexture(100, 50);
        // The pivot is given as fractions with y = 0 at the bottom edge, so a sprite extends
        // upwards from its object's position.
        sprite = std::make_shared<Sprite>("box", texture, RectF{0, 0, 100, 50}, Vector2{100, 50}, Vector2{0.5f, 0.0f});
    }
    void TearDown() override {
        // The order runs opposite to SetUp: the scene goes while the device and layers are still
        // in place. Graphics was given a raw pointer to a fixture member, so it must be cleared
        // before the fixture is destroyed.
        SceneTest::TearDown();
        SortingLayers::Set({});
        Graphics::SetDevice(nullptr);
    }
    // The layer name is passed on unchecked, which lets the sorting test hand in an unknown one.
    // The returned pointer is a plain observer; callers reach the object again through
    // GetGameObject().
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, const std::string& layer = "Default", int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>(sprite);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    // Declared ahead of texture and sprite: members are destroyed in reverse order, so the device
    // outlives the fixture's handles to what it created.
    NullRenderDevice device{{1920, 1080}};
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    TexturePtr texture;
    SpritePtr sprite;
};

// Compares screen positions to within a thousandth of a pixel, which absorbs float rounding from
// the transform and camera maths. The label tells which corner failed.
void ExpectPoint(PointF got, float x, float y, const char* what) {
    EXPECT_NEAR(got.x, x, 1e-3f) << what;
    EXPECT_NEAR(got.y, y, 1e-3f) << what;
}

TEST_F(SceneRenderingTest, CameraMapsWorldUpToScreenDown) {
    cameraObject->GetTransform()->SetPosition({10, 20, -10});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 108.0f);  // 1080 pixels over 10 units
    const Vector2 centre = camera->WorldToScreenPoint({10, 20, 0});
    EXPECT_FLOAT_EQ(centre.x, 960.0f);
    EXPECT_FLOAT_EQ(centre.y, 540.0f);
    // One unit right and one up moves x by +108 to 1068 and y by -108 to 432, because screen y
    // grows downwards.
    const Vector2 upRight = camera->WorldToScreenPoint({11, 21, 0});
    EXPECT_FLOAT_EQ(upRight.x, 1068.0f);
    EXPECT_FLOAT_EQ(upRight.y, 432.0f);
    const Vector3 back = camera->ScreenToWorldPoint({100, 1000});
    const Vector2 again = camera->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100.0f, 1e-3f);
    EXPECT_NEAR(again.y, 1000.0f, 1e-3f);
    const RectF view = camera->WorldView();
    // The view is in world units and its y is the lower edge: 20 - 5 = 15. Half the width is 5 *
    // 16 / 9, about 8.89, so the left edge is near 1.11.
    EXPECT_NEAR(view.x, 10.0f - 5.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(view.y, 15.0f);
    EXPECT_FLOAT_EQ(view.h, 10.0f);
}

TEST_F(SceneRenderingTest, ReferenceResolutionKeepsArtPixelsEven) {
    struct Case {
        SizeI output;
        bool integerScale;
        float pixelsPerUnit;  // screen pixels per world unit, art at 100
    };
    const Case cases[] = {
        {{1920, 1080}, true, 100.0f},
        {{3840, 2160}, true, 200.0f},
        {{2560, 1440}, true, 100.0f},  // 1.33x rounds down to whole pixels
        {{2560, 1440}, false, 133.333f},
        {{1280, 720}, true, 100.0f},   // never below 1x with whole scaling
        {{1280, 720}, false, 66.6667f},
        {{1920, 1200}, false, 100.0f},  // the narrower side decides
    };
    // The expected scale is 100 times the smaller of width / 1920 and height / 1080, floored to a
    // whole number of at least 1 when integerScale is set. For 1920x1200 the ratios are 1 and
    // 1.11, so width wins and the result stays 100.
    for (const Case& c : cases) {
        camera->SetReferenceResolution(1920, 1080, 100.0f, c.integerScale);
        camera->SetViewportSize(c.output);
        EXPECT_NEAR(camera->PixelsPerUnit(), c.pixelsPerUnit, 1e-2f) << c.output.width << "x" << c.output.height;
    }
    camera->ClearReferenceResolution();
    // Without a reference resolution the camera falls back to its own half height of 5 units,
    // whatever viewport the loop set last.
    EXPECT_FLOAT_EQ(camera->EffectiveOrthographicSize(), 5.0f);
}

TEST_F(SceneRenderingTest, MainCameraPrefersTheTaggedOne) {
    GameObject* other = GameObject::Create("Other");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // An inactive camera is skipped even when tagged, so the untagged one takes over. With both
    // inactive the answer is null, which callers of Main() have to expect.
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(SceneRenderingTest, SpriteQuadFollowsPivotScaleRotationAndFlip) {
    SpriteRenderer* r = MakeSprite("box", {2, 1, 0});
    // 100x50 pixels at 100 per unit: 1 x 0.5 units standing on its bottom centre.
    Quad q = r->BuildQuad(*camera);
    // Corners run clockwise from the top-left: 0 top-left, 1 top-right, 2 bottom-right, 3
    // bottom-left. With the pivot at (2, 1) the sprite spans x from 1.5 to 2.5 and y from 1 to
    // 1.5.
    ExpectPoint(q.corners[0], 960 + 1.5f * 108, 540 - 1.5f * 108, "top-left");
    ExpectPoint(q.corners[2], 960 + 2.5f * 108, 540 - 1.0f * 108, "bottom-right");
    EXPECT_EQ(q.texture, texture.get());
    EXPECT_EQ(q.uv, (RectF{0, 0, 1, 1}));

    r->GetTransform()->SetLocalScale({2, 1, 1});
    r->GetTransform()->SetRotation(90.0f);  // counter-clockwise in the world
    q = r->BuildQuad(*camera);
    // Turned a quarter to the left, the picture's top points to -x and its left edge to -y: the
    // bottom-left corner sits a unit below the pivot, the top-left half a unit left of that.
    ExpectPoint(q.corners[3], 960 + 2.0f * 108, 540, "bottom-left after the turn");
    ExpectPoint(q.corners[0], 960 + 1.5f * 108, 540, "top-left after the turn");
    // Scaled to 2 x 0.5, the top-right corner is (1, 0.5) from the pivot. A quarter turn maps (x,
    // y) to (-y, x), giving (-0.5, 1) and so world (1.5, 2).
    ExpectPoint(q.corners[1], 960 + 1.5f * 108, 540 - 2.0f * 108, "top-right after the turn");
    EXPECT_NEAR(r->WorldSize().x, 2.0f, 1e-5f);

    r->SetFlipX(true);
    q = r->BuildQuad(*camera);
    // A flip shows up in the texture rectangle: it starts at the far edge and has a negative
    // extent, so u runs from 1 back to 0.
    EXPECT_EQ(q.uv, (RectF{1, 0, -1, 1}));
    r->SetFlipY(true);
    EXPECT_EQ(r->BuildQuad(*camera).uv, (RectF{1, 1, -1, -1}));
}

TEST_F(SceneRenderingTest, OwnMaterialCopiesLeaveTheSharedOneAlone) {
    auto building = std::make_shared<Material>("Building");
    building->SetFloat(Material::kOneColorStrength, 0.0f);
    SpriteRenderer* a = MakeSprite("a", {0, 0, 0});
    SpriteRenderer* b = MakeSprite("b", {0, 0, 0});
    a->SetSharedMaterial(building);
    b->SetSharedMaterial(building);
    // Setting a per-renderer value is what triggers the private copy. Without it the change would
    // reach b and every other user of the shared material.
    a->SetOneColorStrength(1.0f);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(a->GetMaterial().Name(), "Building (Instance)");
    EXPECT_FLOAT_EQ(a->OneColorStrength(), 1.0f);
    EXPECT_FLOAT_EQ(b->OneColorStrength(), 0.0f);
    EXPECT_FLOAT_EQ(building->GetFloat(Material::kOneColorStrength), 0.0f);
    a->GetMaterial().SetColor(Material::kOneColor, Color(1, 0, 0, 1));
    const Quad q = a->BuildQuad(*camera);
    EXPECT_FLOAT_EQ(q.oneColorStrength, 1.0f);
    EXPECT_EQ(q.oneColor, Color(1, 0, 0, 1));
    // Going back to the shared material drops the private copy.
    a->SetSharedMaterial(building);
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_FLOAT_EQ(a->BuildQuad(*camera).oneColorStrength, 0.0f);
}

TEST_F(SceneRenderingTest, RenderersSortByLayerOrderDepthThenCreation) {
    SpriteRenderer* front = MakeSprite("front", {0, 0, 0}, "Foreground", -5);
    SpriteRenderer* far = MakeSprite("far", {0, 0, 5}, "Default", 1);
    SpriteRenderer* near = MakeSprite("near", {0, 0, -1}, "Default", 1);
    SpriteRenderer* low = MakeSprite("low", {0, 0, 0}, "Default", 0);
    SpriteRenderer* back = MakeSprite("back", {0, 0, 0}, "Background", 100);
    SpriteRenderer* twin = MakeSprite("twin", {0, 0, -1}, "Default", 1);
    SpriteRenderer* hidden = MakeSprite("hidden", {0, 0, 0});
    hidden->GetGameObject()->SetActive(false);
    // Layer is compared first, so back leads despite order 100 and front comes last despite -5.
    // Within Default, order 0 precedes order 1; at equal order the larger z is drawn earlier,
    // putting far (5) before near (-1). The twin ties with near on all of these and follows it by
    // creation.
    const std::vector<Renderer2D*> expected = {back, low, far, near, twin, front};
    EXPECT_EQ(RenderSystem::SortedRenderers(), expected);

    // The capture starts before the unknown name is used, so it sees the warning wherever it is
    // raised. Two renderers share that name, yet one message is expected: repeats must not flood
    // the log.
    LogCapture log;
    SpriteRenderer* lost = MakeSprite("lost", {0, 0, 0}, "NoSuchLayer", 0);
    MakeSprite("lost2", {0, 0, 0}, "NoSuchLayer", 0);
    RenderSystem::SortedRenderers();
    EXPECT_EQ(lost->SortingLayerIndex(), 1);  // Default
    EXPECT_EQ(log.Count("SortingLayers.IndexOf: unknown sorting layer NoSuchLayer; drawing on Default"), 1);
}

TEST_F(SceneRenderingTest, FrameDrawsWorldThenOverlaysInOrder) {
    camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1));
    MakeSprite("top", {0, 0, 0}, "Foreground");
    MakeSprite("bottom", {3, 0, 0}, "Background");
    std::vector<std::string> calls;
    const int late = RenderSystem::AddOverlay(10, [&](RenderDevice& d) {
        calls.push_back("late " + std::to_string(d.Stats().drawCalls));
        d.DrawRect({0, 0, 10, 10}, Color::White());
    });
    // Added second but with the lower order value, so it must run first. Both overlays report 2
    // because the early one draws nothing and the late one reads the count before drawing its
    // rectangle.
    const int early = RenderSystem::AddOverlay(0, [&](RenderDevice& d) { calls.push_back("early " + std::to_string(d.Stats().drawCalls)); });
    RenderSystem::RenderFrame(device);
    // The callbacks hold references to the local calls vector, so they must be removed before this
    // test returns.
    RenderSystem::RemoveOverlay(late);
    RenderSystem::RemoveOverlay(early);
    EXPECT_EQ(calls, (std::vector<std::string>{"early 2", "late 2"}));
    EXPECT_EQ(device.LastClearColor(), Color(0.1f, 0.2f, 0.3f, 1));
    ASSERT_EQ(device.Draws().size(), 3u);
    // The background sprite at x = 3 drew first.
    EXPECT_GT(device.Draws()[0].corners[0].x, device.Draws()[1].corners[0].x);
    EXPECT_FALSE(device.InFrame());
    RenderSystem::RenderFrame(device);
    // The count is 2 rather than 5, so the recorded draws also start afresh with each frame.
    EXPECT_EQ(device.Draws().size(), 2u);  // removed overlays stay away
}

TEST_F(SceneRenderingTest, DestroyedAndDisabledRenderersStopDrawing) {
    SpriteRenderer* a = MakeSprite("a", {0, 0, 0});
    SpriteRenderer* b = MakeSprite("b", {0, 0, 0});
    // Only the component is switched off here; its object stays active, unlike the hidden sprite
    // in the sorting test.
    b->SetEnabled(false);
    EXPECT_EQ(RenderSystem::SortedRenderers(), (std::vector<Renderer2D*>{a}));
    Object::Destroy(a->GetGameObject());
    // A frame runs between Destroy and the check, so the test does not depend on the object
    // vanishing within the call itself.
    Frame();
    EXPECT_TRUE(RenderSystem::SortedRenderers().empty());
}

TEST_F(SceneRenderingTest, ParticlesFallFadeAndDie) {
    GameObject* go = GameObject::Create("Sparks");
    go->GetTransform()->SetPosition({1, 2, 0});
    ParticleEmitter::Settings s;
    // Equal minimum and maximum leave nothing to chance in speed and lifetime, so the particles
    // age alike and the values below are exact.
    s.speedMin = s.speedMax = 0.0f;
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.gravity = {0.0f, -10.0f};
    s.startColor = Color(1, 0, 0, 1);
    s.endColor = Color(0, 0, 1, 0);
    s.startSize = 0.2f;
    s.endSize = 0.0f;
    auto* emitter = go->AddComponent<ParticleEmitter>(s);
    Random::Seed(7);
    emitter->Emit(5);
    ASSERT_EQ(emitter->ParticleCount(), 5);
    EXPECT_EQ(emitter->Particles()[0].position, (Vector2{1, 2}));
    emitter->Simulate(0.25f);
    emitter->Simulate(0.25f);
    EXPECT_FLOAT_EQ(emitter->Particles()[0].velocity.y, -5.0f);
    // Updating velocity before position gives a fall of 0.25 * 2.5 + 0.25 * 5 = 1.875 units.
    // Moving with the old velocity would give only 0.625 and miss this bound.
    EXPECT_LT(emitter->Particles()[0].position.y, 2.0f - 1.0f);

    device.BeginFrame(Color::Black());
    emitter->Draw(device, *camera);
    ASSERT_EQ(device.Draws().size(), 1u);
    const auto& v = device.Draws()[0].vertices;
    // All five particles go out in a single draw, with four vertices each.
    ASSERT_EQ(v.size(), 20u);
    EXPECT_NEAR(v[0].color.r, 0.5f, 1e-4f);  // half its life: half way between the colours
    EXPECT_NEAR(v[0].color.a, 0.5f, 1e-4f);
    // Size has shrunk halfway from 0.2 to 0.1 units, which is 10.8 pixels across.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 0.1f * camera->PixelsPerUnit(), 1e-3f);

    // Age reaches exactly 1.0, equal to the lifetime, and that already counts as dead. The quarter
    // and half steps add up without rounding error.
    emitter->Simulate(0.5f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(SceneRenderingTest, ParticleRateFollowsScaledTimeUnlessUnscaled) {
    ParticleEmitter::Settings s;
    s.rate = 10.0f;
    // Such a long lifetime means no particle expires during the test, so the counts reflect
    // emission alone.
    s.lifetimeMin = s.lifetimeMax = 100.0f;
    auto* scaled = GameObject::Create("Scaled")->AddComponent<ParticleEmitter>(s);
    // The first emitter already has its own settings, so this change affects only the second one.
    s.useUnscaledTime = true;
    auto* unscaled = GameObject::Create("Unscaled")->AddComponent<ParticleEmitter>(s);
    scaled->Play();
    unscaled->Play();
    Frames(10, 0.1f);
    EXPECT_EQ(scaled->ParticleCount(), 10);
    EXPECT_EQ(unscaled->ParticleCount(), 10);
    Time::SetTimeScale(0.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(scaled->ParticleCount(), 10);
    // Five frames of 0.1 unscaled seconds at 10 per second add 5 particles, while the scaled
    // emitter sees no time pass.
    EXPECT_EQ(unscaled->ParticleCount(), 15);
    Time::SetTimeScale(1.0f);
    scaled->Stop();
    Frames(5, 0.1f);
    // Stop ends emission but leaves living particles in place; it takes Clear to remove them.
    EXPECT_EQ(scaled->ParticleCount(), 10);
    EXPECT_EQ(s.maxParticles, 500);
    scaled->GetSettings().maxParticles = 3;
    scaled->Clear();
    scaled->Emit(10);
    // Emit is capped by maxParticles: of the 10 requested, 3 fit.
    EXPECT_EQ(scaled->ParticleCount(), 3);
}

TEST_F(SceneRenderingTest, FrameAnimatorStepsFramesOnTheSpriteRenderer) {
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(std::make_shared<Sprite>("fan" + std::to_string(i), texture, RectF{0, 0, 100, 50}, Vector2{100, 50}));
    }
    SpriteRenderer* r = MakeSprite("fan", {0, 0, 0});
    auto* anim = r->GetGameObject()->AddComponent<FrameAnimator>(frames, 10.0f, true);
    struct Step {
        float seconds;
        int frame;
    };
    // Time accumulates at 10 frames a second and the remainder carries over: the totals 0, 2.5,
    // 3.5, 4.5, 8.7 and 9.2 frames, modulo 4, give 0, 2, 3, 0, 0 and 1. The last step is only half
    // a frame long and advances solely because 0.7 was left over.
    const Step steps[] = {{0.0f, 0}, {0.25f, 2}, {0.1f, 3}, {0.1f, 0}, {0.42f, 0}, {0.05f, 1}};
    for (const Step& s : steps) {
        anim->Advance(s.seconds);
        EXPECT_EQ(anim->CurrentFrame(), s.frame) << s.seconds;
        EXPECT_EQ(r->GetSprite(), frames[static_cast<size_t>(s.frame)]);
    }
    anim->SetSpeed(0.5f);
    // At half speed 0.2 seconds count as one frame, taking 9.2 to 10.2, which is frame 2.
    anim->Advance(0.2f);
    EXPECT_EQ(anim->CurrentFrame(), 2);

    anim->SetLoop(false);
    anim->Play();
    // Play rewinds and shows the first sprite at once, before any time is advanced.
    EXPECT_EQ(r->GetSprite(), frames[0]);
    anim->SetSpeed(1.0f);
    // Ten frames' worth of time on a four-frame strip: without looping it stops on the last frame
    // instead of wrapping.
    anim->Advance(1.0f);
    EXPECT_EQ(anim->CurrentFrame(), 3);
    EXPECT_TRUE(anim->IsFinished());
    EXPECT_FALSE(anim->IsPlaying());

    // Through the frame loop: scaled time drives it, a pause holds it.
    anim->SetLoop(true);
    anim->Play();
    Frame(0.1f);
    EXPECT_EQ(anim->CurrentFrame(), 1);
    Time::SetTimeScale(0.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(anim->CurrentFrame(), 1);
    Time::SetTimeScale(1.0f);
}

TEST_F(SceneRenderingTest, LinesGoThroughTheCameraWithWorldWidth) {
    GameObject* go = GameObject::Create("Route");
    go->GetTransform()->SetPosition({1, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    line->SetWidth(0.1f);
    // The points are now relative to the object at x = 1, so the first one lands at 960 + 108.
    line->SetUseWorldSpace(false);
    device.BeginFrame(Color::Black());
    line->Draw(device, *camera);
    // 0.1 units at 108 pixels a unit: wide enough for quads, one per segment.
    ASSERT_EQ(device.Draws().size(), 2u);
    const auto& first = device.Draws()[0];
    // Corners 0 and 3 lie on either side of the line at its start, so their distance is the width
    // and their midpoint is the line's first point.
    EXPECT_NEAR(std::hypot(first.corners[0].x - first.corners[3].x, first.corners[0].y - first.corners[3].y), 10.8f, 1e-3f);
    ExpectPoint({(first.corners[0].x + first.corners[3].x) / 2, (first.corners[0].y + first.corners[3].y) / 2},
                960 + 108, 540, "starts at the object's origin");
    // At 0.005 units the line is only 0.54 pixels wide, so it is drawn as one strip instead of
    // quads. Looping is carried by the closed flag, and the draw adds to the two already recorded
    // in this frame.
    line->SetWidth(0.005f);
    line->SetLoop(true);
    line->Draw(device, *camera);
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.Draws()[2].kind, NullRenderDevice::DrawKind::LineStrip);
    EXPECT_TRUE(device.Draws()[2].closed);
}

TEST_F(SceneRenderingTest, CursorSpriteFollowsTheMouseAtItsHotspot) {
    ScriptedInput::MoveMouse(300, 200);
    // The scripted move is followed by a new input frame so that the cursor reads the new
    // position.
    ScriptedInput::NextFrame();
    Cursor::SetSprite(sprite, {10, 5});
    device.BeginFrame(Color::Black());
    Cursor::Draw(device);
    Cursor::SetVisible(false);
    Cursor::Draw(device);
    Cursor::SetVisible(true);
    // A null sprite must draw nothing even while the cursor is visible. It also leaves the static
    // cursor state without a reference to the fixture's sprite.
    Cursor::SetSprite(nullptr);
    Cursor::Draw(device);
    ASSERT_EQ(device.Draws().size(), 1u);
    // The hotspot is subtracted from the pointer: (300 - 10, 200 - 5) is the top-left corner, and
    // the 100x50 size puts the opposite one at (390, 245).
    ExpectPoint(device.Draws()[0].corners[0], 290, 195, "hotspot on the pointer");
    ExpectPoint(device.Draws()[0].corners[2], 390, 245, "layout size");
}

}  // namespace
}  // namespace engine
