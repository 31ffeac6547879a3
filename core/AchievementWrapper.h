#pragma once
// Reports achievements to the store's game service. Without the service (desktop) the kind is
// only logged: the store is where achievements are kept, and nothing is stored locally.
#include <cstdint>
#include <string>

namespace velmora {

class AchievementWrapper {
public:
    enum class AType : int32_t {
        FEED_FISH_GOD = 0,
        GET_RICH = 1,
        FIND_GIANT_ISLAND = 2,
        BOUGHT_AN_ISLAND = 3,
        INVESTED_INTO_BANK = 4,
        BOUGHT_A_SHIP = 5,
        FUELED_A_SHIP = 6,
        COMPLETED_A_QUEST = 7,
        TOO_BIG_TO_FAIL = 8,
        SUPPLIER = 9,
        LIGHTHOUSE_BUILDER = 10,
        BOTANICAL = 11,
    };
    static constexpr int32_t KIND_COUNT = 12;

    // Never fails toward the caller: a missing service or id, or an error of the service, is logged.
    static void Complete(AType aType);

    // The kind's name, or its number for a value outside the twelve kinds.
    static std::string Name(AType aType);
    // The store's id of the kind; empty for a value outside the twelve kinds.
    static std::string Id(AType aType);
};

}  // namespace velmora
