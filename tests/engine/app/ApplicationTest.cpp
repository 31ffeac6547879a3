/*
 * Pins down the frame loop: the order of its stages, how scaled time drives tweens and timed
 * destruction, when scene changes take effect, and how window events and quitting reach
 * components. Most tests step frames by hand and read a shared journal in which probes and
 * callbacks leave their marks; others run Application or HeadlessHost directly. The journal, the
 * quit request and the time settings are reached through static calls, so a test that changes them
 * outside the fixture has to tidy up after itself.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/NullBackend.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenManager.h"

using engine::Application;
using engine::FrameStage;
using engine::GameObject;
using scenetest::IndexOf;
using scenetest::Probe;

namespace {

// Puts a mark in the journal from each scene hook a frame passes through.
class StageMarker : public engine::Component {
protected:
    // The routine waits before its first mark, so it shows up only from the frame after the one
    // that started it.
    void Start() override {
        StartRoutine([]() -> engine::Routine {
            for (;;) {
                co_await engine::NextFrame{};
                scenetest::TheJournal().push_back("routine");
            }
        }());
    }
    void Update() override { scenetest::TheJournal().push_back("update"); }
    void LateUpdate() override {
        scenetest::TheJournal().push_back("late update");
        // Something to destroy at the end of every frame.
        GameObject::Create("Doomed")->AddComponent<Probe>("doomed");
        // Destroy only asks for the removal, which comes later in the frame, so walking the list
        // while asking is fine. The label keeps other probes from being destroyed as well.
        for (auto* p : engine::SceneManager::FindObjectsOfType<Probe>()) {
            if (p->Label() == "doomed") engine::Object::Destroy(p->GetGameObject());
        }
    }
    // Entering and leaving leave the same mark, because the order test cares only about when the
    // trigger stage runs.
    void OnTriggerEnter2D(engine::Collider2D&) override { scenetest::TheJournal().push_back("trigger"); }
    void OnTriggerExit2D(engine::Collider2D&) override { scenetest::TheJournal().push_back("trigger"); }
};

class FrameLoop : public scenetest::SceneTest {};

TEST_F(FrameLoop, StagesRunInTheirOrder) {
    auto& app = host->App();
    // The returned callback holds its own copy of the text pointer, so it stays valid after this
    // call ends.
    auto mark = [](const char* what) { return [what] { scenetest::TheJournal().push_back(what); }; };
    app.AddEventHandler([](const SDL_Event&) { scenetest::TheJournal().push_back("event"); });
    app.AddStageCallback(FrameStage::Input, mark("input"));
    app.AddStageCallback(FrameStage::Tweens, mark("tweens"));
    // The tween's own step must fall in the same place as the tween stage's callbacks.
    float tweened = 0.0f;
    // With a length of 100 s the tween is still moving in the frame that is examined, so it is
    // sure to leave its mark.
    engine::TweenManager::To([&] { return tweened; },
                             [&](const float& v) {
                                 tweened = v;
                                 scenetest::TheJournal().push_back("tweens");
                             },
                             1.0f, 100.0f);
    app.AddStageCallback(FrameStage::Render, mark("render"));
    app.AddStageCallback(FrameStage::Present, mark("present"));
    auto* marker = GameObject::Create("Marker");
    marker->AddComponent<StageMarker>();
    marker->AddComponent<engine::CircleCollider2D>(1.0f);
    auto* other = GameObject::Create("Other");
    other->AddComponent<engine::CircleCollider2D>(1.0f);
    // It also lets the two circles, created on the same spot, begin to overlap. Moving one 5 units
    // away, further than their radii of 1 + 1, then ends the overlap in the frame that is
    // examined.
    Frame();  // starts the routine
    // Flip the overlap every frame so the trigger stage always reports something.
    other->GetTransform()->SetLocalPosition({5, 0, 0});
    // Everything up to here was preparation; the journal must hold just the one frame below.
    journal().clear();
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    host->PushEvent(e);
    Frame();
    std::vector<std::string> order;
    for (const auto& entry : journal()) {
        // Neighbouring repeats become one, so the tween stage's callback and the tween's own step
        // count as a single "tweens". Had the step run in another stage, a second "tweens" would
        // remain and the comparison would fail.
        if (order.empty() || order.back() != entry) order.push_back(entry);
    }
    const std::vector<std::string> expected = {"event", "input", "update", "routine", "tweens", "trigger",
                                               "late update", "doomed:OnDisable", "doomed:OnDestroy", "render",
                                               "present"};
    // The doomed object's creation hooks come in late update; compare without them.
    std::erase_if(order, [](const std::string& s) { return s == "doomed:Awake" || s == "doomed:OnEnable"; });
    EXPECT_EQ(order, expected);
}

TEST_F(FrameLoop, TweensMoveOnScaledTimeUnlessToldOtherwise) {
    float value = 0.0f;
    engine::TweenManager::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
    engine::Time::SetTimeScale(0.0f);
    // At a time scale of zero the frames pass but the tween must not move.
    Frames(3);
    EXPECT_EQ(value, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // Five frames leave the one-second tween part of the way, and the six after them carry it to
    // its end.
    Frames(5);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(FrameLoop, TimedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("Smoke");
    // The handle turns false once its object is gone, so it can be asked safely when the plain
    // pointer no longer can.
    engine::Handle<GameObject> handle(go);
    engine::Object::Destroy(go, 0.3f);
    Frames(2);
    EXPECT_TRUE(handle);
    Frame();
    EXPECT_FALSE(handle);
    auto* paused = GameObject::Create("Paused");
    engine::Handle<GameObject> pausedHandle(paused);
    // A wait this short would be over within the first frames at normal speed, so surviving five
    // of them shows that the delay follows scaled time.
    engine::Object::Destroy(paused, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_TRUE(pausedHandle);
}

TEST_F(FrameLoop, ASwitchAskedForWhileRenderingWaitsForTheNextFrameEnd) {
    engine::SceneManager::RegisterScene("render_from", [] { GameObject::Create("From"); });
    engine::SceneManager::RegisterScene("render_to", [] { GameObject::Create("To"); });
    host->LoadScene("render_from");
    bool asked = false;
    // Rendering comes after the point in the frame where objects are destroyed and scenes are
    // switched. A request made here has therefore missed this frame's turn and is carried out in
    // the next.
    host->App().AddStageCallback(FrameStage::Render, [&] {
        // The callback runs in every frame, so the flag keeps it from asking for the same scene
        // again.
        if (!asked) engine::SceneManager::LoadScene("render_to");
        asked = true;
    });
    Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "render_from");
    EXPECT_NE(GameObject::Find("From"), nullptr);
    Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "render_to");
}

TEST_F(FrameLoop, RemovedCallbacksAndHandlersAreNotCalled) {
    int calls = 0;
    const int cb = host->App().AddStageCallback(FrameStage::Render, [&] { ++calls; });
    const int handler = host->App().AddEventHandler([&](const SDL_Event&) { ++calls; });
    Frame();
    // Only the render callback has run, since no event has been pushed yet. The event below would
    // reach the handler if it were still registered.
    EXPECT_EQ(calls, 1);
    host->App().RemoveStageCallback(cb);
    host->App().RemoveEventHandler(handler);
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    host->PushEvent(e);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameLoop, WindowEventsReachThePauseAndFocusHooks) {
    GameObject::Create("P")->AddComponent<Probe>();
    // The four events are queued together and handled in one frame, which tests that their order
    // is kept and that none of them replaces another.
    auto push = [&](Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        host->PushEvent(e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    const int lost = IndexOf(journal(), "P:Focus(false)");
    const int paused = IndexOf(journal(), "P:Pause(true)");
    const int resumed = IndexOf(journal(), "P:Pause(false)");
    const int gained = IndexOf(journal(), "P:Focus(true)");
    // IndexOf gives -1 for a missing entry. Once the first is known to be there, the rising order
    // below proves the other three present too.
    ASSERT_GE(lost, 0);
    EXPECT_LT(lost, paused);
    EXPECT_LT(paused, resumed);
    EXPECT_LT(resumed, gained);
}

TEST_F(FrameLoop, QuitRunsTheQuitHooksThenTearsDown) {
    GameObject::Create("P")->AddComponent<Probe>();
    auto* inactive = GameObject::Create("Sleeping");
    inactive->AddComponent<Probe>();
    inactive->SetActive(false);
    Frame();
    host->Quit();
    EXPECT_LT(IndexOf(journal(), "P:Quit"), IndexOf(journal(), "P:OnDestroy"));
    // An inactive object gets no quit hook, yet it is torn down with the rest, as the empty world
    // below shows.
    EXPECT_EQ(IndexOf(journal(), "Sleeping:Quit"), -1);
    EXPECT_EQ(engine::World::Get().ObjectCount(), 0u);
}

TEST_F(FrameLoop, ScriptedInputIsSeenInTheNextFrame) {
    bool seen = false;
    GameObject::Create("Reader")->AddComponent<Probe>()->onUpdate = [&](Probe&) {
        // A key counts as newly pressed for one frame only, so the result is kept once it has been
        // true.
        seen = seen || engine::Input::GetKeyDown(SDL_SCANCODE_SPACE);
    };
    Frame();
    engine::ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    Frame();
    EXPECT_TRUE(seen);
}

TEST(ApplicationRun, SdlQuitEndsTheLoopAndRunsTheQuitHooks) {
    // This test doesn't use the fixture, so it empties the shared journal itself, both before and
    // after.
    scenetest::TheJournal().clear();
    auto backend = std::make_unique<engine::NullBackend>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend->PushEvent(quit);
    Application app(std::move(backend));
    GameObject::Create("P")->AddComponent<Probe>();
    EXPECT_EQ(app.Run(100), 0);
    // The quit event waits in the queue from the start and the first frame picks it up. That frame
    // is still counted, so the result is 1 and not 0.
    EXPECT_EQ(app.FramesRun(), 1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_GE(IndexOf(scenetest::TheJournal(), "P:Quit"), 0);
    EXPECT_EQ(engine::World::Get().ObjectCount(), 0u);
    scenetest::TheJournal().clear();
    // The request is process-wide: left set, every later loop and scene-wide object would see a quit.
    engine::Platform::ClearQuitRequest();
}

TEST(ApplicationRun, AQuitAskedThroughThePlatformEndsTheLoopAfterThatFrame) {
    Application app(std::make_unique<engine::NullBackend>());
    int frames = 0;
    app.AddStageCallback(FrameStage::Update, [&] {
        // Asked in the middle of the third frame, which still runs to its end and is counted.
        if (++frames == 3) engine::Platform::RequestQuit();
    });
    EXPECT_EQ(app.Run(100), 0);
    EXPECT_EQ(app.FramesRun(), 3);
    engine::Platform::ClearQuitRequest();
}

TEST(ApplicationRun, StopsAfterTheAskedNumberOfFrames) {
    Application app(std::make_unique<engine::NullBackend>());
    EXPECT_EQ(app.Run(7), 0);
    EXPECT_EQ(app.FramesRun(), 7);
}

TEST(HeadlessHostSteps, StepSecondsAndStepUntilCountFrames) {
    engine::HeadlessHost host(0.1f);
    host.StepSeconds(1.0f);
    EXPECT_EQ(host.FrameCount(), 10);
    EXPECT_NEAR(engine::Time::UnscaledTimeSinceStart(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
    host.Step(1, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.5f);
    int frames = 0;
    // The condition is tested once after each frame, so it comes true on the third. In all that
    // makes 10 + 1 + 3 + 4 = 18 frames, the last four from the wait that gives up.
    EXPECT_TRUE(host.StepUntil([&] { return ++frames == 3; }));
    EXPECT_FALSE(host.StepUntil([] { return false; }, 4));
    EXPECT_EQ(host.FrameCount(), 18);
}

TEST(HeadlessHostSteps, FindsObjectsAndComponentsByPath) {
    engine::HeadlessHost host;
    engine::SceneManager::RegisterScene("host_find", [] {
        auto* canvas = GameObject::Create("Canvas");
        auto* panel = GameObject::Create("Panel", canvas);
        GameObject::Create("Button", panel)->AddComponent<Probe>("button");
        // An inactive panel makes the button inactive in the hierarchy, so the lookups below have
        // to reach past that.
        panel->SetActive(false);
    });
    ASSERT_TRUE(host.LoadScene("host_find"));
    EXPECT_NE(host.Find("Canvas/Panel/Button"), nullptr);  // inactive objects too
    ASSERT_NE(host.Get<Probe>("Canvas/Panel/Button"), nullptr);
    // The panel exists but has no Probe of its own, and a component of its child doesn't count.
    // The next path leads to no object at all; both give null.
    EXPECT_EQ(host.Get<Probe>("Canvas/Panel"), nullptr);
    EXPECT_EQ(host.Get<Probe>("Canvas/Nothing"), nullptr);
    EXPECT_EQ(host.FindObject<Probe>()->Label(), "button");
    scenetest::TheJournal().clear();
}

TEST(TimeScale, ScalesTheFrameTimeButNotTheUnscaledOne) {
    engine::HeadlessHost host(0.2f);
    engine::Time::SetTimeScale(0.5f);
    host.Step(2);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.2f);
    // Two frames of 0.2 s at half speed add up to 0.2 s of scaled time.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 0.2, 1e-6);
    engine::Time::SetTimeScale(-3.0f);
    // A negative scale is raised to zero, so game time can stop but not run backwards.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::SetMaximumDeltaTime(0.05f);
    host.Step(1);
    engine::Time::SetTimeScale(1.0f);
    host.Step(1);
    // The frame lasts 0.2 s, but the scaled delta is held to the maximum of 0.05, while the
    // unscaled one still reports the full length.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.2f);
    // The maximum is set through a static call and not on this host, so it is put back for the
    // tests that follow.
    engine::Time::SetMaximumDeltaTime(0.0f);
}

}  // namespace
