#pragma once
// The class-wide quest offer of one quest-giving kind of building (house, ship shop, shipyards,
// trade guild): the current offer, where it was made, and whether the player took it. It lives
// for the whole run and is not saved.
//
// Offers are only made when the player taps the building (getBuildingOptions), never when the
// sea map builds a processor for a card, and they belong to the record's own island. A taken
// offer leaves the slot: the session owns it, and the same quest can never be taken twice.
#include <functional>
#include <memory>

#include "buildings/DuplicateQuestTracker.h"
#include "world/IslandTileStruct.h"
#include "world/quests/Quest.h"

namespace velmora {

class GameSession;

class QuestOfferSlot {
public:
    // Makes the offer for a record; nullptr when the map has nothing to offer.
    using Generator = std::function<std::unique_ptr<QuestGenerator::Quest>(IslandTileStruct& record, GameSession&)>;

    QuestOfferSlot();
    ~QuestOfferSlot();
    QuestOfferSlot(const QuestOfferSlot&) = delete;
    QuestOfferSlot& operator=(const QuestOfferSlot&) = delete;

    // Whether a new offer must be made for this record: none yet, the last one is completed, or
    // it was made on another island or in another game. A taken offer still in the session's list
    // counts as the current one.
    bool canHaveQuest(const IslandTileStruct& record, const GameSession& session) const;

    // The offer to show at a tapped record, made anew when canHaveQuest says so; nullptr when the
    // offer was taken, or none could be made.
    QuestGenerator::Quest* Offer(IslandTileStruct& record, GameSession& session, const Generator& generate);
    QuestGenerator::Quest* Current() const { return proposedQuest.get(); }

    // Hands the offer to the session. False (nothing changes) when there is none, the session's
    // list is full, or the quest is already in it.
    bool Accept(GameSession& session);

    // Every live slot, for fixing the building references of their offers.
    static void ForEach(const std::function<void(QuestOfferSlot&)>& visit);
    // Drops the offer and its history (tests, and offers pointing at a building that is gone).
    void Reset();

    DuplicateQuestTracker tracker;
    std::unique_ptr<QuestGenerator::Quest> proposedQuest;

private:
    // The quest taken from this slot, compared by address only while the session lists it.
    const SessionQuest* accepted_ = nullptr;
    bool TakenOfferStillOpen(const GameSession& session) const;
};

}  // namespace velmora
