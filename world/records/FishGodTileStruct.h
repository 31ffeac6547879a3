#pragma once
// The huge fish: while the feeding goal runs it swims east as it is fed, and off the map once
// the goal is reached.
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class GameSession;

class FishGodTileStruct : public IslandTileStruct {
public:
    // How far the player has fed the fish, as the feeding goal counts it.
    struct FeedGoal {
        int32_t progress = 0;
        int32_t targetProgress = 0;
        bool triggered = false;
    };
    // Finds the session's feeding goal (the single goal or the campaign's sub-goal); none when the
    // game has none. Replaceable so a test or another rule can lead the fish.
    using FeedGoalLookup = std::function<std::optional<FeedGoal>(GameSession&)>;
    static FeedGoalLookup feedGoalLookup;
    static std::optional<FeedGoal> SessionFeedGoal(GameSession& session);

    static constexpr int32_t VERSION_SWIMMING = 15;
    static constexpr float SWIM_STEP = 10.f;
    // How far past the map's east edge the fish swims once fed enough.
    static constexpr float LEAVE_DISTANCE = 50.f;
    // The share of the map's width the fish crosses on its way to the goal.
    static constexpr float SWIM_SHARE = 0.8f;

    FishGodTileStruct() = default;
    FishGodTileStruct(std::string key, int32_t level, int32_t island, engine::Vector2 basePos)
        : IslandTileStruct(std::move(key), level, island, 0), basePos(basePos) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    engine::Vector2 basePos;
    bool stopMovement = false;
};

}  // namespace velmora
