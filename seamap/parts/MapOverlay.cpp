/*
 * Reads session, map and island data into plain marks and ids, and keeps one counter per island
 * for stacked texts. The static queries hold no state, but the stacks do: ResetStacks must size
 * the counters first, TakeStackSlot hands out heights, GoodsTextShown starts the countdown, and
 * Tick clears the counters when it ends.
 */
#include "seamap/parts/MapOverlay.h"

#include <algorithm>

#include "core/GameSession.h"
#include "core/SessionQuest.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/goals/Wincondition.h"
#include "world/records/BankTileStruct.h"

namespace velmora {

bool MapOverlay::HasIcon(const GameSession& session, const IslandMapStruct& island) {
    if (island.islandType != IslandMapStruct::IslandType::HiddenTreasure) return true;
    return session.hasFlag("G1") && session.hasFlag("G2") && session.hasFlag("G3");
}

bool MapOverlay::OwesBank(const IslandMapStruct& island) {
    if (island.tiles.empty()) return false;
    // Only the first tile is looked at; one of another class gives null and so no debt.
    const auto* bank = dynamic_cast<const BankTileStruct*>(island.tiles.front().get());
    // The limit sits just under zero, so an investment of 0 or -0.000001 is no debt.
    return bank && bank->investment < BANKRUPCY_BEGINNING_VALUE;
}

MapOverlay::IslandMarks MapOverlay::MarksFor(GameSession& session, const GameMap& map, const IslandMapStruct& island) {
    using Type = IslandMapStruct::IslandType;
    IslandMarks marks;
    marks.questStar = session.IsQuestTarget(island.islandId);
    marks.followingStar = island.islandType == Type::Wisemen || island.islandType == Type::HugeFish;
    marks.owned = island.ownership == IslandMapStruct::Ownership::ByPlayer;
    if (const Wincondition* goal = map.gamemodeSettings.wincondition.get())
        marks.goal = goal->IsGoalIsland(session, island.islandId, true);
    marks.bankDebt = island.islandType == Type::Bank && OwesBank(island);
    // On a map 4000 wide, the fish's icon is hidden from x = 3600 on.
    marks.iconHidden = island.islandType == Type::HugeFish &&
                       island.mapPos.x >= 0.9f * static_cast<float>(map.GetMapW());
    return marks;
}

// Two quests for the same island yield its id twice; null quests and targets of -1 are left out.
std::vector<int32_t> MapOverlay::QuestPointerTargets(const GameSession& session) {
    std::vector<int32_t> targets;
    for (const auto& quest : session.questList) {
        if (!quest) continue;
        const int32_t target = quest->GetTargetIslandId();
        if (target != -1) targets.push_back(target);
    }
    return targets;
}

int32_t MapOverlay::BankDebtIsland(GameMap& map) {
    const std::vector<IslandMapStruct*> banks = map.getIslandsWithBuilding(BANK_KEY, GameMap::BIOME_ANY);
    if (banks.empty() || !banks.front()) return -1;
    return OwesBank(*banks.front()) ? banks.front()->islandId : -1;
}

void MapOverlay::ResetStacks(size_t islandCount) { messageYIndex.assign(islandCount, 0); }

int32_t MapOverlay::TakeStackSlot(int32_t islandId) {
    // An id without a counter gets slot 0 and isn't counted.
    if (islandId < 0 || islandId >= static_cast<int32_t>(messageYIndex.size())) return 0;
    return messageYIndex[static_cast<size_t>(islandId)]++;
}

void MapOverlay::Tick(float dt) {
    // A negative timer means idle, so the counters are cleared once, in the tick that crosses
    // zero, and not on each later frame.
    if (floatMsgTimer < 0.f) return;
    floatMsgTimer -= dt;
    if (floatMsgTimer < 0.f) std::fill(messageYIndex.begin(), messageYIndex.end(), 0);
}

}  // namespace velmora
