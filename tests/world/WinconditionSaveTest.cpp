/*
 * Checks the binary form of the victory goals, both as written now and as older files hold it.
 * SaveWithType writes a block and Wincondition::loadWincondition reads the type, builds the
 * matching class and fills it, with the file version deciding which flags to expect. The round
 * trips compare goals field by field, while the old layouts are written by hand because the
 * current writer can't produce them. Blocks that can't be understood or end too early must raise
 * engine::ReadError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"

using namespace velmora;

namespace {

// Goes with blocks fresh from SaveWithType, which hold both flags, so it has to be a version for
// which the loader reads both.
constexpr int32_t CURRENT_VERSION = 17;

// Besides returning the loaded goal it checks that the reader used up the whole block. Leftover
// bytes would shift whatever is read next, even if the goal itself looked right.
std::unique_ptr<Wincondition> RoundTrip(const Wincondition& goal, int32_t version = CURRENT_VERSION) {
    engine::BinaryWriter writer;
    goal.SaveWithType(writer);
    engine::BinaryReader reader(writer.Bytes());
    auto loaded = Wincondition::loadWincondition(reader, version);
    EXPECT_TRUE(reader.AtEnd());
    return loaded;
}

// A goal block as an old file holds it: type, type again, progress, target, then the flags it had.
std::vector<uint8_t> OldBlock(int32_t type, int32_t progress, int32_t target, std::vector<bool> flags) {
    engine::BinaryWriter writer;
    writer.WriteInt32(type);
    writer.WriteInt32(type);
    writer.WriteInt32(progress);
    writer.WriteInt32(target);
    for (bool f : flags) writer.WriteBool(f);
    return writer.TakeBytes();
}

}  // namespace

TEST(WinconditionSaveTest, BlockLayoutIsTypeProgressTargetAndBothFlags) {
    GatherGoldWincondition gold(10000, true);
    // 258 is 0x0102, stored low byte first as 2, 1, 0, 0, and the target 10000 is 0x2710, stored
    // as 0x10, 0x27, 0, 0. Two different non-zero bytes make a wrong byte order visible. Each flag
    // takes one byte.
    gold.progress = 258;
    engine::BinaryWriter writer;
    gold.SaveWithType(writer);
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 0x10, 0x27, 0, 0, 0, 1}));
}

TEST(WinconditionSaveTest, EverySingleGoalRoundTripsWithItsClass) {
    std::vector<std::unique_ptr<Wincondition>> goals;
    goals.push_back(std::make_unique<Wincondition>(Wincondition::NONE, 0, true));
    goals.push_back(std::make_unique<GatherGoldWincondition>(4000, false));
    goals.push_back(std::make_unique<RestoreBotanicalCondition>(true));
    goals.push_back(std::make_unique<FeedTheMonsterCondition>(1250, true));
    goals.push_back(std::make_unique<SupplyInnsCondition>(5, false));
    for (auto& goal : goals) {
        // Progress and triggered get values a new goal does not start with, so a field that was
        // not restored can't pass by chance.
        goal->progress = 3;
        goal->triggered = true;
        auto loaded = RoundTrip(*goal);
        // Dereferencing the pointers makes typeid give the class of the object, so a goal that
        // came back as the plain base class would fail.
        EXPECT_EQ(typeid(*loaded), typeid(*goal));
        EXPECT_EQ(loaded->conditionType, goal->conditionType);
        EXPECT_EQ(loaded->progress, 3);
        EXPECT_EQ(loaded->targetProgress, goal->targetProgress);
        EXPECT_TRUE(loaded->triggered);
        EXPECT_EQ(loaded->revealed, goal->revealed);
    }
}

TEST(WinconditionSaveTest, CampaignRoundTripsItsSubGoalsAndSelection) {
    MultipleConditions campaign(4);
    campaign.progress = 2;
    campaign.currentlySelectedConditionIndex = 1;
    // The sub-goals are given different states, so swapped or skipped entries show up in the
    // comparison below.
    campaign.allConditions[3]->triggered = true;
    campaign.allConditions[3]->progress = 15000;
    campaign.allConditions[1]->revealed = true;
    campaign.allConditions[2]->progress = 77;

    auto loaded = RoundTrip(campaign);
    auto* back = dynamic_cast<MultipleConditions*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->progress, 2);
    EXPECT_EQ(back->targetProgress, 4);
    EXPECT_EQ(back->currentlySelectedConditionIndex, 1);
    // Asserted, not just expected, because the loop indexes five entries on both sides.
    ASSERT_EQ(back->allConditions.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const Wincondition& a = *campaign.allConditions[i];
        const Wincondition& b = *back->allConditions[i];
        EXPECT_EQ(typeid(a), typeid(b));
        EXPECT_EQ(a.progress, b.progress);
        EXPECT_EQ(a.targetProgress, b.targetProgress);
        EXPECT_EQ(a.triggered, b.triggered);
        EXPECT_EQ(a.revealed, b.revealed);
    }
}

TEST(WinconditionSaveTest, OlderFilesFillTheMissingFlags) {
    struct Case {
        int32_t version;
        std::vector<bool> stored;
        bool triggered, revealed;
    };
    // Version 4 has no flags, versions 5 to 14 hold triggered alone, and 15 has both. A missing
    // triggered reads as false and a missing revealed as true, so goals from old files stay
    // visible.
    const std::vector<Case> cases = {
        {4, {}, false, true},
        {5, {true}, true, true},
        {10, {true}, true, true},
        {14, {false}, false, true},
        {15, {true, false}, true, false},
    };
    for (const auto& c : cases) {
        const auto bytes = OldBlock(Wincondition::FEED_THE_MONSTER, 120, 800, c.stored);
        engine::BinaryReader reader(bytes);
        auto goal = Wincondition::loadWincondition(reader, c.version);
        EXPECT_TRUE(reader.AtEnd()) << c.version;
        EXPECT_EQ(goal->progress, 120);
        EXPECT_EQ(goal->targetProgress, 800);
        EXPECT_EQ(goal->triggered, c.triggered) << c.version;
        EXPECT_EQ(goal->revealed, c.revealed) << c.version;
    }
}

TEST(WinconditionSaveTest, VersionTenCampaignLoadsEverySubGoalRevealed) {
    engine::BinaryWriter writer;
    writer.WriteInt32(8);
    writer.WriteInt32(8);
    writer.WriteInt32(1);
    writer.WriteInt32(4);
    writer.WriteBool(false);  // triggered only: version 10
    writer.WriteInt32(3);     // selected
    writer.WriteInt32(2);     // sub-goals
    // Sub-goals have the same version 10 layout, with one flag each. The two differ in that flag,
    // so the checks can tell them apart.
    for (int32_t type : {4, 1}) {
        writer.WriteInt32(type);
        writer.WriteInt32(type);
        writer.WriteInt32(0);
        writer.WriteInt32(5);
        writer.WriteBool(type == 4);
    }
    engine::BinaryReader reader(writer.Bytes());
    auto goal = Wincondition::loadWincondition(reader, 10);
    auto* campaign = dynamic_cast<MultipleConditions*>(goal.get());
    ASSERT_NE(campaign, nullptr);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(campaign->revealed);
    // The stored count decides the list: two entries come back, not the five that a new campaign
    // is made with.
    ASSERT_EQ(campaign->allConditions.size(), 2u);
    EXPECT_TRUE(campaign->allConditions[0]->revealed);
    EXPECT_TRUE(campaign->allConditions[0]->triggered);
    EXPECT_TRUE(campaign->allConditions[1]->revealed);
    EXPECT_EQ(campaign->allConditions[1]->conditionType, Wincondition::GET_RICH);
}

TEST(WinconditionSaveTest, UnknownTypesNestedCampaignsAndShortBlocksFailToRead) {
    for (int32_t type : {5, 6, 9, -1}) {
        const auto bytes = OldBlock(type, 0, 1, {false, true});
        engine::BinaryReader reader(bytes);
        EXPECT_THROW(Wincondition::loadWincondition(reader, CURRENT_VERSION), engine::ReadError) << type;
    }

    engine::BinaryWriter nested;
    MultipleConditions outer(4);
    // The writer accepts a campaign inside a campaign, so it is the loader that has to refuse one,
    // which also keeps loading from recursing.
    outer.allConditions.push_back(std::make_unique<MultipleConditions>(2));
    outer.SaveWithType(nested);
    engine::BinaryReader nestedReader(nested.Bytes());
    EXPECT_THROW(Wincondition::loadWincondition(nestedReader, CURRENT_VERSION), engine::ReadError);

    engine::BinaryWriter whole;
    MultipleConditions(4).SaveWithType(whole);
    // Three bytes are missing at the end, so the reader runs out in the middle of the block and
    // must throw, not return a half-filled campaign.
    std::vector<uint8_t> cut(whole.Bytes().begin(), whole.Bytes().end() - 3);
    engine::BinaryReader cutReader(cut);
    EXPECT_THROW(Wincondition::loadWincondition(cutReader, CURRENT_VERSION), engine::ReadError);
}
