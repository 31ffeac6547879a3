/*
 * Checks the menu stack, its queue of scheduled actions, and the sliding windows and fades built
 * on top of it. Recording menus log the calls they receive, so the tests can compare their exact
 * order: a plus after enable or disable means the menu was uncovered or covered, a minus that it
 * was opened or removed. Scheduled actions wait until no menu is open and then run one per frame.
 * Frames last 1/8 s, so a 0.33 s slide ends on its third frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/MenuTestSupport.h"
#include "ui/FadeUtil.h"
#include "ui/Fader.h"
#include "ui/MenuMouseCloser.h"

namespace {

using menutest::MenuTest;
using menutest::RecordingMenu;
using velmora::MenuManager;
using Calls = std::vector<std::string>;

// Lists the ids from the bottom of the stack to the top, so the last one is the current menu.
std::vector<std::string> Ids(const MenuManager& m) {
    std::vector<std::string> ids;
    for (auto* menu : m.activeMenus) ids.push_back(menu->GetId());
    return ids;
}

TEST_F(MenuTest, PushingTheTopAgainCallsNothingWhateverUniqueSays) {
    RecordingMenu a("A");
    // The menu stays on the stack between the two rounds, so in the second round even the first
    // push finds it on top. The count must still be 1.
    for (bool unique : {false, true}) {
        MenuManager::AttemptOpen(&a, unique);
        a.calls.clear();
        MenuManager::AttemptOpen(&a, unique);
        EXPECT_TRUE(a.calls.empty());
        EXPECT_EQ(manager->CountOpen(), 1);
    }
}

TEST_F(MenuTest, UniquePushMovesAMenuUpAndTellsBothMenus) {
    RecordingMenu a("A"), b("B");
    MenuManager::AttemptOpen(&a, false);
    MenuManager::AttemptOpen(&b, false);
    // The first menu was opened and then covered by the second, which is why it holds two calls
    // and the second menu one.
    EXPECT_EQ(a.calls, (Calls{"enable-", "disable+"}));
    EXPECT_EQ(b.calls, (Calls{"enable-"}));
    a.calls.clear();
    b.calls.clear();

    // The unique flag moves the existing entry to the top instead of adding another. The moved
    // menu is told it is reopening, not opening for the first time.
    MenuManager::AttemptOpen(&a, true);
    EXPECT_EQ(Ids(*manager), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(b.calls, (Calls{"disable+"}));
    EXPECT_EQ(a.calls, (Calls{"enable+"}));
}

TEST_F(MenuTest, PlainPushStacksAMenuTwiceAndPopTakesTheLowerOneWithALogLine) {
    RecordingMenu a("A"), b("B");
    MenuManager::AttemptOpen(&a, false);
    MenuManager::AttemptOpen(&b, false);
    // Without the unique flag the same menu gets a second entry, because it is not on top at this
    // moment.
    MenuManager::AttemptOpen(&a, false);
    EXPECT_EQ(Ids(*manager), (std::vector<std::string>{"A", "B", "A"}));

    a.calls.clear();
    engine::LogCapture log;
    // The search starts at the bottom, so the entry at index 0 goes and the upper one stays.
    // Closing anything but the top is allowed but logged.
    MenuManager::AttemptClose(&a);
    EXPECT_EQ(Ids(*manager), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(log.Count("MenuManager.Pop - ActiveMenu was not the last menu from the activesMenusList. MenuIndex : "
                        "0, name : A"),
              1);
    // Disabled as the removed entry, then enabled again as the top that stayed.
    EXPECT_EQ(a.calls, (Calls{"disable-", "enable+"}));
}

TEST_F(MenuTest, PoppingTheOnlyMenuEmptiesTheStackWithoutEnablingAnything) {
    RecordingMenu a("A"), stranger("S");
    MenuManager::AttemptOpen(&a, false);
    a.calls.clear();
    MenuManager::AttemptClose(&stranger);  // not on the stack: nothing
    EXPECT_TRUE(a.calls.empty());
    MenuManager::AttemptClose(&a);
    EXPECT_EQ(a.calls, (Calls{"disable-"}));
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_EQ(manager->getCurrentMenu(), nullptr);
}

TEST_F(MenuTest, ADestroyedMenuLeavesTheStack) {
    RecordingMenu a("A");
    // Held by pointer so that it can be destroyed in the middle of the test. Its own destructor
    // does nothing, so leaving the stack is the work of the Menu base class.
    auto b = std::make_unique<RecordingMenu>("B");
    MenuManager::AttemptOpen(&a, false);
    MenuManager::AttemptOpen(b.get(), false);
    b.reset();
    EXPECT_EQ(Ids(*manager), (std::vector<std::string>{"A"}));
}

TEST_F(MenuTest, ScheduledActionsNeverRunAtOnceAndRunOneAFrame) {
    std::vector<int64_t> ranOnFrame;
    // Recording the frame number shows both that nothing runs inside ScheduleOpen and that the two
    // actions fall on neighbouring frames.
    MenuManager::ScheduleOpen([&] { ranOnFrame.push_back(engine::Time::FrameCount()); });
    MenuManager::ScheduleOpen([&] { ranOnFrame.push_back(engine::Time::FrameCount()); });
    EXPECT_TRUE(ranOnFrame.empty());
    host->Step(1);
    ASSERT_EQ(ranOnFrame.size(), 1u);
    host->Step(1);
    ASSERT_EQ(ranOnFrame.size(), 2u);
    EXPECT_EQ(ranOnFrame[1], ranOnFrame[0] + 1);
}

TEST_F(MenuTest, AnActionThatOpensAMenuHoldsTheRestBack) {
    RecordingMenu a("A");
    int second = 0;
    // The first action leaves a menu open, and the queue stands still while one is. Five frames
    // would otherwise be plenty for the second action, which runs on the first frame after the
    // close.
    MenuManager::ScheduleOpen([&] { MenuManager::AttemptOpen(&a, false); });
    MenuManager::ScheduleOpen([&] { ++second; });
    host->Step(5);
    EXPECT_EQ(second, 0);
    MenuManager::AttemptClose(&a);
    host->Step(1);
    EXPECT_EQ(second, 1);
}

TEST_F(MenuTest, WithoutAManagerEverythingIsIgnored) {
    // Destruction needs a frame to take effect; only then is there no current manager. Later
    // pushes and scheduled actions are dropped, not kept for a future manager.
    engine::Object::Destroy(managerObject);
    host->Step(1);
    ASSERT_EQ(MenuManager::currentManager(), nullptr);
    RecordingMenu a("A");
    MenuManager::AttemptOpen(&a, false);
    MenuManager::ScheduleOpen([] { FAIL() << "dropped actions never run"; });
    host->Step(2);
    EXPECT_TRUE(a.calls.empty());
}

TEST(MenuManagerRegistration, ALaterManagerStaysIdleOrRemovesItselfWhenDuplicatesAreDestroyed) {
    engine::HeadlessHost host;
    // The flag matters only for a manager that finds another one registered: with false it stays
    // in the scene unused, with true it removes its whole game object. The first manager also
    // outlives scene changes.
    auto* first = engine::GameObject::Create("First")->AddComponent<MenuManager>(true);
    engine::GameObject* idleObject = engine::GameObject::Create("Idle");
    idleObject->AddComponent<MenuManager>(false);
    engine::GameObject* duplicateObject = engine::GameObject::Create("Duplicate");
    duplicateObject->AddComponent<MenuManager>(true);
    host.Step(1);
    EXPECT_EQ(MenuManager::currentManager(), first);
    EXPECT_NE(host.Find("Idle"), nullptr);
    EXPECT_EQ(host.Find("Duplicate"), nullptr);
    EXPECT_TRUE(first->GetGameObject()->IsDontDestroyOnLoad());
}

// A window slid in and out with its overlay, on a canvas.
class OverlayTest : public MenuTest {
protected:
    // The base set-up has to come first, because it creates the host the canvas lives in. The
    // overlay starts inactive, as opening is what turns it on, and the panel is its child so that
    // both show and hide together.
    void SetUp() override {
        MenuTest::SetUp();
        canvas = engine::Canvas::CreateRoot("Canvas");
        overlay = engine::RectTransform::Create("Overlay", canvas->GetGameObject());
        overlayImage = overlay->GetGameObject()->AddComponent<engine::Image>();
        closer = overlay->GetGameObject()->AddComponent<velmora::MenuMouseCloser>();
        container = engine::RectTransform::Create("Panel", overlay->GetGameObject());
        overlay->GetGameObject()->SetActive(false);
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* overlay = nullptr;
    engine::Image* overlayImage = nullptr;
    velmora::MenuMouseCloser* closer = nullptr;
    engine::RectTransform* container = nullptr;
};

TEST_F(OverlayTest, AWindowCountsAsOpenFromItsSlideInToTheEndOfItsSlideOutEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    RecordingMenu menu("Window");
    bool opened = false, closed = false;
    // The offset is where the panel starts, 1500 units below its resting place. The menu goes onto
    // the stack at once, not when the slide ends.
    MenuManager::OpenWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500}, [&] { opened = true; });
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(manager->isOpen(&menu));
    // Turned on by the push, then held off for the slide.
    EXPECT_EQ(menu.calls, (Calls{"enable-", "off"}));
    EXPECT_FALSE(closer->IsEnabled());
    EXPECT_EQ(container->AnchoredPosition().y, -1500.0f);

    host->Step(2);  // 0.25 s of the 0.33 s slide
    EXPECT_FALSE(opened);
    EXPECT_LT(container->AnchoredPosition().y, 0.0f);
    EXPECT_GT(container->AnchoredPosition().y, -1500.0f);
    // The third frame brings the time to 0.375 s, past the 0.33 s slide, so the callback, the
    // input and the final position all arrive together.
    host->Step(1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(menu.interactable);
    EXPECT_TRUE(closer->IsEnabled());
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(overlayImage->Alpha(), 0.5f);

    // Input is cut off as soon as closing starts, but the menu leaves the stack only when the
    // slide-out is over. Until then it still holds back scheduled actions.
    MenuManager::CloseWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500}, [&] { closed = true; },
                                  0.33f, true, true);
    EXPECT_FALSE(menu.interactable);
    host->Step(2);
    EXPECT_TRUE(manager->hasMenuOpen());
    EXPECT_FALSE(closed);
    host->Step(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(overlay->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -1500.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(OverlayTest, ActionsScheduledDuringAWindowRunOnTheTwoFramesAfterItsSlideOut) {
    RecordingMenu menu("Window");
    MenuManager::OpenWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500}, nullptr);
    // Three frames complete the slide-in, so the actions are queued while the window is fully
    // open.
    host->Step(3);
    std::vector<int64_t> ran;
    MenuManager::ScheduleOpen([&] { ran.push_back(engine::Time::FrameCount()); });
    MenuManager::ScheduleOpen([&] { ran.push_back(engine::Time::FrameCount()); });
    // Starts at -1 so that the check further down can tell whether the close callback ran at all.
    int64_t closedOn = -1;
    MenuManager::CloseWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500},
                                  [&] { closedOn = engine::Time::FrameCount(); }, 0.33f, true, false);
    host->Step(2);
    EXPECT_TRUE(ran.empty()) << "nothing runs during the slide-out";
    // The slide-out ends on the first of these three frames, and each of the other two runs one
    // action.
    host->Step(3);
    ASSERT_GE(closedOn, 0);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], closedOn + 1);
    EXPECT_EQ(ran[1], closedOn + 2);
}

TEST_F(OverlayTest, TheSlideSoundPlaysOnlyWhenAsked) {
    int slides = 0;
    // The hook refers to a local variable, so it must not outlive the test; the fixture's TearDown
    // clears the hooks.
    velmora::UiSounds::playMenuSlide = [&] { ++slides; };
    RecordingMenu menu("Window");
    MenuManager::OpenWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500}, nullptr, {0, 0}, false,
                                 false, false);
    EXPECT_EQ(slides, 0);
    EXPECT_FLOAT_EQ(overlayImage->Alpha(), 1.0f) << "no background fade asked for";
    // Closing starts before a single frame of the slide-in has run. The one sound counted belongs
    // to this call, since the opening asked for none.
    MenuManager::CloseWithOverlay(overlay->GetGameObject(), container, &menu, {0, -1500}, nullptr, 0.33f, true, true);
    EXPECT_EQ(slides, 1);
}

TEST_F(OverlayTest, TheMouseCloserAnswersOnlyClicksOnTheBackground) {
    int requests = 0;
    closer->closeRequest = [&] { ++requests; };
    engine::PointerEventData data;
    // The panel lies inside the overlay, so the closer has to look at which object was hit; a
    // click on the window itself must not close it.
    data.hitObject = container->GetGameObject();
    closer->OnPointerClick(data);
    EXPECT_EQ(requests, 0);
    data.hitObject = overlay->GetGameObject();
    closer->OnPointerClick(data);
    EXPECT_EQ(requests, 1);
}

TEST_F(OverlayTest, BackgroundFadeWithoutAnImageDoesNothing) {
    bool called = false;
    // The panel has no image. Its callback is not called either, so nothing that has to happen may
    // depend on a fade of such an object.
    velmora::FadeUtil::FadeOutBg(container->GetGameObject(), 0.1f, 1.0f, 0.0f, [&] { called = true; });
    host->Step(3);
    EXPECT_FALSE(called);
}

TEST_F(OverlayTest, TheFaderRunsWhilePausedAndBlocksClicksUntilItEnds) {
    engine::Time::SetTimeScale(0.0f);
    velmora::Fader* fader = velmora::Fader::Get();
    ASSERT_NE(fader, nullptr);
    fader->SetColor(engine::Color{0, 0, 0, 1});
    bool done = false;
    // Fading from 0 to 1 over 0.5 s takes four frames. The image starts at the fade's own alpha of
    // 0 although the colour set before has an alpha of 1.
    fader->FadeNormalCallback(canvas->GetRectTransform(), 0.0f, 1.0f, 0.5f, true, [&] { done = true; });
    engine::Image* image = fader->FaderImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsRaycastTarget());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    host->Step(2);
    EXPECT_FALSE(done);
    EXPECT_GT(image->Alpha(), 0.0f);
    host->Step(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
    EXPECT_FALSE(image->IsRaycastTarget());
    // The fader moves itself under the canvas it was asked to cover.
    EXPECT_EQ(fader->GetTransform()->Parent(), canvas->GetTransform());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
