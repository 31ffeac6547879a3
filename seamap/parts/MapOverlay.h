#pragma once
// What the sea map marks, without the window: which islands get an icon, a quest star, an
// owned or goal marker and the bank's debt marker, which targets the ship's pointers lead to,
// and the stacks of flying texts rising over islands. The window places the pictures.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class GameMap;
class GameSession;
class IslandMapStruct;

class MapOverlay {
public:
    static constexpr const char* BANK_KEY = "velmora_bank";
    // Below this the player owes the bank.
    static constexpr double BANKRUPCY_BEGINNING_VALUE = -0.00001;
    // Seconds after the last goods text before an island's texts start from the bottom again.
    static constexpr float GOODS_STACK_TIME = 0.1f;
    // Height of one flying text in the stack, in map units.
    static constexpr float STACK_STEP = 48.f;

    struct IslandMarks {
        bool questStar = false;
        // The island moves (wise men, the huge fish): its star follows the icon.
        bool followingStar = false;
        bool owned = false;
        bool goal = false;
        bool bankDebt = false;
        // A huge fish far in the east keeps its icon out of sight.
        bool iconHidden = false;
    };

    // The hidden-treasure island gets an icon only once the three clues are found.
    static bool HasIcon(const GameSession& session, const IslandMapStruct& island);
    static IslandMarks MarksFor(GameSession& session, const GameMap& map, const IslandMapStruct& island);
    // The player owes the island's bank (its first record's investment is below zero).
    static bool OwesBank(const IslandMapStruct& island);
    // The target islands of the session's quests, in quest order (one pointer each).
    static std::vector<int32_t> QuestPointerTargets(const GameSession& session);
    // The first island with a bank, when the player owes it; -1 otherwise.
    static int32_t BankDebtIsland(GameMap& map);

    // Flying-text stacks, one per island.
    void ResetStacks(size_t islandCount);
    // The stack height of the island's next text (0, 1, 2 ...); counts it.
    int32_t TakeStackSlot(int32_t islandId);
    // A goods text restarts the countdown after which every stack empties.
    void GoodsTextShown() { floatMsgTimer = GOODS_STACK_TIME; }
    void Tick(float dt);

    float floatMsgTimer = 0.f;
    std::vector<int32_t> messageYIndex;
};

}  // namespace velmora
