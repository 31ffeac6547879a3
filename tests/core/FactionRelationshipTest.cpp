/*
 * Checks how reputation points turn into faction ranks, and how the faction table is written, read
 * back and brought up to date from older saves. The reputation test works on single factions,
 * while the others send a table through the binary reader. The version is handed to the reader
 * separately from the bytes, and it alone decides which factions are renamed or added and which
 * ranks are filled in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FactionRelationship.h"

using velmora::FactionRelationship;
using Faction = FactionRelationship::Faction;
using Tier = Faction::RelationshipLevel;

namespace {

Faction Shipwrights() { return Faction("velmora_shipshop", "Shipwrights", FactionRelationship::ShipwrightTiers()); }

// Lists the keys in the table's own order, so comparing the result checks order as well as
// content.
std::vector<std::string> Keys(const FactionRelationship& f) {
    std::vector<std::string> keys;
    for (const auto& [key, faction] : f.availableFactions) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(FactionRelationshipTest, ReputationRanksUpOncePerCallAndDropsTheExcess) {
    // The result holds the points given, the score before, the score reached, whether the rank
    // rose and the tier held before the call. The score reached is capped at the requirement: 90 +
    // 50 is 140, reported as 120. The level then becomes 1 and the score 0, so the 20 points above
    // are lost.
    struct Case {
        int32_t level, score, points;
        Faction::ReputationIncreaseResult result;
        int32_t levelAfter, scoreAfter;
    };
    const Tier rank0 = FactionRelationship::ShipwrightTiers()[0];
    const Tier rank1 = FactionRelationship::ShipwrightTiers()[1];
    // Reaching the requirement exactly is enough, as 119 + 1 shows. A loss may push the score
    // below zero, here 10 - 30 = -20, without lowering the level.
    const Case cases[] = {
        {0, 90, 50, {50, 90, 120, true, rank0}, 1, 0},
        {0, 90, 20, {20, 90, 110, false, rank0}, 0, 110},
        {0, 0, 500, {500, 0, 120, true, rank0}, 1, 0},  // one rank per call
        {1, 119, 1, {1, 119, 120, true, rank1}, 2, 0},
        {2, 0, 50, {}, 2, 0},                           // highest rank: all zero, nothing changes
        {0, 10, -30, {-30, 10, -20, false, rank0}, 0, -20},
    };
    for (const Case& c : cases) {
        Faction f = Shipwrights();
        f.relationshipLevel = c.level;
        f.relationshipScore = c.score;
        EXPECT_EQ(f.IncreaseReputation(c.points), c.result) << c.level << "/" << c.score << "+" << c.points;
        EXPECT_EQ(f.relationshipLevel, c.levelAfter);
        EXPECT_EQ(f.relationshipScore, c.scoreAfter);
    }
}

TEST(FactionRelationshipTest, WriteIsByteExactAndReadsBack) {
    FactionRelationship factions;
    Faction f("ab", "N", {{"r", "d", 120}});
    f.relationshipLevel = 1;
    f.relationshipScore = 7;
    factions.AddFaction(f);
    // A second faction under the same key is refused and the first one stays; the count of 1 in
    // the expected bytes confirms it.
    EXPECT_FALSE(factions.AddFaction(Faction("ab", "other", {})));
    engine::BinaryWriter w;
    factions.Write(w);
    const std::vector<uint8_t> expected = {
        1, 0, 0, 0,          // factions
        2, 'a', 'b', 1, 'N', // key, name
        1, 0, 0, 0,          // level
        7, 0, 0, 0,          // score
        1, 0, 0, 0,          // tiers
        1, 'r', 1, 'd', 120, 0, 0, 0,
    };
    EXPECT_EQ(w.Bytes(), expected);
    engine::BinaryReader r(w.Bytes());
    FactionRelationship back(r, 17);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_NE(back.GetFaction("ab"), nullptr);
    EXPECT_EQ(back.GetFaction("ab")->relationshipTiers, f.relationshipTiers);
    EXPECT_EQ(back.GetFaction("ab")->relationshipScore, 7);
}

TEST(FactionRelationshipTest, OlderFilesGainTheFactionsAndRanksTheyLacked) {
    // A version-5 file with the old single guild of two ranks.
    FactionRelationship old;
    old.AddFaction(Faction("velmora_tradeguild", "Guild", {{"a", "a_desc", 358}, {"b", "b_desc", 600}}));
    engine::BinaryWriter w;
    // These bytes are read once per case with only the version changed, so each difference in the
    // results comes from the upgrade steps.
    old.Write(w);

    struct Case {
        int32_t version;
        std::vector<std::string> keys;
        size_t guildTiers;
    };
    // Version 5 gets all three changes: the new key, a third rank and the shipwrights. Version 8
    // gets only the new key, and version 9 is left as written.
    const Case cases[] = {
        {5, {"velmora_tradeguild_0", "velmora_shipshop"}, 3},
        {8, {"velmora_tradeguild_0"}, 2},  // renamed, but the master rank came with version 6
        {9, {"velmora_tradeguild"}, 2},
    };
    for (const Case& c : cases) {
        engine::BinaryReader r(w.Bytes());
        FactionRelationship read(r, c.version);
        EXPECT_EQ(Keys(read), c.keys) << c.version;
        // Taken by position because the key depends on the version. This also requires the renamed
        // guild to keep its place at the front.
        const Faction& guild = read.availableFactions.begin()->second;
        EXPECT_EQ(guild.relationshipTiers.size(), c.guildTiers) << c.version;
        // Index 2 exists only where the third rank was added.
        if (c.guildTiers == 3) {
            EXPECT_EQ(guild.relationshipTiers[2].pointRequirement, 1000);
        }
    }

    // Before version 3 there was no faction table content: both standard factions are made.
    const std::vector<uint8_t> empty = {0, 0, 0, 0};
    engine::BinaryReader r(empty);
    FactionRelationship made(r, 2);
    EXPECT_EQ(Keys(made), (std::vector<std::string>{"velmora_tradeguild_0", "velmora_shipshop"}));
    // With no guild in the file, the ranks come from the built-in list.
    EXPECT_EQ(made.GetFaction("velmora_tradeguild_0")->relationshipTiers, FactionRelationship::TradeGuildTiers());
    EXPECT_EQ(made.GetFaction("velmora_shipshop")->relationshipLevel, 0);
}

TEST(FactionRelationshipTest, BadCountsFailCleanly) {
    // The second block holds one faction with an empty key and name, level 0 and score 0, then
    // claims 0x0FFFFFFF tiers. The third ends right after the two empty strings, where the level
    // should start.
    const std::vector<std::vector<uint8_t>> bad = {
        {0xFF, 0xFF, 0xFF, 0x7F},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x0F},  // tier count past the end
        {1, 0, 0, 0, 0, 0},
    };
    for (const auto& bytes : bad) {
        engine::BinaryReader r(bytes);
        EXPECT_THROW(FactionRelationship(r, 17), engine::ReadError);
    }
}
