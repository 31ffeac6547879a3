#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/platform/LogCapture.h"

using velmora::ObserverEngine;
using Message = ObserverEngine::ObserverMessage;

namespace {

// Writes "name:key" into a shared journal, then runs an optional reaction.
class Recorder : public ObserverEngine::ObserverListener {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Receive(const Message& message) override {
        journal_.push_back(name_ + ":" + message.key);
        if (reaction) reaction(message);
    }
    std::function<void(const Message&)> reaction;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class ObserverEngineTest : public ::testing::Test {
protected:
    ObserverEngine bus;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(ObserverEngineTest, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredListener) {
    Recorder a(journal, "a"), b(journal, "b");
    bus.AddListener("resources", &a);
    bus.AddListener("resources", &b);
    bus.AddListener("resources", &a);
    bus.AddListener("fuel", &b);

    bus.SendGameMessage("resources", Message("resource"));
    bus.SendGameMessage("fuel", Message("fuel"));

    EXPECT_EQ(journal, (std::vector<std::string>{"a:resource", "b:resource", "a:resource", "b:fuel"}));
}

TEST_F(ObserverEngineTest, UnknownChannelWarnsOnEverySendAndCallsNobody) {
    Recorder a(journal, "a");
    bus.AddListener("resources", &a);
    engine::LogCapture log;

    bus.SendGameMessage("CONTROLLERS", Message("CHANGE_CONTROLLER"));
    bus.SendGameMessage("CONTROLLERS", Message("CHANGE_CONTROLLER"));

    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Count("Observer Channel Not Found: CONTROLLERS"), 2);
    // Nothing is kept for a listener that comes later.
    bus.AddListener("CONTROLLERS", &a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObserverEngineTest, TheEmptyChannelIsAChannelLikeAnyOther) {
    Recorder a(journal, "a");
    engine::LogCapture log;
    bus.SendGameMessage("", Message("QUEST_ACCEPTED"));
    EXPECT_EQ(log.Count("Observer Channel Not Found: "), 1);
    bus.AddListener("", &a);
    bus.SendGameMessage("", Message("QUEST_ACCEPTED"));
    EXPECT_EQ(journal, std::vector<std::string>{"a:QUEST_ACCEPTED"});
}

TEST_F(ObserverEngineTest, ListenerAddedDuringDeliveryHearsTheSameMessageAfterTheOthers) {
    Recorder first(journal, "first"), second(journal, "second"), late(journal, "late");
    first.reaction = [&](const Message&) {
        if (bus.ListenerCount("day") == 2) bus.AddListener("day", &late);
    };
    bus.AddListener("day", &first);
    bus.AddListener("day", &second);

    bus.SendGameMessage("day", Message("IN_GAME_TIMER_NEW_DAY"));

    EXPECT_EQ(journal, (std::vector<std::string>{"first:IN_GAME_TIMER_NEW_DAY", "second:IN_GAME_TIMER_NEW_DAY",
                                                 "late:IN_GAME_TIMER_NEW_DAY"}));
}

TEST_F(ObserverEngineTest, NestedSendCompletesBeforeTheOuterDeliveryGoesOn) {
    Recorder a(journal, "a"), b(journal, "b"), hud(journal, "hud");
    a.reaction = [&](const Message& m) {
        if (m.key == "outer") bus.SendGameMessage("hud", Message("inner"));
    };
    bus.AddListener("world", &a);
    bus.AddListener("world", &b);
    bus.AddListener("hud", &hud);

    bus.SendGameMessage("world", Message("outer"));

    EXPECT_EQ(journal, (std::vector<std::string>{"a:outer", "hud:inner", "b:outer"}));
}

TEST_F(ObserverEngineTest, AThrowingListenerStopsTheDeliveryAndReachesTheSender) {
    Recorder a(journal, "a"), b(journal, "b");
    a.reaction = [](const Message&) { throw std::runtime_error("broken listener"); };
    bus.AddListener("x", &a);
    bus.AddListener("x", &b);
    EXPECT_THROW(bus.SendGameMessage("x", Message("k")), std::runtime_error);
    EXPECT_EQ(journal, std::vector<std::string>{"a:k"});
}

TEST_F(ObserverEngineTest, SendToAllChannelsWalksChannelsInCreationOrder) {
    Recorder a(journal, "a"), b(journal, "b"), c(journal, "c");
    // Creation order differs from alphabetical order on purpose.
    bus.AddListener("zeta", &b);
    bus.AddListener("alpha", &c);
    bus.AddListener("zeta", &a);
    bus.AddListener("", &a);

    bus.SendToAllChannels(Message("all"));

    EXPECT_EQ(journal, (std::vector<std::string>{"b:all", "a:all", "c:all", "a:all"}));
}

TEST_F(ObserverEngineTest, ADestroyedListenerIsNoLongerCalled) {
    Recorder keeper(journal, "keeper");
    auto gone = std::make_unique<Recorder>(journal, "gone");
    auto victim = std::make_unique<Recorder>(journal, "victim");
    bus.AddListener("x", gone.get());
    bus.AddListener("x", &keeper);
    bus.AddListener("x", victim.get());
    gone.reset();
    // A listener that closes a later listener's window during the same delivery.
    keeper.reaction = [&](const Message&) { victim.reset(); };

    bus.SendGameMessage("x", Message("k"));
    bus.SendGameMessage("x", Message("again"));

    EXPECT_EQ(journal, (std::vector<std::string>{"keeper:k", "keeper:again"}));
    EXPECT_EQ(bus.ListenerCount("x"), 1);
}

TEST(ObserverMessage, TypedGetterReadsWhatTheSenderStored) {
    enum class Currency { GOLD = 0, GUILD_TICKET = 1 };
    Message msg("resource");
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

    EXPECT_EQ(msg.Get<int32_t>(0), 0);
    EXPECT_EQ(msg.Get<std::string>(7), "");

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("'fuel' has a value of another type at index 0"));
    EXPECT_TRUE(log.Contains("'fuel' has no value at index 7"));
}

TEST(ObserverEngineInstance, HandsOutOneBus) {
    ObserverEngine* bus = ObserverEngine::instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus, ObserverEngine::instance());
}
