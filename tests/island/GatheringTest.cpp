/*
 * Runs a gathering site with a simulated ship, crew and grove, and checks the two things it
 * produces: goods in the hold and workers seen carrying them. StartGathering credits the hold as
 * soon as it is called, so the walking that follows is only a show and must agree with that total.
 * The tests step the host frame by frame, note the pieces workers pick up and count how often the
 * finish callback runs. They cover wood by skill level, mixed finds, leaving early, work timing
 * and sites with no goods or no crew.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/SceneManager.h"
#include "island/Human.h"
#include "tests/island/WorkSitesFixture.h"
#include "ui/MusicHandler.h"

namespace {

using velmora::GameSkills;
using velmora::ResourceGatheringPoint;
using Mode = ResourceGatheringPoint::GatherMode;

class GatheringTest : public worktest::WorkSitesTest {
protected:
    // The path from the ship to the grove, handed on as the optional that GetPathTo returns. Each
    // StartGathering call asks for a new one.
    std::optional<velmora::WaypointList> Walk() {
        return connector->GetPathTo(ship, groveDisplay, true, velmora::WorkSitesLayout::VISIT_PATH);
    }
    // Steps until the site is done, noting every piece a worker picks up.
    bool StepWatching(int frames = 3000) {
        // The frame cap makes a site that never finishes fail the test instead of hanging it.
        for (int i = 0; i < frames && done == 0; ++i) {
            host->Step(1);
            for (velmora::Human* human : engine::SceneManager::FindObjectsOfType<velmora::Human>()) {
                const bool now = human->carriedItem.has_value();
                bool& before = carrying[human];
                // Recorded only on the frame a worker goes from empty-handed to carrying, so a
                // piece carried for many frames counts once. A worker not seen before starts as
                // false in the map.
                if (now && !before) pieces.push_back(human->carriedItem->itemData);
                before = now;
            }
        }
        return done > 0;
    }
    int32_t Carried() const {
        int32_t total = 0;
        for (const auto& piece : pieces) total += piece.amount;
        return total;
    }

    // A count rather than a flag, so a callback that runs twice shows up as 2.
    int done = 0;
    std::map<velmora::Human*, bool> carrying;
    std::vector<velmora::ResourceContainer::StoredItem> pieces;
};

struct SkillCase {
    const char* name;
    int32_t gathererLevel;
    friend void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.name; }
};

class GatheringSkillTest : public GatheringTest, public ::testing::WithParamInterface<SkillCase> {};

// At level 2 the crew makes 4 + 2 = 6 trips of one or two units each, so the hold gains between 6
// and 12. The pieces seen must add up to exactly that gain.
TEST_P(GatheringSkillTest, EveryTripBringsOnePieceAndTheHoldGainsWhatTheyCarried) {
    SetSkill(GameSkills::GATHERER_SKILL_ID, GetParam().gathererLevel);
    // The scene asks a forest for 4 trips and the captain's gatherer level more.
    const int32_t trips = 4 + session.captain.gameSkills.GetSkillLevel(GameSkills::GATHERER_SKILL_ID);
    const double experience = session.captain.captainExp.exp;
    grove->StartGathering(&Hold(), Ship().crew, crew, Walk(), "res_wood", trips, 1, 2, [this] { ++done; });
    // The wood is aboard from the start; the crew only shows it coming.
    const int32_t gained = Hold().CountAmount("res_wood");
    EXPECT_GE(gained, trips);
    EXPECT_LE(gained, 2 * trips);
    ASSERT_TRUE(StepWatching());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(static_cast<int32_t>(pieces.size()), 4 + GetParam().gathererLevel);
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece.key, "res_wood");
        EXPECT_TRUE(piece.amount == 1 || piece.amount == 2) << piece.amount;
    }
    EXPECT_EQ(Carried(), gained);
    // The same amount as before the walk: workers coming back must not add their load a second
    // time.
    EXPECT_EQ(Hold().CountAmount("res_wood"), gained);
    EXPECT_EQ(Hold().CountAmount("res_stone"), 5);
    EXPECT_DOUBLE_EQ(session.captain.captainExp.exp - experience, ResourceGatheringPoint::GATHERING_EXPERIENCE);
    EXPECT_EQ(grove->resourceGatheringMode, Mode::None);
    // A hundred more frames would expose a late second callback.
    host->Step(100);
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Gatherer, GatheringSkillTest,
                         ::testing::Values(SkillCase{"Level0", 0}, SkillCase{"Level1", 1}, SkillCase{"Level2", 2}),
                         [](const ::testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

// Two gems and three iron make five trips, because each piece carries a single unit whatever its
// kind.
TEST_F(GatheringTest, AnExplorationSweepBringsEveryFindOneUnitATrip) {
    velmora::ResourceContainer finds(4);
    finds.Add("res_gem", 2, 20);
    finds.Add("res_iron", 3, 20);
    grove->StartGathering(&Hold(), finds, Ship().crew, crew, Walk(), [this] { ++done; });
    EXPECT_EQ(Hold().CountAmount("res_gem"), 2);
    EXPECT_EQ(Hold().CountAmount("res_iron"), 3);
    ASSERT_TRUE(StepWatching());
    ASSERT_EQ(pieces.size(), 5u);
    std::map<std::string, int32_t> brought;
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece.amount, 1);
        brought[piece.key] += piece.amount;
    }
    EXPECT_EQ(brought, (std::map<std::string, int32_t>{{"res_gem", 2}, {"res_iron", 3}}));
    EXPECT_EQ(Hold().CountAmount("res_gem"), 2);
    EXPECT_EQ(Hold().CountAmount("res_iron"), 3);
}

// Six trips of exactly two units put 12 wood in the hold at the start. Loading the scene again in
// mid-walk must neither take any back nor add more.
TEST_F(GatheringTest, LeavingWhileTheCrewIsOutLosesNothingAndAddsNothingMore) {
    grove->StartGathering(&Hold(), Ship().crew, crew, Walk(), "res_wood", 6, 2, 2, [this] { ++done; });
    host->Step(150);
    ASSERT_EQ(done, 0);
    ASSERT_TRUE(host->LoadScene(kScene));
    host->Step(600);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 12);
}

TEST_F(GatheringTest, AWorkerWorksTwoAndAHalfSecondsWithSoundsOnlyWhereTheSiteHasThem) {
    const auto firstTrip = [this](int* held, int* sounds) {
        auto* device = engine::AudioSystem::GetNullDevice();
        device->ClearEvents();
        grove->StartGathering(&Hold(), 1, crew, Walk(), "res_wood", 1, 1, 1, [this] { ++done; });
        int arrived = -1;
        // Stops on the frame the piece is picked up, so the caller must pass held as -1 or the
        // loop never runs.
        for (int frame = 0; frame < 400 && *held < 0; ++frame) {
            host->Step(1);
            for (velmora::Human* human : engine::SceneManager::FindObjectsOfType<velmora::Human>()) {
                const float dx = human->GetTransform()->Position().x - grove->chopWaypoint->Position().x;
                // Arrival is the first frame within 2 units of the chopping spot, measured along x
                // only.
                if (arrived < 0 && dx * dx < 4.0f) arrived = frame;
                if (human->carriedItem && arrived >= 0) *held = frame - arrived;
            }
        }
        *sounds = 0;
        for (const auto& play : device->Plays()) *sounds += play.clip == "gather_chop";
    };
    int held = -1, sounds = 0;
    firstTrip(&held, &sounds);
    EXPECT_EQ(held, 40);  // 2.5 s
    EXPECT_EQ(sounds, 3);

    // The first worker is still walking back when firstTrip returns, so that site has to finish
    // before another starts.
    ASSERT_TRUE(host->StepUntil([this] { return done == 1; }, 600));
    grove->gatheringSounds.clear();
    held = -1;
    firstTrip(&held, &sounds);
    EXPECT_EQ(held, 40);
    EXPECT_EQ(sounds, 0);
}

TEST_F(GatheringTest, ASiteWithNothingToGatherOrNoCrewStillFinishes) {
    grove->StartGathering(&Hold(), velmora::ResourceContainer(4), Ship().crew, crew, Walk(), [this] { ++done; });
    // Not at once: the scene closes its way back to sea only after starting the site.
    EXPECT_EQ(done, 0);
    host->Step(1);
    EXPECT_EQ(done, 1);

    // With no crew the wood still arrives, two trips of one unit. The callback count runs on from
    // the first site, hence 2.
    grove->StartGathering(&Hold(), 0, crew, Walk(), "res_wood", 2, 1, 1, [this] { ++done; });
    ASSERT_TRUE(host->StepUntil([this] { return done == 2; }, 1500));
    EXPECT_EQ(Hold().CountAmount("res_wood"), 2);
}

}  // namespace
