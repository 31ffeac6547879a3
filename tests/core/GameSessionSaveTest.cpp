/*
 * Checks that a whole game session survives saving and loading, that older blocks load with
 * defaults for what they lack, and that damaged blocks end in an exception. Fill gives a session
 * distinctive values, Bytes saves it, and Read loads it and checks that the whole block was
 * consumed. OldBlock writes the layout of a chosen version by hand, so it does not depend on the
 * session's own save code for field order. Reading needs an installed world, which the fixture
 * provides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "tests/core/SessionFixtures.h"

using velmora::Captain;
using velmora::GameSession;
using velmora::Mail;
using velmora::ResourceHolder;
using velmora::ResourceLoader;
using velmora::SessionMap;
using velmora::SessionQuest;
using velmora::ShipData;
using velmora::testing::ScopedTestWorld;
using velmora::testing::TestMap;
using velmora::testing::TestQuest;
using Flags = std::vector<std::string>;

namespace {

class GameSessionSaveTest : public ::testing::Test {
protected:
    GameSessionSaveTest() : catalogue({{"res_wood", "wood", 100, 1, ""}, {"res_battery", "battery", 500, 1, ""}}) {}

    // A session with something in every field.
    void Fill(GameSession& s) {
        // Sets up the first ship and 900 gold from the settings; the ship pushed below is the
        // second one.
        s.init(false, GameSession::SessionSettings(ShipData::SHIP_TYPE::MEDIUM, 900, false, 3, true));
        s.gameStarted = true;
        s.gameTime = 1234.5f;
        s.resources.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 7);
        s.ships.push_back(world.world->GenerateShip(ShipData::SHIP_TYPE::MEDIUM));
        s.islandId = 14;
        s.timer.Advance(123.f);
        s.preferences.bottomShipCrewOpen = true;
        auto quest = std::make_unique<TestQuest>();
        quest->originIsland = 1;
        quest->targetIsland = 2;
        quest->targetTile = 3;
        quest->special = "ira";
        s.AddQuest(std::move(quest));
        // This quest keeps its default fields; only its kind differs, so the read must restore the
        // kind of each quest separately.
        s.AddQuest(std::make_unique<TestQuest>(SessionQuest::QUEST_TYPE_FETCH));
        for (const char* flag : {"HR", "SD", "CO", "LR", "SA"}) s.AddFlag(flag);
        // The second good is not in the catalogue. Marked goods are kept as plain keys, so it must
        // survive the round trip too.
        s.markedItems = {"res_wood", "res_gems"};
        s.captain.captainExp.GainExp(150.0);
        s.economy.IncreaseSupply("res_wood", 4);
        velmora::Economy::AddPurchasedItem(s.economy.averagePricingTablePlayer, "res_wood", 4, 10.f);
        s.tutorialStep = GameSession::TASK_SELL;
        s.dailyActionTaken = true;
        s.currentScreen = GameSession::ISLAND;
        s.priceDiscovery.Discover(14, {{"res_wood", 2}});
        s.ReceiveMail(Mail(0), true, false);
        // Relies on the letter just received being the last in the list. Only this one is marked
        // as read, so the flag can be told apart per letter.
        s.ReadMail(s.playerMail.back().get());
        s.ReceiveMail(Mail(5), true, false);
        // With the last argument true the mail goes to the notes instead of the letters.
        s.ReceiveMail(Mail(2), true, true);
        s.nextOctoEncounter = 42.f;
        // Not part of the save. It is set to a nonzero value so that reading 0 back proves it was
        // dropped.
        s.caravanFuelConsumed = 9.f;
    }
    static std::vector<uint8_t> Bytes(const GameSession& s) {
        engine::BinaryWriter writer;
        s.Save(writer);
        return writer.TakeBytes();
    }

    // The session block as files of an older version held it, with no ships and no quests.
    struct OldBlock {
        // Decides which fields are written: 4 brings marked goods, 6 guild tickets and panel
        // states, 7 the economy, 13 the new-game options, 15 letters and notes, and 16 the octopus
        // countdown.
        int32_t version;
        Flags flags;
        int32_t goalType = SessionMap::NO_GOAL;
        // The order of the writes is the format, because nothing in the block labels a field. A
        // write that is moved or given the wrong version shifts all that follows it.
        std::vector<uint8_t> bytes() const {
            engine::BinaryWriter w;
            w.WriteBool(true);    // started
            w.WriteFloat(12.5f);  // play time
            w.WriteDouble(300.0);  // gold
            if (version >= 6) w.WriteDouble(2.0);  // guild tickets
            w.WriteInt32(0);  // ships
            // The map's own part takes three 32-bit values, 12 bytes, which the offset in the
            // damage test counts on.
            w.WriteInt32(TestMap::BLOCK_MARKER);
            w.WriteInt32(14);
            w.WriteInt32(goalType);
            w.WriteInt32(14);  // island
            w.WriteInt32(5);   // clock: days a week, day length, week, time in day, day, month
            w.WriteFloat(10.f);
            w.WriteInt32(2);
            w.WriteFloat(3.5f);
            w.WriteInt32(1);
            w.WriteInt32(0);
            if (version >= 6) {
                w.WriteBool(true);
                w.WriteBool(false);
                w.WriteBool(true);
            }
            w.WriteInt32(0);  // quests
            // With no quests, this count sits directly behind the quest count, which the damage
            // test uses to find it.
            w.WriteInt32(static_cast<int32_t>(flags.size()));
            for (const auto& f : flags) w.WriteString(f);
            if (version >= 4) {
                w.WriteInt32(1);
                w.WriteString("res_wood");
            }
            Captain().Save(w);
            if (version >= 7) {
                w.WriteInt32(0);  // no purchases
                w.WriteInt32(1);
                // This good is not in the catalogue, so a bazaar holding only it was read from the
                // block and not filled in.
                w.WriteString("res_fish");
                w.WriteInt32(9);
            }
            // Written for all versions, though a version-0 read replaces it with the finished
            // tutorial.
            w.WriteInt32(GameSession::COMPLETE_QUEST);  // tutorial step
            w.WriteBool(true);                          // daily action
            w.WriteInt32(GameSession::EVENT);           // screen
            w.WriteInt32(0);  // price knowledge: towns
            w.WriteInt32(0);  // goods
            if (version >= 13) {
                // Starting gold, the unstable switch, a 16-bit ship type, the maintenance
                // multiplier and the free FF switch, in the same order as the current tail.
                w.WriteInt32(500);
                w.WriteBool(false);
                w.WriteInt16(1);
                w.WriteInt32(2);
                w.WriteBool(true);
            }
            if (version >= 15) {
                // One letter with key 3, already read, followed by a count of zero notes.
                w.WriteInt32(1);
                w.WriteInt32(3);
                w.WriteBool(true);
                w.WriteInt32(0);
            }
            if (version >= 16) w.WriteFloat(77.f);
            return w.TakeBytes();
        }
    };

    // Loads a block as the given version. Bytes left over mean that the reader and the block
    // disagree on which fields that version has, even if the values read so far look right.
    static std::unique_ptr<GameSession> Read(const std::vector<uint8_t>& bytes, int32_t version) {
        engine::BinaryReader reader(bytes);
        auto session = std::make_unique<GameSession>(reader, version);
        EXPECT_TRUE(reader.AtEnd()) << "version " << version;
        return session;
    }

    ScopedTestWorld world;
    // No test hands this to a session, yet sessions read from versions before 7 take their bazaar
    // goods from it.
    ResourceLoader catalogue;
};

}  // namespace

TEST_F(GameSessionSaveTest, RoundTripKeepsEveryField) {
    GameSession original;
    Fill(original);
    const auto bytes = Bytes(original);
    auto read = Read(bytes, 17);

    EXPECT_TRUE(read->gameStarted);
    EXPECT_FLOAT_EQ(read->gameTime, 1234.5f);
    EXPECT_EQ(read->resources.GetValue(ResourceHolder::GOLD), 900);
    EXPECT_EQ(read->resources.GetValue(ResourceHolder::GUILD_TICKET), 7);
    ASSERT_EQ(read->ships.size(), 2u);
    EXPECT_EQ(read->getPlayerShip()->shipType, ShipData::SHIP_TYPE::MEDIUM);
    // Fill loads no batteries, so these ten came with the starting ship.
    EXPECT_EQ(read->getPlayerShip()->mainShipContainer.CountAmount("res_battery"), 10);
    EXPECT_EQ(read->ships[1]->shipType, ShipData::SHIP_TYPE::MEDIUM);
    EXPECT_EQ(read->currentMap->GetCapitalIslandId(), 14);
    EXPECT_EQ(read->islandId, 14);
    // The clock is compared with the original, since its values follow from how Advance splits up
    // the 123 units.
    EXPECT_EQ(read->timer.week, original.timer.week);
    EXPECT_EQ(read->timer.day, original.timer.day);
    EXPECT_FLOAT_EQ(read->timer.currentDayTime, original.timer.currentDayTime);
    EXPECT_TRUE(read->preferences.bottomShipCrewOpen);
    ASSERT_EQ(read->questList.size(), 2u);
    EXPECT_EQ(read->questList[0]->GetQuestType(), SessionQuest::QUEST_TYPE_MULTILAYER);
    EXPECT_EQ(read->questList[0]->GetSpecialIndex(), "ira");
    EXPECT_EQ(read->questList[0]->GetTargetTileId(), 3);
    EXPECT_EQ(read->questList[1]->GetQuestType(), SessionQuest::QUEST_TYPE_FETCH);
    EXPECT_EQ(read->flagList, original.flagList);
    EXPECT_EQ(read->markedItems, original.markedItems);
    EXPECT_EQ(read->captain.captainExp.level, 1);
    // The base of 5 plus the 4 added in Fill.
    EXPECT_EQ(read->economy.GetSupply("res_wood"), 9);
    ASSERT_NE(read->economy.averagePricingTablePlayer.Find("res_wood"), nullptr);
    EXPECT_EQ(read->tutorialStep, GameSession::TASK_SELL);
    EXPECT_TRUE(read->dailyActionTaken);
    EXPECT_EQ(read->currentScreen, GameSession::ISLAND);
    EXPECT_EQ(read->priceDiscovery.discoveredTowns, std::vector<int32_t>{14});
    EXPECT_EQ(read->sessionSettings.startingShip, ShipData::SHIP_TYPE::MEDIUM);
    EXPECT_EQ(read->sessionSettings.maintenanceCostMultiplier, 3);
    // Three mails were received, but one of them went to the notes.
    ASSERT_EQ(read->playerMail.size(), 2u);
    EXPECT_TRUE(read->playerMail[0]->wasRead);
    EXPECT_FALSE(read->playerMail[1]->wasRead);
    EXPECT_EQ(read->playerMail[1]->key, 5);
    ASSERT_EQ(read->playerNotes.size(), 1u);
    EXPECT_EQ(read->playerNotes[0]->key, 2);
    EXPECT_FLOAT_EQ(read->nextOctoEncounter, 42.f);
    EXPECT_FLOAT_EQ(read->caravanFuelConsumed, 0.f);  // not kept

    // Read and written again, the block stays byte for byte the same. (The first write differs
    // only in the holds: a container reads back with every slot of its capacity listed.)
    const auto again = Bytes(*read);
    EXPECT_EQ(Bytes(*Read(again, 17)), again);
}

TEST_F(GameSessionSaveTest, TailOfTheBlockIsLaidOutInOrder) {
    GameSession s;
    Fill(s);
    const auto bytes = Bytes(s);
    // ... settings, two letters, one note, the octopus countdown.
    const std::vector<uint8_t> tail = {
        0x84, 0x03, 0, 0, 0, 2, 0, 3, 0, 0, 0, 1,  // 900 gold, unstable, MEDIUM, x3, free FF
        2, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0,  // letters 0 (read) and 5
        1, 0, 0, 0, 2, 0, 0, 0, 0,                 // note 2
        0x00, 0x00, 0x28, 0x42,                    // 42.0f
    };
    // Must hold before the next line, which steps back from the end by the tail's size and would
    // otherwise pass the start of the block.
    ASSERT_GE(bytes.size(), tail.size());
    // Measured from the end, so the varying sizes of ships, quests and flags before it do not
    // matter. Gold is a 32-bit number here: 900 is 0x0384, stored low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
    // The block opens with the started flag, the play time and the gold.
    const std::vector<uint8_t> head = {1, 0x00, 0x50, 0x9A, 0x44, 0, 0, 0, 0, 0, 0x20, 0x8C, 0x40};
    // The gold in hand is an 8-byte double, unlike the starting gold in the settings. The three
    // fields take 1 + 4 + 8 = 13 bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
}

TEST_F(GameSessionSaveTest, OlderFilesReadWithTheirDefaults) {
    // Version 5: no guild tickets, bottom-panel state, economy, new-game options, mail or octopus.
    auto s = Read(OldBlock{5, {"SB", "HR"}}.bytes(), 5);
    EXPECT_EQ(s->resources.GetValue(ResourceHolder::GOLD), 300);
    EXPECT_EQ(s->resources.GetValue(ResourceHolder::GUILD_TICKET), 0);
    EXPECT_FALSE(s->preferences.bottomShipMenuOpen);
    EXPECT_FALSE(s->preferences.bottomShipCrewOpen);
    // "6" follows "SB"; then the pre-release story flags, "LR" as the map has no lighthouse goal.
    EXPECT_EQ(s->flagList, (Flags{"SB", "HR", "6", "SD", "CO", "LR"}));
    EXPECT_EQ(s->markedItems, Flags{"res_wood"});
    EXPECT_EQ(s->economy.bazaarSupply.size(), 2u);  // filled from the catalogue
    // The block has no economy, so each catalogue good starts at the base of 5.
    EXPECT_EQ(s->economy.GetSupply("res_wood"), 5);
    EXPECT_EQ(s->tutorialStep, GameSession::COMPLETE_QUEST);
    EXPECT_EQ(s->currentScreen, GameSession::EVENT);
    EXPECT_EQ(s->sessionSettings.startingShip, ShipData::SHIP_TYPE::STARTER);
    // The default starting gold, not the 300 the session holds: missing options are not worked out
    // from the current state.
    EXPECT_EQ(s->sessionSettings.startingGold, 150);
    EXPECT_TRUE(s->playerMail.empty());
    EXPECT_FLOAT_EQ(s->nextOctoEncounter, -1.f);
    EXPECT_EQ(s->timer.week, 2);
    EXPECT_FLOAT_EQ(s->timer.currentDayTime, 3.5f);

    // Version 0: no marked goods either, and the tutorial counts as over.
    auto first = Read(OldBlock{0, {"X"}}.bytes(), 0);
    EXPECT_TRUE(first->markedItems.empty());
    EXPECT_EQ(first->tutorialStep, GameSession::TUTORIAL_OVER_COMPLETELY);
    // Without "SB" no "6" is added. The story flags go behind the flags already there, and one
    // that is present, such as "HR" above, is not repeated.
    EXPECT_EQ(first->flagList, (Flags{"X", "HR", "SD", "CO", "LR"}));

    // Version 13: options read; still before letters.
    auto v13 = Read(OldBlock{13, {}}.bytes(), 13);
    EXPECT_EQ(v13->economy.GetSupply("res_fish"), 9);
    // Had the bazaar been filled from the catalogue as well, there would be more than one good.
    EXPECT_EQ(v13->economy.bazaarSupply.size(), 1u);
    EXPECT_TRUE(v13->preferences.bottomShipMenuOpen);
    EXPECT_EQ(v13->sessionSettings.startingGold, 500);
    EXPECT_EQ(v13->sessionSettings.startingShip, ShipData::SHIP_TYPE::SMOL);
    EXPECT_TRUE(v13->sessionSettings.freeFF);
    EXPECT_TRUE(v13->playerMail.empty());

    // Version 16: letters and the octopus, no story flags added.
    auto v16 = Read(OldBlock{16, {"SB", "6"}}.bytes(), 16);
    // At this version the list must come back exactly as stored, even though "HR", "SD", "CO" and
    // "LR" are absent.
    EXPECT_EQ(v16->flagList, (Flags{"SB", "6"}));
    ASSERT_EQ(v16->playerMail.size(), 1u);
    EXPECT_EQ(v16->playerMail[0]->key, 3);
    EXPECT_FLOAT_EQ(v16->nextOctoEncounter, 77.f);
}

TEST_F(GameSessionSaveTest, PreReleaseCampaignKeepsItsLighthouseStory) {
    // A version-14 campaign whose lighthouse is not yet restored gains no "LR".
    world.world->lighthouseInReadMaps = SessionMap::GoalState{true, false, 4};
    auto open = Read(OldBlock{14, {"HR"}, SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE}.bytes(), 14);
    EXPECT_EQ(open->flagList, (Flags{"HR", "SD", "CO"}));

    // Only the restored state differs from the first read, so it alone accounts for the extra
    // "LR".
    world.world->lighthouseInReadMaps = SessionMap::GoalState{true, true, 4};
    auto restored = Read(OldBlock{14, {"HR"}, SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE}.bytes(), 14);
    EXPECT_EQ(restored->flagList, (Flags{"HR", "SD", "CO", "LR"}));
}

TEST_F(GameSessionSaveTest, DamagedBlocksFailCleanly) {
    GameSession s;
    Fill(s);
    const auto bytes = Bytes(s);
    // Every cut of a good block fails as a read error, never a crash.
    for (size_t length = 0; length < bytes.size(); ++length) {
        // A real copy of the shorter length, so the reader's end is the cut itself. The loop stops
        // one byte before the full block, which is the only length that may succeed.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        engine::BinaryReader reader(cut);
        EXPECT_THROW(GameSession(reader, 17), engine::ReadError) << "cut at " << length;
    }

    // A quest kind that does not exist.
    const auto base = OldBlock{17, {}}.bytes();
    // Skips the started flag, play time, gold with tickets, ship count, map, island, clock and
    // three panel states, which gives 68. A change to the layout in OldBlock must be matched here.
    const size_t questCountAt = 1 + 4 + 16 + 4 + 12 + 4 + 24 + 3;
    // Catches an offset that has drifted onto a nonzero byte before the block is patched there.
    ASSERT_EQ(base[questCountAt], 0);
    std::vector<uint8_t> patched(base.begin(), base.begin() + static_cast<long>(questCountAt));
    // A quest count of 1 followed by kind 4, both as 32-bit numbers with the low byte first.
    for (uint8_t b : {1, 0, 0, 0, 4, 0, 0, 0}) patched.push_back(b);
    // Skips the 4 bytes of the old quest count, which the patch has replaced, and keeps the rest
    // unchanged.
    patched.insert(patched.end(), base.begin() + static_cast<long>(questCountAt) + 4, base.end());
    engine::BinaryReader questReader(patched);
    EXPECT_THROW(GameSession(questReader, 17), engine::ReadError);

    // A flag count far beyond what the block holds.
    std::vector<uint8_t> huge = base;
    const size_t flagCountAt = questCountAt + 4;
    // The highest byte of the count, which turns 0 into 0x40000000, over a billion flags. The read
    // must reject this as a ReadError and not try to make room for them.
    huge[flagCountAt + 3] = 0x40;
    engine::BinaryReader hugeReader(huge);
    EXPECT_THROW(GameSession(hugeReader, 17), engine::ReadError);
}

TEST_F(GameSessionSaveTest, NeedsTheWorldToReadAndAMapToWrite) {
    const auto bytes = OldBlock{17, {}}.bytes();
    // Takes away the world the fixture installed, so that the missing world is what makes the read
    // fail.
    velmora::SessionWorld::Install(nullptr);
    engine::BinaryReader reader(bytes);
    EXPECT_THROW(GameSession(reader, 17), engine::ReadError);

    // Never initialised, so it has no map. Saving reports this as a runtime_error instead of
    // writing a block without its map part.
    GameSession mapless;
    engine::BinaryWriter writer;
    EXPECT_THROW(mapless.Save(writer), std::runtime_error);
}
