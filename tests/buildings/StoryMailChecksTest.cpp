// The campaign letters that wait on the story buildings' own tests arrive once the buildings
// have handed those tests to the mail rules, and only when the tests hold.
#include <gtest/gtest.h>

#include "buildings/StoryMailChecks.h"
#include "core/Mail.h"
#include "tests/buildings/processors/StoryFixture.h"

namespace velmora::testing {
namespace {

class StoryMailChecksTest : public StoryBuildingTest {
protected:
    StoryMailChecksTest() {
        Campaign();
        map->capitalIsland = &Island("Capital");
        session.islandId = Island("Harbour").islandId;
        Building(Island("Lonely Rock"), "velmora_griette_musician");
    }
    ~StoryMailChecksTest() override { Mail::storyChecks = {}; }

    bool Receives(int32_t letter) {
        Mail::CheckReceiveMail(session);
        return session.HasMail(letter);
    }
};

TEST_F(StoryMailChecksTest, LettersWaitOnTheBuildingsTests) {
    struct Case {
        const char* name;
        int32_t letter;
        std::vector<const char*> flags;      // enough for the letter
        std::vector<const char*> tooFew;     // one link short
    };
    const std::vector<Case> cases = {
        {"the last statue", 7, {"G1", "G2", "G3"}, {"G1", "G2"}},
        {"the newspaper", 10, {"8"}, {"8", "14"}},
        {"the botanical garden", 15, {"S1", "S2", "S3", "S4", "S5", "S6", "SC"}, {"S1", "S2", "S3", "S4", "S5", "S6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reset = [this](const std::vector<const char*>& flags) {
            session.flagList.clear();
            session.playerMail.clear();
            for (const char* flag : flags) session.AddFlag(flag);
        };
        Mail::storyChecks = {};
        reset(c.flags);
        EXPECT_FALSE(Receives(c.letter)) << "nobody asked the buildings yet";
        StoryMailChecks::Install();
        EXPECT_TRUE(Receives(c.letter));
        reset(c.tooFew);
        EXPECT_FALSE(Receives(c.letter));
    }
}

}  // namespace
}  // namespace velmora::testing
