#pragma once
// A trade guild hall of a region; the central region's halls start with a mailbox.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class TradeGuildTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t VERSION_MAILBOX = 15;

    TradeGuildTileStruct() = default;
    TradeGuildTileStruct(std::string key, int32_t level, int32_t island, int32_t region);

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    void InstallMailbox() { hasMailbox = true; }

    bool hasMailbox = false;
};

}  // namespace velmora
