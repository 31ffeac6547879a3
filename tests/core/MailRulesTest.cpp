/*
 * Checks which letters a session receives for a given state of flags, goals, islands and
 * shipwreck. Campaign builds a fresh session, a rule or test changes it, Mail::CheckReceiveMail
 * looks at the state and adds letters to playerMail, and Received turns that list into keys to
 * compare. Some rules ask the callbacks in Mail::storyChecks, which are static and shared by all
 * sessions, so they have to be cleared between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "tests/core/SessionFixtures.h"

using velmora::GameSession;
using velmora::Mail;
using velmora::ResourceLoader;
using velmora::SessionMap;
using velmora::testing::ScopedTestWorld;
using velmora::testing::TestMap;
using Letters = std::vector<int32_t>;

namespace {

// One row of the table: setUp puts a fresh campaign session and its map into the state under test,
// and letters holds the expected keys in order of arrival.
struct Rule {
    const char* name;
    std::function<void(GameSession&, TestMap&)> setUp;
    Letters letters;
};

// Keeps the order and any repeats of playerMail, so a comparison also catches a letter that
// arrives twice or in the wrong place.
Letters Received(const GameSession& session) {
    Letters keys;
    for (const auto& mail : session.playerMail) keys.push_back(mail->key);
    return keys;
}

class MailRulesTest : public ::testing::Test {
protected:
    MailRulesTest() : catalogue({{"res_battery", "battery", 500, 1, ""}}) {}
    // The callbacks are static and would outlive the fixture. Clearing them here covers a test
    // that leaves before its own reset.
    ~MailRulesTest() override { Mail::storyChecks = {}; }

    // A campaign session at island 3; the capital is island 14.
    std::unique_ptr<GameSession> Campaign() {
        // init has to run first, since the map it leaves in currentMap is then changed. The cast
        // is unchecked and holds only while that map is a TestMap. The goal type matters because
        // other types get no letters, as the last test shows.
        auto session = std::make_unique<GameSession>();
        session->init(false, GameSession::SessionSettings());
        static_cast<TestMap&>(*session->currentMap).goalType = SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE;
        session->islandId = 3;
        return session;
    }

    // Declared first, so it is built before the catalogue and destroyed after it.
    ScopedTestWorld world;
    ResourceLoader catalogue;
};

}  // namespace

TEST_F(MailRulesTest, EachRuleDeliversItsLetter) {
    // The inner lambda copies the list, because it runs long after this call has returned.
    auto flags = [](std::vector<std::string> list) {
        return [list](GameSession& s, TestMap&) {
            for (const auto& f : list) s.AddFlag(f);
        };
    };
    // Several rows come in pairs that pin down one condition: 16 islands bring letter 0 and 15 do
    // not; a lighthouse revealed on island 9 brings letter 5, but one on island 3, where the
    // session stands, does not. Flags can also hold back part of a result: HR alone brings 2 and
    // 3, while HR with S2 brings only 3. The last row sets its flags as LR, HR, SA and still
    // expects 1, 2, 3, 6, so the order comes from the rules and not from the flags.
    const Rule rules[] = {
        {"nothing yet", [](GameSession&, TestMap&) {}, {}},
        {"sixteen islands visited", [](GameSession&, TestMap& m) { m.visited = 16; }, {0}},
        {"fifteen islands visited", [](GameSession&, TestMap& m) { m.visited = 15; }, {}},
        {"scroll found", flags({"SA"}), {1}},
        {"scroll found and decoded", flags({"SA", "AD"}), {}},
        {"giant hands", flags({"HR"}), {2, 3}},
        {"giant hands, second seed given", flags({"HR", "S2"}), {3}},
        {"carrot heard of", flags({"12"}), {4}},
        {"carrot seed given", flags({"12", "S4"}), {}},
        {"lighthouse revealed elsewhere",
         [](GameSession&, TestMap& m) { m.goals[SessionMap::GOAL_BUILD_A_LIGHTHOUSE] = {true, false, 9}; }, {5}},
        {"lighthouse revealed here",
         [](GameSession&, TestMap& m) { m.goals[SessionMap::GOAL_BUILD_A_LIGHTHOUSE] = {true, false, 3}; }, {}},
        {"lighthouse hidden",
         [](GameSession&, TestMap& m) { m.goals[SessionMap::GOAL_BUILD_A_LIGHTHOUSE] = {false, false, 9}; }, {}},
        {"lighthouse restored", flags({"LR"}), {6}},
        {"inns revealed", [](GameSession&, TestMap& m) { m.goals[SessionMap::GOAL_SUPPLY_INNS] = {true, false, -1}; }, {13}},
        {"inns supplied", [](GameSession&, TestMap& m) { m.goals[SessionMap::GOAL_SUPPLY_INNS] = {true, true, -1}; }, {13, 14}},
        {"griette statue away from the capital",
         [](GameSession&, TestMap&) { Mail::storyChecks.grietteVisitQuestAvailable = [](const GameSession&) { return true; }; }, {7}},
        {"griette statue at the capital",
         [](GameSession& s, TestMap&) {
             // The same callback answers true as in the row before, so the island alone holds back
             // letter 7.
             s.islandId = 14;
             Mail::storyChecks.grietteVisitQuestAvailable = [](const GameSession&) { return true; };
         }, {}},
        {"newspaper",
         [](GameSession&, TestMap&) { Mail::storyChecks.newspaperArticleQuestAvailable = [](const GameSession&) { return true; }; }, {10}},
        {"botanical garden",
         [](GameSession&, TestMap&) { Mail::storyChecks.botanicalLetterAvailable = [](const GameSession&) { return true; }; }, {15}},
        {"rescued crew needs wheat",
         [](GameSession& s, TestMap& m) { s.AddFlag("SE"); m.shipwreck = SessionMap::ShipwreckState{2, 0}; }, {11}},
        {"rescued crew needs an egg",
         [](GameSession& s, TestMap& m) { s.AddFlag("SE"); m.shipwreck = SessionMap::ShipwreckState{2, 1}; }, {11}},
        {"chick growing", [](GameSession&, TestMap& m) { m.shipwreck = SessionMap::ShipwreckState{2, 2}; }, {12}},
        {"chicken grown", [](GameSession&, TestMap& m) { m.shipwreck = SessionMap::ShipwreckState{3, 0}; }, {12}},
        {"wreck not yet known, small crew", [](GameSession&, TestMap& m) { m.shipwreck = SessionMap::ShipwreckState{0, 0}; }, {}},
        {"five seeds", flags({"S1", "S2", "S3", "S5", "S6"}), {17}},
        {"all six seeds", flags({"S1", "S2", "S3", "S4", "S5", "S6"}), {}},
        {"several at once, in rule order", flags({"LR", "HR", "SA"}), {1, 2, 3, 6}},
    };
    for (const auto& rule : rules) {
        // A new session for each row keeps flags, goals and received letters from leaking into the
        // next one.
        auto session = Campaign();
        rule.setUp(*session, static_cast<TestMap&>(*session->currentMap));
        // The first check has to deliver everything due at once: a rule with two letters gets both
        // from a single call.
        Mail::CheckReceiveMail(*session);
        EXPECT_EQ(Received(*session), rule.letters) << rule.name;
        Mail::CheckReceiveMail(*session);  // each letter arrives once
        EXPECT_EQ(Received(*session), rule.letters) << rule.name << " (second check)";
        Mail::storyChecks = {};
    }
}

TEST_F(MailRulesTest, BigCrewHearsOfTheWreckAndTheWreckAppears) {
    auto session = Campaign();
    TestMap& map = static_cast<TestMap&>(*session->currentMap);
    map.shipwreck = SessionMap::ShipwreckState{0, 0};
    // The table has the same wreck state with an unchanged crew and expects no letter, so the crew
    // limit of 20 is what brings letter 9. The check also changes the map: the status goes from 0
    // to 1.
    session->getPlayerShip()->maxCrew = 20;
    Mail::CheckReceiveMail(*session);
    EXPECT_EQ(Received(*session), Letters{9});
    EXPECT_EQ(map.shipwreck->status, 1);  // shipwrecked
}

TEST_F(MailRulesTest, NothingArrivesOutsideTheCampaign) {
    auto session = Campaign();
    // HR brings letters 2 and 3 in a running campaign, so an empty list can only come from the
    // flag added next.
    session->AddFlag("HR");
    session->AddFlag("CO");  // the campaign is over
    Mail::CheckReceiveMail(*session);
    EXPECT_TRUE(session->playerMail.empty());

    // The same flag without CO, this time on a map whose goal type is not the campaign.
    auto sandbox = Campaign();
    static_cast<TestMap&>(*sandbox->currentMap).goalType = SessionMap::GOAL_NONE;
    sandbox->AddFlag("HR");
    Mail::CheckReceiveMail(*sandbox);
    EXPECT_TRUE(sandbox->playerMail.empty());
}
