/*
 * Builds quests in memory or as hand-written blocks, passes them through the quest reader and
 * compares what comes back by class, field and byte. Current blocks come from a quest's own Save
 * through Saved. Older layouts are put together with WriteBase and WriteStepHead, which must
 * follow the reader's field order exactly, because a block carries no field names and no version.
 * The version is therefore handed to the reader beside the bytes. Read also checks that the block
 * was consumed to its end, which exposes a field that the writing side has and the reader skips.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/world/QuestFixture.h"
#include "world/quests/FetchQuest.h"
#include "world/quests/QuestReader.h"
#include "world/quests/TravelQuest.h"

namespace velmora::testing {
namespace {

// Blocks produced by Save are read with this version. It also makes WriteBase include the ticket
// count, since 17 is past the 6 from which that field exists.
constexpr int32_t CURRENT_VERSION = 17;

using QuestSaveTest = QuestTest;

// Starts from an empty writer on each call, so two results can be compared directly. Such a
// comparison also covers saved fields that a test doesn't name.
std::vector<uint8_t> Saved(const QuestGenerator::Quest& quest) {
    engine::BinaryWriter writer;
    quest.Save(writer);
    return writer.TakeBytes();
}

// The caller's type chooses the quest class, not the number inside the block. A block that is too
// short throws before the Remaining check, whereas leftover bytes record a failure and the quest
// is still returned.
QuestGenerator::QuestPtr Read(QuestGenerator::QUEST_TYPE type, const std::vector<uint8_t>& bytes, int32_t version) {
    engine::BinaryReader reader(bytes);
    auto quest = QuestGenerator::ReadQuest(static_cast<int32_t>(type), reader, version);
    EXPECT_EQ(reader.Remaining(), 0u) << "the block was not read to its end";
    return quest;
}

// The base block as older files wrote it, field by field.
void WriteBase(engine::BinaryWriter& w, int32_t version, int32_t type, int32_t tickets = 4) {
    w.WriteInt32(1);    // origin island
    w.WriteInt32(2);    // origin record
    w.WriteInt32(3);    // target island
    w.WriteInt32(4);    // target record
    w.WriteInt32(250);  // gold
    w.WriteInt32(70);   // experience
    // Below version 6 the tickets argument is ignored and the type number moves up by four bytes.
    if (version >= 6) w.WriteInt32(tickets);
    w.WriteInt32(type);
}

// Writes the fields that the step classes share. A class with data of its own, such as a delivery
// with its container, needs that data written right after this head.
void WriteStepHead(engine::BinaryWriter& w, int32_t type, const char* name, int32_t island, int32_t tile,
                   const char* charName = "", const char* charLine = "") {
    w.WriteInt32(type);
    w.WriteString(name);
    w.WriteInt32(island);
    w.WriteInt32(tile);
    w.WriteString(charName);
    w.WriteString(charLine);
}

TEST_F(QuestSaveTest, MultiStepBlockLayout) {
    MLQ quest("ab", 1, 2, 3, 4, 100, 60, 1, STEP_TYPE::VISIT,
              Steps(std::make_unique<Step>("v", 3, 4, STEP_TYPE::VISIT, "", "")), "");
    // Integers take four bytes with the lowest first, and a short string is one length byte plus
    // its characters: "ab" is 2, 'a', 'b' and an empty string is a single 0. The whole block is 32
    // + 11 + 16 + 1 = 60 bytes.
    const std::vector<uint8_t> expected = {
        1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,   // origin and target
        100, 0, 0, 0, 60, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0,  // gold, experience, tickets, type
        2, 'a', 'b', 0, 0, 0, 0, 1, 0, 0, 0,              // name, current step, step count
        0, 0, 0, 0, 1, 'v', 3, 0, 0, 0, 4, 0, 0, 0, 0, 0,  // the visit step
        0,                                                // story key
    };
    EXPECT_EQ(Saved(quest), expected);
}

TEST_F(QuestSaveTest, EveryStepTypeRoundTripsWithItsClassAndFields) {
    // Stacks hold 20, so 30 bottles split into 20 and 10 and fill both slots. A loaded container
    // lists its free slots as well, so a half-empty one could save differently after loading.
    ResourceContainer bottles(2);
    bottles.Add("res_bottle", 30, 20);
    auto mailbox = std::make_unique<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING>("mailbox_sunfall", 2, 2);
    // One of two mailboxes is built, so a load that restarted the count would show up.
    mailbox->mailboxesBuilt = 1;
    auto workshop = std::make_unique<MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP>(5, 6);
    workshop->restored = true;
    MLQ quest("ash_build_building_quest_name", 7, 1, 7, 1, 2000, 500, 4, STEP_TYPE::RETURN_PASSENGER,
              Steps(std::make_unique<Step>("visit_island_generic", 3, 2, STEP_TYPE::PASSENGER_VISITS, "ira", "hello"),
                    std::make_unique<MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE>("buy_island_quest_name", "velmora_sandpit"),
                    std::make_unique<MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE>("build_building_quest_step_name", -1,
                                                                               -1, "velmora_forge"),
                    std::make_unique<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY>("deliver_resources_to_ash", 7, 1,
                                                                              bottles, "ash", "thanks"),
                    std::move(mailbox), std::move(workshop)),
              "sck");
    // Steps count from 0, so 4 is the mailbox step. The check of the current step type below
    // depends on this.
    quest.currentStep = 4;

    const std::vector<uint8_t> bytes = Saved(quest);
    auto loaded = Read(QuestGenerator::QUEST_TYPE::MULTILAYER, bytes, CURRENT_VERSION);
    auto* copy = dynamic_cast<MLQ*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    // Equal bytes don't prove a full save: a field that Save left out would be missing from both
    // blocks. The checks that follow look at the loaded fields themselves.
    EXPECT_EQ(Saved(*copy), bytes);

    EXPECT_EQ(copy->name, "ash_build_building_quest_name");
    EXPECT_EQ(copy->specialIndex, "sck");
    EXPECT_EQ(copy->currentStep, 4);
    EXPECT_EQ(copy->ticketReward, 4);
    EXPECT_EQ(copy->GetQuestType(), SessionQuest::QUEST_TYPE_MULTILAYER);
    ASSERT_EQ(copy->StepCount(), 6);
    const Step& visit = *copy->steps[0];
    // typeid on a reference gives the exact class of the object. A dynamic_cast to Step would also
    // accept the derived step classes.
    EXPECT_EQ(typeid(visit), typeid(Step));
    EXPECT_EQ(visit.stepType, STEP_TYPE::PASSENGER_VISITS);
    EXPECT_EQ(visit.charName, "ira");
    EXPECT_EQ(visit.charLine, "hello");
    EXPECT_EQ(visit.targetIsland, 3);
    EXPECT_EQ(visit.targetTile, 2);
    EXPECT_NE(dynamic_cast<MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE*>(copy->steps[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE*>(copy->steps[2].get()), nullptr);
    auto* delivery = dynamic_cast<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(copy->steps[3].get());
    ASSERT_NE(delivery, nullptr);
    // The two stacks of 20 and 10 come back as one cost line of 30.
    ASSERT_EQ(delivery->completionCosts.size(), 1u);
    EXPECT_EQ(delivery->completionCosts[0].amount, 30);
    auto* mailboxCopy = dynamic_cast<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING*>(copy->steps[4].get());
    ASSERT_NE(mailboxCopy, nullptr);
    EXPECT_EQ(mailboxCopy->targetBiome, 2);
    EXPECT_EQ(mailboxCopy->mailboxesNeeded, 2);
    EXPECT_EQ(mailboxCopy->mailboxesBuilt, 1);
    EXPECT_EQ(copy->GetCurrentStepType(), SessionQuest::STEP_MAILBOX_BUILDING);
    auto* workshopCopy = dynamic_cast<MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP*>(copy->steps[5].get());
    ASSERT_NE(workshopCopy, nullptr);
    EXPECT_TRUE(workshopCopy->restored);
}

TEST_F(QuestSaveTest, OlderVersionsReadWithTheirDefaults) {
    struct Case {
        int32_t version;
        int32_t tickets;
        const char* special;
    };
    // The cases sit on both sides of two format changes. Version 5 has no ticket count and reads
    // as 1 ticket; version 13 has no story key and reads as an empty one, while 14 carries it.
    for (const Case c : {Case{5, 1, ""}, Case{6, 4, ""}, Case{13, 4, ""}, Case{14, 4, "ian"}, Case{17, 4, "ian"}}) {
        engine::BinaryWriter w;
        WriteBase(w, c.version, 3);
        w.WriteString("quest_11_name");
        // Index 1 makes the second step current. That step lies on island 1 while the base block's
        // target is island 3, so the target check below shows that the current step supplies the
        // answer.
        w.WriteInt32(1);
        w.WriteInt32(2);
        WriteStepHead(w, 2, "statue_visit_quest_step", 8, 1);
        WriteStepHead(w, 3, "multilayer_tourist_return_to", 1, 2);
        if (c.version >= 14) w.WriteString("ian");

        auto quest = Read(QuestGenerator::QUEST_TYPE::MULTILAYER, w.Bytes(), c.version);
        auto* ml = dynamic_cast<MLQ*>(quest.get());
        ASSERT_NE(ml, nullptr) << c.version;
        EXPECT_EQ(ml->ticketReward, c.tickets) << c.version;
        EXPECT_EQ(ml->specialIndex, c.special) << c.version;
        EXPECT_EQ(ml->goldReward, 250) << c.version;
        EXPECT_EQ(ml->expReward, 70) << c.version;
        EXPECT_EQ(ml->GetTargetIslandId(), 1) << c.version;  // the second step is current
        EXPECT_EQ(ml->steps[0]->stepType, STEP_TYPE::PASSENGER_VISITS) << c.version;
    }
}

TEST_F(QuestSaveTest, OldDeliveryStepsGetTheirNameBackAndRebuildTheirCosts) {
    engine::BinaryWriter w;
    WriteBase(w, 10, 3);
    w.WriteString("resource_delivery_quest_name");
    w.WriteInt32(0);
    w.WriteInt32(1);
    WriteStepHead(w, 6, "resource_delivery_quest_text", 3, 4);
    // 25 iron takes two stacks (20 and 5) and 4 wood takes one, so the three slots are full. The
    // costs rebuilt from them are one line per resource, 25 and 4, in slot order.
    ResourceContainer goods(3);
    goods.Add("res_iron", 25, 20);
    goods.Add("res_wood", 4, 20);
    goods.Save(w);

    auto quest = Read(QuestGenerator::QUEST_TYPE::MULTILAYER, w.Bytes(), 10);
    auto* ml = dynamic_cast<MLQ*>(quest.get());
    ASSERT_NE(ml, nullptr);
    auto* step = dynamic_cast<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(ml->GetCurrentStep());
    ASSERT_NE(step, nullptr);
    // The block holds the name ending in "_text"; the reader replaces it with the one ending in
    // "_name".
    EXPECT_EQ(step->name, "resource_delivery_quest_name");
    using Line = ResourceCostHint::ResourceCostRecord;
    EXPECT_EQ(step->completionCosts, (std::vector<Line>{{25, Line::resType::item, "res_iron"},
                                                        {4, Line::resType::item, "res_wood"}}));
}

TEST_F(QuestSaveTest, UnknownStepTypesReadAsPlainSteps) {
    // None of these numbers has a step class with extra data, so the reader must take just the
    // shared head. The raw number has to survive, even 42, or saving again would change the file.
    for (int32_t type : {1, 3, 9, 42}) {
        engine::BinaryWriter w;
        WriteBase(w, CURRENT_VERSION, 3);
        w.WriteString("q");
        w.WriteInt32(0);
        w.WriteInt32(1);
        WriteStepHead(w, type, "visit_island_generic", 3, 0);
        w.WriteString("");
        auto quest = Read(QuestGenerator::QUEST_TYPE::MULTILAYER, w.Bytes(), CURRENT_VERSION);
        auto* ml = dynamic_cast<MLQ*>(quest.get());
        ASSERT_NE(ml, nullptr) << type;
        const Step& step = *ml->steps[0];
        EXPECT_EQ(typeid(step), typeid(Step)) << type;
        EXPECT_EQ(static_cast<int32_t>(step.stepType), type);
        EXPECT_EQ(Saved(*ml), w.Bytes()) << type;
    }
}

TEST_F(QuestSaveTest, OldTravelAndFetchQuestsAreRead) {
    // The base block's target is island 3, and islands are numbered from 0 in the order they are
    // added. Four are needed so that the texts below can find Faraway.
    Island("Home");
    Guild(Island("Port"), 0);
    Island("Far");
    Guild(Island("Faraway"), 0);

    engine::BinaryWriter travel;
    WriteBase(travel, 5, 1);
    auto letter = Read(QuestGenerator::QUEST_TYPE::TRAVEL, travel.Bytes(), 5);
    ASSERT_NE(dynamic_cast<QuestGenerator::TravelQuest*>(letter.get()), nullptr);
    EXPECT_EQ(letter->GetQuestType(), SessionQuest::QUEST_TYPE_TRAVEL);
    // Version 5 stores no tickets, so this 1 is the reader's default.
    EXPECT_EQ(letter->ticketReward, 1);
    EXPECT_EQ(letter->GetName(), "Letter for Faraway");

    engine::BinaryWriter fetch;
    WriteBase(fetch, 8, 2, 2);
    ResourceContainer goods(2);
    goods.Add("res_stone", 30, 20);
    goods.Save(fetch);
    auto delivery = Read(QuestGenerator::QUEST_TYPE::FETCH, fetch.Bytes(), 8);
    auto* fetchQuest = dynamic_cast<QuestGenerator::FetchQuest*>(delivery.get());
    ASSERT_NE(fetchQuest, nullptr);
    EXPECT_EQ(fetchQuest->ticketReward, 2);
    ASSERT_EQ(fetchQuest->completionCosts.size(), 1u);
    EXPECT_EQ(fetchQuest->completionCosts[0].amount, 30);
    // The text lists stacks of at most 20, so the single cost line of 30 stones appears as 20 and
    // 10.
    EXPECT_EQ(fetchQuest->GetDescription(),
              "Bring\n<sprite name=\"res_stone\">x 20\n<sprite name=\"res_stone\">x 10 to the  on Faraway");
    // Save takes no version and writes the current layout, so equal bytes mean that a fetch block
    // looks the same as it did in version 8.
    EXPECT_EQ(Saved(*fetchQuest), fetch.Bytes());
}

TEST_F(QuestSaveTest, TheClassDecidesTheTypeWhateverTheBlockSays) {
    engine::BinaryWriter w;
    WriteBase(w, CURRENT_VERSION, 1);  // a travel number inside a multi-step block
    w.WriteString("q");
    w.WriteInt32(0);
    // A quest without steps is readable as long as its current step is 0.
    w.WriteInt32(0);
    w.WriteString("");
    auto quest = Read(QuestGenerator::QUEST_TYPE::MULTILAYER, w.Bytes(), CURRENT_VERSION);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->GetQuestType(), SessionQuest::QUEST_TYPE_MULTILAYER);
}

TEST_F(QuestSaveTest, DamagedBlocksFailToRead) {
    MLQ quest("q", 0, 0, 1, 0, 10, 10, 1, STEP_TYPE::VISIT,
              Steps(Visit(1, 0), Delivery(1, 0, {{"res_wood", 3}}),
                    std::make_unique<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING>("mailbox_azure", 3, 1)),
              "mbx");
    const std::vector<uint8_t> bytes = Saved(quest);
    // Cuts the block at every length from empty to one byte short. Whichever field the cut falls
    // in, the reader must throw and not return a half-filled quest.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<uint8_t> shortBlock(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        engine::BinaryReader reader(shortBlock);
        EXPECT_THROW(QuestGenerator::ReadQuest(3, reader, CURRENT_VERSION), engine::ReadError) << cut;
    }

    // The block is otherwise complete, so the error has to come from the index: with one step, -1
    // lies before the list and 4 well past it.
    for (int32_t badStep : {-1, 4}) {
        engine::BinaryWriter w;
        WriteBase(w, CURRENT_VERSION, 3);
        w.WriteString("q");
        w.WriteInt32(badStep);
        w.WriteInt32(1);
        WriteStepHead(w, 0, "visit_island_generic", 3, 0);
        w.WriteString("");
        engine::BinaryReader reader(w.Bytes());
        EXPECT_THROW(QuestGenerator::ReadQuest(3, reader, CURRENT_VERSION), engine::ReadError) << badStep;
    }
}

TEST_F(QuestSaveTest, TheSessionsReaderKnowsOnlyTheThreeQuestTypes) {
    engine::BinaryWriter w;
    WriteBase(w, CURRENT_VERSION, 1);
    // An unknown type gives null here, not a ReadError, so callers must check the result. Every
    // turn uses a new reader, which keeps one attempt from moving the position for the next.
    for (int32_t type : {0, 4, -1}) {
        engine::BinaryReader reader(w.Bytes());
        EXPECT_EQ(ReadQuest(type, reader, CURRENT_VERSION), nullptr) << type;
    }
    engine::BinaryReader reader(w.Bytes());
    std::unique_ptr<SessionQuest> quest = ReadQuest(1, reader, CURRENT_VERSION);
    ASSERT_NE(quest, nullptr);
    // WriteBase gives these four fields the distinct values 1 to 4, so a swapped pair can't go
    // unnoticed.
    EXPECT_EQ(quest->GetOriginIslandId(), 1);
    EXPECT_EQ(quest->GetOriginTileId(), 2);
    EXPECT_EQ(quest->GetTargetIslandId(), 3);
    EXPECT_EQ(quest->GetTargetTileId(), 4);
}

}  // namespace
}  // namespace velmora::testing
