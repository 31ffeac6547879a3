/*
 * Manages a quest offer from its making to its handover to the session. Offer asks canHaveQuest
 * whether the present offer still holds and calls the generator if not; Accept moves the quest
 * into the session and keeps only its address, by which later calls tell whether it is still
 * running. Slots enter themselves in a shared list on construction and leave it on destruction,
 * which is what ForEach walks.
 */
#include "buildings/QuestOfferSlot.h"

#include <algorithm>
#include <vector>

#include "core/GameSession.h"
#include "engine/platform/Log.h"

namespace velmora {

namespace {
std::vector<QuestOfferSlot*>& Slots() {
    // Created on first use, so a slot built during static initialisation finds the list ready
    // whatever the order.
    static std::vector<QuestOfferSlot*> slots;
    return slots;
}
}  // namespace

QuestOfferSlot::QuestOfferSlot() { Slots().push_back(this); }

QuestOfferSlot::~QuestOfferSlot() {
    auto& slots = Slots();
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

void QuestOfferSlot::ForEach(const std::function<void(QuestOfferSlot&)>& visit) {
    // A visitor must not create or destroy slots, as that would change the list during the walk.
    for (QuestOfferSlot* slot : Slots()) visit(*slot);
}

void QuestOfferSlot::Reset() {
    tracker = DuplicateQuestTracker{};
    proposedQuest.reset();
    accepted_ = nullptr;
}

bool QuestOfferSlot::TakenOfferStillOpen(const GameSession& session) const {
    if (!accepted_) return false;
    for (const auto& quest : session.questList)
        if (quest.get() == accepted_) return true;
    return false;
}

bool QuestOfferSlot::canHaveQuest(const IslandTileStruct& record, const GameSession& session) const {
    if (tracker.lastProposedIslandId != record.islandId || tracker.lastSessionIdentity != session.Identity()) return true;
    if (proposedQuest) return proposedQuest->wasCompleted();
    // Taken on this visit: no second offer while that quest is still running.
    return !TakenOfferStillOpen(session);
}

QuestGenerator::Quest* QuestOfferSlot::Offer(IslandTileStruct& record, GameSession& session,
                                             const Generator& generate) {
    if (canHaveQuest(record, session)) {
        tracker.lastProposedIslandId = record.islandId;
        tracker.lastSessionIdentity = session.Identity();
        // The tracker is set before generating, so the address of an earlier quest must not count
        // for the new island or game.
        accepted_ = nullptr;
        proposedQuest = generate ? generate(record, session) : nullptr;
    }
    return proposedQuest.get();
}

bool QuestOfferSlot::Accept(GameSession& session) {
    if (!proposedQuest) return false;
    for (const auto& quest : session.questList) {
        if (quest.get() == proposedQuest.get()) {
            engine::Log::Warning("QuestOfferSlot.Accept - Quest already taken");
            return false;
        }
    }
    if (!session.CanAddQuest()) return false;
    // The address is read before the move, which empties proposedQuest.
    const SessionQuest* taken = proposedQuest.get();
    if (!session.AddQuest(std::move(proposedQuest))) return false;
    accepted_ = taken;
    return true;
}

}  // namespace velmora
