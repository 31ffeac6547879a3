#pragma once
// The world services a game session calls: making and reading its map, reading its quests and
// making its first ship. The world installs its implementation once at start-up; until then a
// fresh session has no map and no ship, and a saved session cannot be read.
#include <cstdint>
#include <memory>

#include "core/SessionMap.h"
#include "core/SessionQuest.h"
#include "core/ShipData.h"
#include "engine/io/BinaryReader.h"

namespace velmora {

class SessionWorld {
public:
    virtual ~SessionWorld() = default;

    // The placeholder world of a fresh slot: a six-by-six map without goal.
    virtual std::unique_ptr<SessionMap> GenerateDefaultMap() = 0;
    virtual std::unique_ptr<SessionMap> ReadMap(engine::BinaryReader& reader, int32_t version) = 0;
    // A quest of that save type after reading its block; nullptr for a type it does not know.
    virtual std::unique_ptr<SessionQuest> ReadQuest(int32_t questType, engine::BinaryReader& reader,
                                                    int32_t version) = 0;
    // A new ship of the type, as the shipyards sell it.
    virtual std::unique_ptr<ShipData> GenerateShip(ShipData::SHIP_TYPE shipType) = 0;

    // Replaces the installed services; nullptr removes them.
    static void Install(std::unique_ptr<SessionWorld> world);
    static SessionWorld* Get();
};

}  // namespace velmora
