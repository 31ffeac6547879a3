// The system back key: the most recently opened screen answers first, so one press closes the
// top menu, the next the one beneath, and with nothing open the scene's own back action pauses.
#include "frontend/platform/AndroidBackButtonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "frontend/platform/AndroidBackButton.h"
#include "ui/MenuManager.h"

namespace velmora {
namespace {

// A stacked window that is shown while it is on the menu stack, and closes on the back key.
class TestMenu : public engine::Component, public MenuManager::Menu {
public:
    std::string GetId() override { return GetGameObject()->Name(); }
    void MenuEnable(bool) override {}
    void MenuDisable(bool) override {}
    void SetInteractable(bool) override {}

    // Activation comes first: it puts the object's back button at the front of the queue, and only
    // then is the menu offered to the manager's stack. Both orders must agree, or the back key
    // would close a menu other than the one on top.
    void Open() {
        GetGameObject()->SetActive(true);
        MenuManager::AttemptOpen(this, true);
    }
    // Undoes Open in reverse: the menu leaves the stack while its object is still active, and the
    // object is hidden afterwards.
    void Close() {
        MenuManager::AttemptClose(this);
        GetGameObject()->SetActive(false);
    }

    static TestMenu* Make(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object is made inactive before its components are added, so its back button joins
        // the queue when Open activates it and not when it is built. That is why a menu made
        // before the Hud can still answer ahead of it.
        go->SetActive(false);
        auto* menu = go->AddComponent<TestMenu>();
        // The last argument decides what happens after an answer. With true the button leaves the
        // queue once it has run; with false it stays and answers the next press too.
        AndroidBackButton::AddTo(go, [menu] { menu->Close(); }, true);
        return menu;
    }
};

class AndroidBackButtonTest : public ::testing::Test {
protected:
    AndroidBackButtonTest() {
        // The host member is initialised before this body runs, so the two objects are created
        // with a host already in place.
        engine::GameObject::Create("Menus")->AddComponent<MenuManager>();
        manager = engine::GameObject::Create("BackKeys")->AddComponent<AndroidBackButtonManager>();
    }
    ~AndroidBackButtonTest() override {
        // The quit request is reached through static calls and not through the host, so one raised
        // by a test is cleared here before the next test checks it.
        engine::Platform::ClearQuitRequest();
        host.reset();
    }

    // The tap is only queued input; the frame stepped after it is what lets the manager read the
    // key. Tests that need an answer without a frame passing call PopAndroidBackButton directly.
    void PressBack(SDL_Scancode key = SDL_SCANCODE_ESCAPE) {
        engine::ScriptedInput::TapKey(key);
        host->Step();
    }
    static MenuManager::Menu* TopMenu() { return MenuManager::currentManager()->getCurrentMenu(); }
    static int BackLogLines(const engine::LogCapture& log) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.find("AndroidBakcButtonManager") != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::HeadlessHost> host = std::make_unique<engine::HeadlessHost>();
    AndroidBackButtonManager* manager = nullptr;
};

TEST_F(AndroidBackButtonTest, ClosesTheTopMenuThenTheNextThenPauses) {
    TestMenu* pause = TestMenu::Make("PauseMenu");
    TestMenu* shop = TestMenu::Make("ShopMenu");
    // The scene's own back action: pause, as often as the key is pressed.
    AndroidBackButton::AddTo(engine::GameObject::Create("Hud"), [pause] { pause->Open(); }, false);
    pause->Open();
    shop->Open();
    host->Step();
    ASSERT_EQ(TopMenu(), shop);

    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(log.Count(std::string(AndroidBackButtonManager::BACK_METHOD_LOG) + "ShopMenu"), 1);
    EXPECT_EQ(TopMenu(), pause) << "only the top menu reacts";
    EXPECT_FALSE(shop->GetGameObject()->IsActiveSelf());

    PressBack(SDL_SCANCODE_AC_BACK);  // the phone's own back key
    EXPECT_EQ(TopMenu(), nullptr);

    // Each round takes two presses. The first reaches the Hud, whose action opens the pause menu
    // and so queues that menu's button in front; the second closes the menu and leaves the Hud in
    // front again.
    for (int round = 0; round < 2; ++round) {
        PressBack();
        EXPECT_EQ(TopMenu(), pause) << "with nothing open the back key pauses";
        PressBack();
        EXPECT_EQ(TopMenu(), nullptr) << "and closes the pause menu again";
    }
    // Of the four presses in the loop the Hud answered one per round, which gives 2; the closing
    // presses were logged under the pause menu.
    EXPECT_EQ(log.Count(std::string(AndroidBackButtonManager::BACK_METHOD_LOG) + "Hud"), 2);
}

TEST_F(AndroidBackButtonTest, AButtonThatStaysAnswersEveryPress) {
    int presses = 0;
    AndroidBackButton::AddTo(engine::GameObject::Create("Hud"), [&presses] { ++presses; }, false);
    for (int i = 0; i < 3; ++i) PressBack();
    EXPECT_EQ(presses, 3);
    // Added with false, the button is still queued after three answers, and answering has not
    // queued it a second time.
    EXPECT_EQ(manager->ButtonsQueue.size(), 1u);
}

TEST_F(AndroidBackButtonTest, AnEmptyQueueDoesNothingAndSaysNothing) {
    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(BackLogLines(log), 0);
}

TEST_F(AndroidBackButtonTest, DestroyedButtonsInFrontAreDroppedFirst) {
    std::vector<std::string> ran;
    auto add = [&ran](const std::string& name) {
        return AndroidBackButton::AddTo(engine::GameObject::Create(name), [&ran, name] { ran.push_back(name); }, true);
    };
    AndroidBackButton* oldest = add("Oldest");
    AndroidBackButton* middle = add("Middle");
    AndroidBackButton* newest = add("Newest");
    // With the latest button in front the queue reads Newest, Middle, Oldest, so destroying the
    // first two leaves the only live entry at the back.
    engine::Object::Destroy(newest->GetGameObject());
    engine::Object::Destroy(middle->GetGameObject());

    engine::LogCapture log;
    manager->PopAndroidBackButton();  // in the same frame, before the destroyed ones are gone
    EXPECT_EQ(ran, std::vector<std::string>{"Oldest"});
    // Oldest was added with true and left after running, and the two destroyed entries were
    // dropped on the way to it, so nothing remains.
    EXPECT_TRUE(manager->ButtonsQueue.empty());

    // A queue holding only destroyed buttons says so once, then stays silent.
    add("Gone");
    engine::Object::Destroy(manager->ButtonsQueue.front().Get()->GetGameObject());
    manager->PopAndroidBackButton();
    EXPECT_EQ(log.Count(AndroidBackButtonManager::EMPTY_LOG), 1);
    // The previous call already dropped the destroyed entry. This one starts with an empty queue,
    // which is not worth a log line, so the count stays at 1.
    manager->PopAndroidBackButton();
    EXPECT_EQ(log.Count(AndroidBackButtonManager::EMPTY_LOG), 1);
    EXPECT_EQ(ran.size(), 1u);
    (void)oldest;
}

TEST_F(AndroidBackButtonTest, ReEnablingMovesAButtonToTheFrontOnce) {
    int first = 0;
    int second = 0;
    AndroidBackButton* a = AndroidBackButton::AddTo(engine::GameObject::Create("A"), [&first] { ++first; }, false);
    AndroidBackButton::AddTo(engine::GameObject::Create("B"), [&second] { ++second; }, false);
    // B was added last and is in front. Switching A off and on puts A ahead of it; a size of 2
    // shows that A's earlier entry did not stay behind as a duplicate.
    a->GetGameObject()->SetActive(false);
    a->GetGameObject()->SetActive(true);
    EXPECT_EQ(manager->ButtonsQueue.size(), 2u);
    PressBack();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AndroidBackButtonTest, AReboundButtonRunsOnlyItsNewAction) {
    int old = 0;
    int rebound = 0;
    AndroidBackButton* button = AndroidBackButton::AddTo(engine::GameObject::Create("Caravans"), [&old] { ++old; }, true);
    // Clearing the listeners removes the action passed to AddTo but leaves the button in the
    // queue, so the press still finds it and runs what was added since.
    button->BackButtonMethod.RemoveAllListeners();
    button->BackButtonMethod.AddListener([&rebound] { ++rebound; });
    PressBack();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(rebound, 1);
}

TEST_F(AndroidBackButtonTest, TheMainMenuQuitsOnBack) {
    AndroidBackButton::AddTo(engine::GameObject::Create("MainMenu"), [] { Profile::Quit(); }, false);
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // Popping directly instead of pressing the key lets the request be checked without stepping a
    // frame after it.
    manager->PopAndroidBackButton();
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

}  // namespace
}  // namespace velmora
