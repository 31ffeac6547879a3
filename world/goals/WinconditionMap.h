#pragma once
// What the goals read of the world map: where the goal buildings stand, whether the player has
// been there, the inns' trust and the bank that can bail the player out. The world map implements
// it beside the session's map interface, so goals reach it from a session without knowing the
// map's own headers.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class GameSession;

class WinconditionMap {
public:
    struct GoalIsland {
        int32_t islandId = -1;
        bool visited = false;
        std::string name;
    };

    virtual ~WinconditionMap() = default;

    // Islands with at least one record of the key, in list order; abandoned records count.
    virtual std::vector<GoalIsland> GetGoalIslandsWithBuilding(const std::string& buildingKey) const = 0;
    // The direction text of the island as seen from the capital ("" when it lies straight on an
    // axis, or when the island or the capital is missing).
    virtual std::string GetDirectionFromCapital(int32_t islandId) const = 0;
    // Whether the island has a usable record of the key (abandoned posts, houses and shops do not count).
    virtual bool IslandHasTile(int32_t islandId, const std::string& buildingKey) const = 0;
    // The trust rating of the island's first inn record; -1 when it has none.
    virtual int32_t GetFirstInnTrustRating(int32_t islandId) const = 0;
    // The investment of the bank that bails a bankrupt player out: the first record of the first
    // island holding a bank record, when that record is a bank; nullptr otherwise.
    virtual double* GetBailOutBankInvestment() = 0;

    // The session's map as goals see it; nullptr without a map or with a map that cannot answer.
    static WinconditionMap* Of(GameSession& session);
    static const WinconditionMap* Of(const GameSession& session);
};

}  // namespace velmora
