/*
 * Checks how a captain gains experience, spends it on skills and is saved. ExpGainer turns gains
 * into levels and announces them on the bus, where a BusRecorder picks them up. GameSkills holds a
 * fixed table of skills found by the hash of their key, and Captain compares its level with the
 * levels spent there. The last tests write the captain as bytes and read it back, including
 * damaged blocks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/Captain.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "engine/platform/LogCapture.h"
#include "tests/core/BusRecorder.h"

using velmora::Captain;
using velmora::ExpGainer;
using velmora::GameSkills;
using velmora::UnlockableSkill;
using velmora::Util;

// The threshold at level L is 120 + 110 * L plus a tiny excess, so level 3 needs just over 450.
// The strict bounds pin that excess between 0 and 0.001, which is why a gain of exactly 120 does
// not level up.
TEST(ExpGainerTest, ThresholdsGrowBy110AndSitJustAboveTheWholeNumber) {
    ExpGainer gainer;
    const double expected[] = {120, 230, 340, 450};
    for (double whole : expected) {
        EXPECT_GT(gainer.getMaxLevelExp(), whole) << gainer.level;
        EXPECT_LT(gainer.getMaxLevelExp(), whole + 0.001) << gainer.level;
        ++gainer.level;
    }
    // The gainer itself stands at level 4 by now, so the result comes from the argument.
    EXPECT_FLOAT_EQ(gainer.getLevelExp(2), 300.0f);
}

// Each completed level subtracts its threshold and the remainder is tried against the next: 500 -
// 120 = 380, 380 - 230 = 150, and 150 does not pass 340, so the gain ends at level 2. However many
// levels are taken, even none, a single message goes out.
TEST(ExpGainerTest, GainsTakeEveryLevelTheyCompleteAndAlwaysAnnounce) {
    struct Case {
        double gain;
        int32_t level;
        double exp;
        bool levelledUp;
    };
    const Case cases[] = {
        {120, 0, 120, false},       // at the threshold is not past it
        {121, 1, 1.0, true},
        {500, 2, 150.0, true},      // passes 120 and 230 at once
        {350.0000005, 1, 230.0, true},  // the remainder 230 does not pass 230 plus a hair
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A new recorder per case, listening before the gain, so it holds that gain's message
        // alone.
        velmora::testing::BusRecorder bus({"EXP_GAINED"});
        ExpGainer gainer;
        gainer.GainExp(c.gain);
        EXPECT_EQ(gainer.level, c.level) << c.gain;
        // The tolerance is needed because thresholds lie a hair above the whole number: 121 leaves
        // slightly less than 1.
        EXPECT_NEAR(gainer.exp, c.exp, 1e-5) << c.gain;
        ASSERT_EQ(bus.entries.size(), 1u);
        const auto& msg = bus.entries[0].message;
        EXPECT_EQ(msg.key, "EXP_GAINED");
        // The payload is read by index and type: whether a level was taken, the level reached,
        // then the experience left as a double.
        EXPECT_EQ(msg.Get<bool>(0), c.levelledUp);
        EXPECT_EQ(msg.Get<int32_t>(1), c.level);
        EXPECT_DOUBLE_EQ(msg.Get<double>(2), gainer.exp);
    }
}

TEST(ExpGainerTest, ProgressAndNonFiniteGains) {
    ExpGainer gainer;
    gainer.GainExp(60);
    EXPECT_NEAR(gainer.getLevelProgress(), 0.5f, 1e-6f);
    // Infinity minus a threshold is still infinity. The gain is dropped as a whole, and the 60
    // points collected before stay.
    gainer.GainExp(std::numeric_limits<double>::infinity());  // would never finish levelling
    EXPECT_EQ(gainer.level, 0);
    EXPECT_DOUBLE_EQ(gainer.exp, 60.0);
}

// The hashes also serve as ids in the save block, so changing a skill's key would cut it off from
// levels already saved.
TEST(GameSkillsTest, EighteenSkillsKeyedByTheStableHashInTableOrder) {
    GameSkills skills;
    ASSERT_EQ(skills.availableSkills.size(), 18u);
    EXPECT_EQ(skills.availableSkills.begin()->first, Util::GetStableHashCode("travel_time"));
    EXPECT_EQ(GameSkills::SHIP_SPEED_ID, Util::GetStableHashCode("travel_time"));
    EXPECT_EQ(GameSkills::BLACKSMITHY_SKILL_ID, Util::GetStableHashCode("blacksmith"));
    EXPECT_EQ((skills.availableSkills.end() - 1)->first, GameSkills::BANKING_SKILL_ID);

    const UnlockableSkill* fuel = skills.getSkill("fuel_efficiency");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->dependency, GameSkills::SHIP_SPEED_ID);
    EXPECT_EQ(fuel->name, "fuel_efficiency_name");
    // Text keys follow no single pattern, as "fuel_efficiency_name" and "baker_skill_name" show,
    // so they cannot be derived from the skill's key.
    EXPECT_EQ(skills.getSkill("upgrade_efficiency")->desc, "upgrade_skill_desc");
    EXPECT_EQ(skills.getSkill("baker")->name, "baker_skill_name");
    EXPECT_EQ(skills.getSkill("recruiter")->dependency, UnlockableSkill::NULL_REQUIREMENT_HASH);
    EXPECT_EQ(skills.getSkill("market_bargaining")->max_level, 3);
    EXPECT_EQ(skills.getSkill("Travel Time"), nullptr);  // the key, not a display name
    // An id outside the table reads as level 0, not as an error.
    EXPECT_EQ(skills.GetSkillLevel(12345), 0);
}

// Effects are percentages divided by 100, and level 0 gives nothing. Level n reads the nth effect,
// so market_bargaining gives 0.25 at level 2 and 0.40 at level 3.
TEST(GameSkillsTest, EffectFractionsPerLevel) {
    GameSkills skills;
    struct Case {
        const char* key;
        int32_t level;
        float fraction;
    };
    const Case cases[] = {
        {"market_bargaining", 0, 0.0f}, {"market_bargaining", 2, 0.25f}, {"market_bargaining", 3, 0.40f},
        {"fuel_efficiency", 1, 0.10f},  {"island_expansion", 1, 0.01f},  {"tax_optimization", 2, 0.50f},
        {"banking", 7, 0.02f},  // a stored level past the table reads the last effect
    };
    for (const Case& c : cases) {
        UnlockableSkill* skill = skills.getSkill(c.key);
        // getSkill returns a pointer into the table, so this write is also what GetSkillEffect
        // sees below.
        skill->level = c.level;
        EXPECT_FLOAT_EQ(skill->getPercentageBasedOnLevelEffects(), c.fraction) << c.key << " " << c.level;
        EXPECT_FLOAT_EQ(skills.GetSkillEffect(skill->hash), c.fraction);
    }
}

TEST(GameSkillsTest, LevelUpStopsAtTheMaximumAndLogsOnlyRealLevels) {
    GameSkills skills;
    UnlockableSkill* recruiter = skills.getSkill("recruiter");
    engine::LogCapture log;
    EXPECT_TRUE(recruiter->CanLevelUp());
    recruiter->LevelUp();
    // The recruiter has a single level, so this second call must change nothing and log nothing.
    recruiter->LevelUp();
    EXPECT_EQ(recruiter->level, 1);
    EXPECT_FALSE(recruiter->CanLevelUp());
    EXPECT_EQ(log.Count("levelled up recruiter_skill_name"), 1);
}

// True asks for the current effect and false for the next one, each with its own colour. With
// effects 5, 10 and 15, level 2 shows 10 as current and 15 as next.
TEST(GameSkillsTest, DescriptionShowsCurrentOrNextEffectInColour) {
    const auto file = std::filesystem::temp_directory_path() / "velmora-skill-texts.xml";
    {
        // The inner block closes the stream, so the text is written out before the handler reads
        // the file.
        std::ofstream out(file);
        out << "<lang><line key=\"test_skill_desc\">Gain {0}% more</line></lang>";
    }
    velmora::TranslationHandler::getInstance().AppendLanguageFile(file, true);
    UnlockableSkill skill("test_skill_name", "test_skill_desc", 0, 1, 3, {5, 10, 15});
    EXPECT_EQ(skill.GetTranslatedDescription(true), "Gain <color=#298757>5</color>% more");  // level 0 shows the first
    EXPECT_EQ(skill.GetTranslatedDescription(false), "Gain <color=#c1354b>5</color>% more");
    skill.level = 2;
    EXPECT_EQ(skill.GetTranslatedDescription(true), "Gain <color=#298757>10</color>% more");
    EXPECT_EQ(skill.GetTranslatedDescription(false), "Gain <color=#c1354b>15</color>% more");
    skill.level = 3;
    EXPECT_EQ(skill.GetTranslatedDescription(false), "Gain <color=#c1354b>15</color>% more");  // held at the last
    // Without effects there is no number to insert, and the placeholder stays in the text.
    const UnlockableSkill plain("test_skill_name", "test_skill_desc", 0, 1, 1, {});
    EXPECT_EQ(plain.GetTranslatedDescription(true), "Gain {0}% more");
    std::filesystem::remove(file);
}

TEST(CaptainTest, SparePointsAreLevelMinusSkillLevels) {
    Captain captain;
    captain.captainExp.level = 3;
    EXPECT_EQ(captain.GetSparePoints(), 3);
    captain.gameSkills.getSkill("economical")->level = 2;
    captain.gameSkills.getSkill("baker")->level = 1;
    // Level 3 minus the 2 + 1 levels spent leaves 0; raising the captain to level 4 frees one
    // point.
    EXPECT_EQ(captain.GetSparePoints(), 0);
    EXPECT_FALSE(captain.HasSparePoints());
    captain.captainExp.level = 4;
    EXPECT_TRUE(captain.HasSparePoints());
}

TEST(CaptainTest, SaveBlockIsExperienceThenSkillsById) {
    Captain captain;
    captain.captainExp.exp = 1.5;
    captain.captainExp.level = 2;
    captain.gameSkills.getSkill("banking")->level = 2;
    engine::BinaryWriter w;
    captain.Save(w);
    const auto& bytes = w.Bytes();
    // Experience 8, level 4, base 4 and count 4 bytes, then an id and a level of 4 bytes each for
    // 18 skills: 164 in all. The slices below depend on this size.
    ASSERT_EQ(bytes.size(), 8u + 4u + 4u + 4u + 18u * 8u);
    // Numbers are stored with the lowest byte first, so the double 1.5 ends in F8 3F.
    const std::vector<uint8_t> head = {
        0, 0, 0, 0, 0, 0, 0xF8, 0x3F,  // 1.5
        2, 0, 0, 0,                    // level
        0, 0, 0xC8, 0x42,              // 100.0f
        18, 0, 0, 0,                   // skill count
    };
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20), head);
    const std::vector<uint8_t> last(bytes.end() - 8, bytes.end());
    engine::BinaryReader tail(last);
    EXPECT_EQ(tail.ReadInt32(), GameSkills::BANKING_SKILL_ID);  // the last skill of the table
    EXPECT_EQ(tail.ReadInt32(), 2);

    engine::BinaryReader r(bytes);
    const Captain back(r, 17);
    // Reading must use up exactly what Save wrote, or whatever follows the block would be read
    // from the wrong place.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.captainExp.level, 2);
    EXPECT_EQ(back.gameSkills.GetSkillLevel(GameSkills::BANKING_SKILL_ID), 2);
}

TEST(CaptainTest, ReadingSkipsUnknownSkillsAndRejectsBadCounts) {
    engine::BinaryWriter w;
    w.WriteDouble(0);
    w.WriteInt32(5);
    // The reader replaces this zero with the usual 100, as the BASE_EXP check below shows.
    w.WriteFloat(0.0f);  // a damaged base would stall levelling
    w.WriteInt32(2);
    // An id that no longer exists still has its level consumed; otherwise the gatherer's pair
    // behind it would be misread. That level is not counted, so the total is 2 and not 3.
    w.WriteInt32(Util::GetStableHashCode("removed_skill"));
    w.WriteInt32(1);
    w.WriteInt32(GameSkills::GATHERER_SKILL_ID);
    w.WriteInt32(2);
    engine::BinaryReader r(w.Bytes());
    const Captain captain(r, 17);
    EXPECT_EQ(captain.gameSkills.availableSkills.size(), 18u);
    EXPECT_EQ(captain.gameSkills.GetSkillLevel(GameSkills::GATHERER_SKILL_ID), 2);
    EXPECT_EQ(captain.gameSkills.totalSkillLevel(), 2);
    EXPECT_EQ(captain.captainExp.BASE_EXP, 100.0f);

    engine::BinaryWriter bad;
    bad.WriteDouble(0);
    bad.WriteInt32(0);
    bad.WriteFloat(100.0f);
    // At 8 bytes a skill this count would need 8,000,000 bytes and none follow, so reading must
    // end in a ReadError.
    bad.WriteInt32(1000000);  // far more skills than bytes
    engine::BinaryReader rb(bad.Bytes());
    EXPECT_THROW(Captain(rb, 17), engine::ReadError);
    // Three bytes cannot fill even the leading 8-byte double, so the first read already fails.
    const std::vector<uint8_t> shortBlock = {0, 0, 0};
    engine::BinaryReader rs(shortBlock);
    EXPECT_THROW(Captain(rs, 17), engine::ReadError);
}
