/*
 * Checks message delivery over named channels, the typed values a message carries, and the save
 * that the bus asks for when the application is paused or loses focus. Recorder listeners write
 * into one shared journal, so a single list shows who was called and in what order. The save tests
 * put a FakeProfile behind ISaveService, send pause and focus events through the engine's World,
 * and count saves and log lines. Channels belong to the bus of the current scene, and the last
 * tests cover their end with a scene change and at program exit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ISaveService.h"
#include "core/ObserverEngine.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneTestSupport.h"

using velmora::ObserverEngine;
using Message = ObserverEngine::ObserverMessage;

namespace {

// Writes "name:key" into a shared journal, then runs an optional reaction.
class Recorder : public ObserverEngine::ObserverListener {
public:
    // The journal is held by reference, so it must outlive the recorder. In the fixture it is a
    // member, while the recorders are locals of the tests.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Receive(const Message& message) override {
        journal_.push_back(name_ + ":" + message.key);
        // Runs after the journal entry is written. A reaction that throws therefore still leaves
        // its entry, and a nested send is listed after the message that caused it.
        if (reaction) reaction(message);
    }
    // May be left empty, in which case the listener only records.
    std::function<void(const Message&)> reaction;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class ObserverEngineTest : public scenetest::SceneTest {
protected:
    // The base SetUp has to run first, because the bus is looked up right after it. Without a bus
    // the test stops here instead of calling through null.
    void SetUp() override {
        SceneTest::SetUp();
        bus = ObserverEngine::instance();
        ASSERT_NE(bus, nullptr);
    }
    ObserverEngine* bus = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

// Registration is a plain list without a check for duplicates: a, b, a on one channel gives three
// calls in that order. The fuel entry shows that b's two channels stay separate.
TEST_F(ObserverEngineTest, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredListener) {
    Recorder a(journal, "a"), b(journal, "b");
    bus->AddListener("resources", &a);
    bus->AddListener("resources", &b);
    bus->AddListener("resources", &a);
    bus->AddListener("fuel", &b);

    bus->SendGameMessage("resources", Message("resource"));
    bus->SendGameMessage("fuel", Message("fuel"));

    EXPECT_EQ(journal, (std::vector<std::string>{"a:resource", "b:resource", "a:resource", "b:fuel"}));
}

TEST_F(ObserverEngineTest, UnknownChannelWarnsOnEverySendAndCallsNobody) {
    Recorder a(journal, "a");
    bus->AddListener("resources", &a);
    engine::LogCapture log;

    bus->SendGameMessage("CONTROLLERS", Message("CHANGE_CONTROLLER"));
    bus->SendGameMessage("CONTROLLERS", Message("CHANGE_CONTROLLER"));

    EXPECT_TRUE(journal.empty());
    // Both sends must warn, so the warning is not limited to the first time. The ASSERT guards the
    // indexing on the next line.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Count("Observer Channel Not Found: CONTROLLERS"), 2);
    // Nothing is kept for a listener that comes later.
    bus->AddListener("CONTROLLERS", &a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObserverEngineTest, TheEmptyChannelIsAChannelLikeAnyOther) {
    Recorder a(journal, "a");
    engine::LogCapture log;
    // No listener has been added yet, so this send warns like one to any unknown channel. Adding a
    // listener is what creates the channel; sending does not.
    bus->SendGameMessage("", Message("QUEST_ACCEPTED"));
    EXPECT_EQ(log.Count("Observer Channel Not Found: "), 1);
    bus->AddListener("", &a);
    bus->SendGameMessage("", Message("QUEST_ACCEPTED"));
    EXPECT_EQ(journal, std::vector<std::string>{"a:QUEST_ACCEPTED"});
}

TEST_F(ObserverEngineTest, ListenerAddedDuringDeliveryHearsTheSameMessageAfterTheOthers) {
    Recorder first(journal, "first"), second(journal, "second"), late(journal, "late");
    // The count is 2 only until late joins, so the reaction adds it once even if first hears more
    // messages.
    first.reaction = [&](const Message&) {
        if (bus->ListenerCount("day") == 2) bus->AddListener("day", &late);
    };
    bus->AddListener("day", &first);
    bus->AddListener("day", &second);

    bus->SendGameMessage("day", Message("IN_GAME_TIMER_NEW_DAY"));

    // The delivery has to notice that the list grew while it was running: first adds late as
    // third, second is called next, and late still gets the same message.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:IN_GAME_TIMER_NEW_DAY", "second:IN_GAME_TIMER_NEW_DAY",
                                                 "late:IN_GAME_TIMER_NEW_DAY"}));
}

TEST_F(ObserverEngineTest, NestedSendCompletesBeforeTheOuterDeliveryGoesOn) {
    Recorder a(journal, "a"), b(journal, "b"), hud(journal, "hud");
    // The key check limits the nested send to the outer message. Sending is direct and not queued,
    // so hud's entry stands between those of a and b.
    a.reaction = [&](const Message& m) {
        if (m.key == "outer") bus->SendGameMessage("hud", Message("inner"));
    };
    bus->AddListener("world", &a);
    bus->AddListener("world", &b);
    bus->AddListener("hud", &hud);

    bus->SendGameMessage("world", Message("outer"));

    EXPECT_EQ(journal, (std::vector<std::string>{"a:outer", "hud:inner", "b:outer"}));
}

TEST_F(ObserverEngineTest, AThrowingListenerStopsTheDeliveryAndReachesTheSender) {
    Recorder a(journal, "a"), b(journal, "b");
    a.reaction = [](const Message&) { throw std::runtime_error("broken listener"); };
    bus->AddListener("x", &a);
    bus->AddListener("x", &b);
    // The bus does not swallow the exception. Listener b comes after a and is never reached, so
    // the journal ends with a's entry, written before the throw.
    EXPECT_THROW(bus->SendGameMessage("x", Message("k")), std::runtime_error);
    EXPECT_EQ(journal, std::vector<std::string>{"a:k"});
}

TEST_F(ObserverEngineTest, SendToAllChannelsWalksChannelsInCreationOrder) {
    Recorder a(journal, "a"), b(journal, "b"), c(journal, "c");
    // Creation order differs from alphabetical order on purpose.
    bus->AddListener("zeta", &b);
    bus->AddListener("alpha", &c);
    bus->AddListener("zeta", &a);
    bus->AddListener("", &a);

    bus->SendToAllChannels(Message("all"));

    EXPECT_EQ(journal, (std::vector<std::string>{"b:all", "a:all", "c:all", "a:all"}));
}

TEST_F(ObserverEngineTest, ADestroyedListenerIsNoLongerCalled) {
    Recorder keeper(journal, "keeper");
    auto gone = std::make_unique<Recorder>(journal, "gone");
    auto victim = std::make_unique<Recorder>(journal, "victim");
    bus->AddListener("x", gone.get());
    bus->AddListener("x", &keeper);
    bus->AddListener("x", victim.get());
    // Destroyed before any message is sent, so its registration must go with it or the first send
    // would call a dead object.
    gone.reset();
    // A listener that closes a later listener's window during the same delivery.
    keeper.reaction = [&](const Message&) { victim.reset(); };

    // The keeper destroys victim while the bus is still walking the list, and victim would have
    // been next. The second send runs the same reaction again, where resetting an empty pointer
    // does nothing.
    bus->SendGameMessage("x", Message("k"));
    bus->SendGameMessage("x", Message("again"));

    EXPECT_EQ(journal, (std::vector<std::string>{"keeper:k", "keeper:again"}));
    // Three listeners were added and two destroyed, so the registrations are really removed and
    // not just skipped.
    EXPECT_EQ(bus->ListenerCount("x"), 1);
}

TEST(ObserverMessage, TypedGetterReadsWhatTheSenderStored) {
    enum class Currency { GOLD = 0, GUILD_TICKET = 1 };
    Message msg("resource");
    // Values can be assigned to a slot directly or through Set, and Get reads both alike. The enum
    // is stored as its number: 1 reads back as GUILD_TICKET. The string literal comes back as a
    // std::string.
    msg.data[0] = int32_t(1);
    msg.Set(1, -25);
    msg.Set(2, "res_wood");
    msg.Set(3, 0.5f);
    msg.data[4] = true;

    EXPECT_EQ(msg.key, "resource");
    EXPECT_EQ(msg.Get<Currency>(0), Currency::GUILD_TICKET);
    EXPECT_EQ(msg.Get<int32_t>(1), -25);
    EXPECT_EQ(msg.Get<std::string>(2), "res_wood");
    EXPECT_FLOAT_EQ(msg.Get<float>(3), 0.5f);
    EXPECT_TRUE(msg.Get<bool>(4));
    EXPECT_TRUE(msg.Has(4));
    EXPECT_FALSE(msg.Has(5));
}

TEST(ObserverMessage, MissingOrMistypedValueIsLoggedAndReadsAsDefault) {
    Message msg("fuel");
    msg.Set(0, 0.25f);
    engine::LogCapture log;

    // The slot holds a float, and Get does not convert it to an integer. It logs an error and
    // returns the default, as it does for the missing slot 7, so a bad read never throws here.
    EXPECT_EQ(msg.Get<int32_t>(0), 0);
    EXPECT_EQ(msg.Get<std::string>(7), "");

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("'fuel' has a value of another type at index 0"));
    EXPECT_TRUE(log.Contains("'fuel' has no value at index 7"));
}

namespace {

// Stands in for the save service and writes nothing to disk. It records the force flag of each
// save and lets a test switch the active session off.
class FakeProfile : public velmora::ISaveService {
public:
    bool activeSession = true;
    std::vector<bool> saves;
    std::vector<size_t> waitedAfter;  // how many saves had been asked for at each wait
    bool HasActiveSession() const override { return activeSession; }
    void Save(bool force) override { saves.push_back(force); }
    void WaitForSave() override { waitedAfter.push_back(saves.size()); }
};

class ObserverEngineSaveTest : public ObserverEngineTest {
protected:
    // The profile is registered after the scene is set up, and one frame runs before the test body
    // starts.
    void SetUp() override {
        ObserverEngineTest::SetUp();
        velmora::ISaveService::SetActive(&profile);
        Frame();
    }
    void TearDown() override {
        // The service holds a plain pointer to a member of this fixture, so it is cleared before
        // the fixture goes away and before the base shuts down.
        velmora::ISaveService::SetActive(nullptr);
        ObserverEngineTest::TearDown();
    }
    FakeProfile profile;
    // These texts are counted in the log, so they must match the messages of the bus exactly.
    const std::string forcing = "ObserverEngine: App minimized/lost focus. Forcing save...";
    const std::string duplicate = "ObserverEngine: Mobile save already triggered this frame \xE2\x80\x93 skipping duplicate.";
};

}  // namespace

TEST_F(ObserverEngineSaveTest, PauseAndFocusLossInOneFrameSaveOnce) {
    engine::LogCapture log;
    // The pause comes first and does the save; the focus loss in the same frame finds the frame
    // already handled and only logs the duplicate.
    engine::World::Get().BroadcastApplicationPause(true);
    engine::World::Get().BroadcastApplicationFocus(false);

    EXPECT_EQ(profile.saves, std::vector<bool>{true});
    // The save is on disk before the pause returns: the application may end without a frame.
    EXPECT_EQ(profile.waitedAfter, std::vector<size_t>{1});
    EXPECT_EQ(log.Count(forcing), 1);
    EXPECT_EQ(log.Count(duplicate), 1);

    // A later frame saves again.
    Frame();
    // Focus loss alone is enough to force a save once a new frame has begun. The duplicate count
    // stays at 1, so the guard was reset by the frame.
    engine::World::Get().BroadcastApplicationFocus(false);
    EXPECT_EQ(profile.saves, (std::vector<bool>{true, true}));
    EXPECT_EQ(log.Count(duplicate), 1);
}

TEST_F(ObserverEngineSaveTest, ResumingOrRegainingFocusDoesNothing) {
    engine::LogCapture log;
    engine::World::Get().BroadcastApplicationPause(false);
    engine::World::Get().BroadcastApplicationFocus(true);
    EXPECT_TRUE(profile.saves.empty());
    EXPECT_TRUE(log.Lines().empty());
    // And it did not use up the frame: a real pause in it still saves.
    engine::World::Get().BroadcastApplicationPause(true);
    EXPECT_EQ(profile.saves.size(), 1u);
}

TEST_F(ObserverEngineSaveTest, WithoutAnActiveSessionNothingIsSavedOrLogged) {
    profile.activeSession = false;
    engine::LogCapture log;
    engine::World::Get().BroadcastApplicationPause(true);
    EXPECT_TRUE(profile.saves.empty());
    EXPECT_TRUE(log.Lines().empty());
    // The frame still counts as handled.
    engine::World::Get().BroadcastApplicationFocus(false);
    EXPECT_EQ(log.Count(duplicate), 1);

    // Now there is no service at all, and the pause must get through without one. The frame step
    // matters: otherwise the guard from the events above would stop the pause before it looked for
    // a service.
    velmora::ISaveService::SetActive(nullptr);
    Frame();
    engine::World::Get().BroadcastApplicationPause(true);
    EXPECT_TRUE(profile.saves.empty());
}

TEST_F(ObserverEngineTest, ChannelsEndWithTheScene) {
    Recorder a(journal, "a");
    engine::SceneManager::RegisterScene("First", [] {});
    engine::SceneManager::RegisterScene("Second", [] {});
    engine::SceneManager::LoadScene("First");
    ObserverEngine* first = ObserverEngine::instance();
    first->AddListener("resources", &a);
    // The id is read while the first bus still exists, since the pointer must not be followed
    // after the next scene load. Ids are compared because a new object could get the old address.
    const int32_t firstId = first->GetInstanceId();

    engine::SceneManager::LoadScene("Second");
    ObserverEngine* second = ObserverEngine::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceId(), firstId);
    EXPECT_FALSE(second->HasChannel("resources"));
    engine::LogCapture log;
    // The old listener is still alive but hears nothing, and the new bus warns: registrations are
    // not carried over to the next scene.
    second->SendGameMessage("resources", Message("resource"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count("Observer Channel Not Found: resources"), 1);
}

// A listener kept by a function static made before the first bus (as the profile's sessions are)
// dies at exit after the list of buses would have: it must still find that list whole.
TEST(ObserverListenerAtExit, AListenerMadeBeforeTheFirstBusDiesCleanlyAtExit) {
    // This style starts the test program afresh for the child process, so no bus from an earlier
    // test exists there. The case needs a listener that is older than the first bus.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit destroys function statics in reverse order of construction: the host goes before
    // the listener, and the listener before its journal. A crash on the way would change the exit
    // code, so code 0 means that the whole sequence ran through.
    EXPECT_EXIT(
        {
            static std::vector<std::string> journal;
            static Recorder early(journal, "early");
            // Its bus ends at exit too, after the list of buses was made.
            static engine::HeadlessHost host;
            ObserverEngine::instance()->AddListener("x", &early);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
