// Class-wide quest offers of quest-giving buildings, and quests' building references across a
// demolition.
#include <gtest/gtest.h>

#include <new>

#include "buildings/QuestBuildingReferences.h"
#include "buildings/QuestOfferSlot.h"
#include "engine/platform/LogCapture.h"
#include "tests/buildings/BuildingsFixture.h"

namespace velmora::testing {
namespace {

// One slot is tried against the fixture's session. The generated counter tells a reused offer from
// a fresh one: it rises only when the slot really calls the generator.
class QuestOfferTest : public QuestTest {
protected:
    // Each offer is a fresh quest from the record to island 0, and the test counts them.
    QuestOfferSlot::Generator Generator() {
        // The lambda captures the fixture, so it must not outlive the test. It stamps the quest
        // with the island and tile of the record it was given, which lets a test check which
        // building the slot asked for.
        return [this](IslandTileStruct& record, GameSession&) {
            ++generated;
            auto quest = Quest(Steps(Visit(0, 0)), 0, 0);
            quest->originIslandId = record.islandId;
            quest->originIslandTile = record.tileId;
            return quest;
        };
    }

    QuestOfferSlot slot;
    int generated = 0;
};

TEST_F(QuestOfferTest, SameVisitShowsTheSameOfferAndAnotherIslandOrGameMakesANewOne) {
    IslandMapStruct& a = Island("A");
    IslandMapStruct& b = Island("B");
    IslandTileStruct& houseA = House(a, false);
    IslandTileStruct& houseB = House(b, false);

    QuestGenerator::Quest* first = slot.Offer(houseA, session, Generator());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot.Offer(houseA, session, Generator()), first);
    EXPECT_EQ(generated, 1);

    // Only the island differs from the call before, and that is enough for a new offer.
    QuestGenerator::Quest* onB = slot.Offer(houseB, session, Generator());
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(onB->originIslandId, b.islandId);

    // Same house and same island, but another session. The tracker remembers the session by its
    // Identity(), so this counts as a new game and the count goes to 3.
    GameSession other;
    slot.Offer(houseB, other, Generator());
    EXPECT_EQ(generated, 3);
    EXPECT_EQ(slot.tracker.lastSessionIdentity, other.Identity());

    // A finished offer is not shown again: even on the same visit the slot makes a new one, the
    // fourth.
    slot.Current()->isCompleted = true;
    slot.Offer(houseB, other, Generator());
    EXPECT_EQ(generated, 4);
}

TEST_F(QuestOfferTest, AGameLoadedWhereAFreedOneStoodGetsItsOwnOffer) {
    IslandMapStruct& a = Island("A");
    IslandTileStruct& house = House(a, false);
    // Two games made one after the other in the same memory, as a load after freeing the old
    // slot may do.
    alignas(GameSession) unsigned char storage[sizeof(GameSession)];
    auto* before = new (storage) GameSession();
    // Read before the destructor runs, because the object cannot be asked afterwards.
    const uint64_t beforeIdentity = before->Identity();
    slot.Offer(house, *before, Generator());
    // Placement new does not tie the object to a scope, so each destructor is called by hand, and
    // this one before the storage is used again.
    before->~GameSession();
    auto* after = new (storage) GameSession();
    // Confirms that both games really stood at the same address; without that, the test would not
    // show that a session pointer is too weak to tell them apart.
    ASSERT_EQ(static_cast<void*>(after), static_cast<void*>(before));
    EXPECT_NE(after->Identity(), beforeIdentity);
    EXPECT_TRUE(slot.canHaveQuest(house, *after));
    slot.Offer(house, *after, Generator());
    EXPECT_EQ(generated, 2) << "the earlier game's offer is not this game's";
    after->~GameSession();
}

TEST_F(QuestOfferTest, OfferBelongsToTheRecordsIslandNotToWhereThePlayerIs) {
    IslandMapStruct& here = Island("Here");
    IslandMapStruct& far = Island("Far");
    // The player is placed on the near island while the offer is asked for a house on the far one.
    // The tracker and the quest must both name the far island.
    session.islandId = here.islandId;
    House(here, false);
    IslandTileStruct& farHouse = House(far, false);

    // The sea map looks at the far island's cards while the ship lies at another.
    QuestGenerator::Quest* offer = slot.Offer(farHouse, session, Generator());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(slot.tracker.lastProposedIslandId, far.islandId);
    EXPECT_EQ(offer->originIslandId, far.islandId);
    EXPECT_EQ(offer->originIslandTile, farHouse.tileId);
}

TEST_F(QuestOfferTest, ATakenOfferCannotBeTakenAgainNorReplacedWhileItRuns) {
    IslandMapStruct& a = Island("A");
    IslandTileStruct& house = House(a, false);
    slot.Offer(house, session, Generator());
    // The first Accept puts the offer in the session's list. The second is refused and the list
    // stays at one quest.
    ASSERT_TRUE(slot.Accept(session));
    EXPECT_EQ(session.questList.size(), 1u);
    EXPECT_FALSE(slot.Accept(session));
    EXPECT_EQ(session.questList.size(), 1u);

    // Tapped again on the same visit: no new quest while the taken one is in the list.
    EXPECT_EQ(slot.Offer(house, session, Generator()), nullptr);
    EXPECT_EQ(generated, 1);

    // Handed in and gone: the next tap offers a new quest.
    session.RemoveQuest(session.questList.front().get());
    // Once the taken quest has left the list the slot is free again, without a change of island or
    // session.
    EXPECT_NE(slot.Offer(house, session, Generator()), nullptr);
    EXPECT_EQ(generated, 2);
}

TEST_F(QuestOfferTest, AFullQuestListRefusesTheOfferAndKeepsIt) {
    IslandMapStruct& a = Island("A");
    IslandTileStruct& house = House(a, false);
    // Fills the list to its limit with quests that did not come from the slot, so the refusal
    // below is due to the full list and not to an offer already taken.
    for (int i = 0; i < GameSession::MAX_QUEST_AMOUNT; ++i) session.AddQuest(Quest(Steps(Visit(0, 0))));
    slot.Offer(house, session, Generator());
    EXPECT_FALSE(slot.Accept(session));
    // The refused offer stays in the slot and is not lost.
    EXPECT_NE(slot.Current(), nullptr);
    EXPECT_EQ(session.questList.size(), static_cast<size_t>(GameSession::MAX_QUEST_AMOUNT));
}

// ---- demolition ----

class DemolitionTest : public QuestOfferTest {
protected:
    // The order of these calls matters: the tests name records by number, and a record's id is its
    // position in the island's tiles. The other island also has a record 1, so a renumbering that
    // ignored the island would be noticed.
    DemolitionTest() {
        island = &Island("Home", {0.f, 0.f}, IslandMapStruct::Ownership::ByPlayer);
        Building(*island, "velmora_storage");  // 0
        Building(*island, "velmora_oven");     // 1
        Building(*island, "velmora_forge");    // 2
        Guild(*island, 0);                     // 3
        other = &Island("Other");
        Building(*other, "velmora_storage");
        Building(*other, "velmora_oven");
    }

    IslandMapStruct* island = nullptr;
    IslandMapStruct* other = nullptr;
};

TEST_F(DemolitionTest, LaterReferencesFollowTheirBuildingsDown) {
    // From the guild, first to the forge, then back to the guild; one more at the other island.
    auto quest = Quest(Steps(Visit(island->islandId, 2), Visit(island->islandId, 3), Visit(other->islandId, 1)),
                       island->islandId, 3);
    quest->originIslandId = island->islandId;
    quest->originIslandTile = 3;
    session.AddQuest(std::move(quest));
    // The quest was moved into the list, so from here it is reached through the list.
    auto& held = static_cast<MLQ&>(*session.questList.front());

    // Removing the oven at 1 moves each later record down by one: the forge goes from 2 to 1 and
    // the guild from 3 to 2. The quest's origin, its target and its steps on this island must
    // follow.
    ASSERT_TRUE(QuestBuildingReferences::DemolishRecord(session, *island, 1));
    ASSERT_EQ(island->tiles.size(), 3u);
    EXPECT_EQ(held.originIslandTile, 2);
    EXPECT_EQ(island->tiles[static_cast<size_t>(held.originIslandTile)]->buildingType, "velmora_tradeguild");
    EXPECT_EQ(held.targetTileId, 2);
    EXPECT_EQ(held.steps[0]->targetTile, 1);
    EXPECT_EQ(island->tiles[1]->buildingType, "velmora_forge");
    EXPECT_EQ(held.steps[1]->targetTile, 2);
    // Another island's ids are not touched.
    EXPECT_EQ(held.steps[2]->targetTile, 1);
    // The answer comes from a step and differs from the 2 held in targetTileId.
    EXPECT_EQ(held.GetTargetTileId(), 1);
}

TEST_F(DemolitionTest, ABuildingAQuestStillNeedsStays) {
    session.AddQuest(Quest(Steps(Visit(island->islandId, 2)), island->islandId, 2));
    engine::LogCapture log;
    // A refusal changes nothing: all four records stay, and the reason is logged.
    EXPECT_FALSE(QuestBuildingReferences::DemolishRecord(session, *island, 2));
    EXPECT_EQ(island->tiles.size(), 4u);
    EXPECT_TRUE(log.Contains("QuestBuildingReferences.DemolishRecord - A quest still needs record 2 on island"));
    // The island has records 0 to 3, so 9 does not exist and is refused with false.
    EXPECT_FALSE(QuestBuildingReferences::DemolishRecord(session, *island, 9));

    // A step already done no longer holds the building.
    auto& held = static_cast<MLQ&>(*session.questList.front());
    held.steps.insert(held.steps.begin(), Visit(island->islandId, 1));
    held.currentStep = 1;
    held.steps.erase(held.steps.begin() + 1);
    held.targetTileId = 0;
    // After the insert and the erase a single step is left, to record 1, with currentStep 1
    // already past it, and targetTileId names record 0. Neither the steps nor the target name
    // record 2 any more, so it can go.
    EXPECT_TRUE(QuestBuildingReferences::DemolishRecord(session, *island, 2));
}

TEST_F(DemolitionTest, WaitingOffersAreRenumberedOrDropped) {
    // The slots are never handed to DemolishRecord, so it has to reach waiting offers by itself.
    QuestOfferSlot guildOffer;
    guildOffer.Offer(*island->tiles[3], session, Generator());
    QuestOfferSlot ovenOffer;
    ovenOffer.Offer(*island->tiles[1], session, Generator());

    ASSERT_TRUE(QuestBuildingReferences::DemolishRecord(session, *island, 1));
    ASSERT_NE(guildOffer.Current(), nullptr);
    // The guild moved from 3 to 2 and its offer with it. The oven's offer came from the demolished
    // record itself, so that slot ends up empty.
    EXPECT_EQ(guildOffer.Current()->originIslandTile, 2);
    EXPECT_EQ(ovenOffer.Current(), nullptr);
}

}  // namespace
}  // namespace velmora::testing
