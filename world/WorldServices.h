#pragma once
// The world's side of a game session: fresh slots get a generated map and a new ship, saved
// sessions get their map read back. Installed once at start-up, before any session is made.
#include <cstdint>
#include <memory>

#include "core/SessionWorld.h"

namespace velmora {

class WorldServices : public SessionWorld {
public:
    // The size of the placeholder map every fresh slot holds.
    static constexpr int32_t DEFAULT_MAP_SIZE = 6;

    std::unique_ptr<SessionMap> GenerateDefaultMap() override;
    std::unique_ptr<SessionMap> ReadMap(engine::BinaryReader& reader, int32_t version) override;
    std::unique_ptr<SessionQuest> ReadQuest(int32_t questType, engine::BinaryReader& reader,
                                            int32_t version) override;
    std::unique_ptr<ShipData> GenerateShip(ShipData::SHIP_TYPE shipType) override;

    // Makes these the services every session uses.
    static void Install();
};

}  // namespace velmora
