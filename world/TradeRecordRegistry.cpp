/*
 * Registers one maker under each of two building keys, and each call of a maker returns a new
 * default-built record that the caller owns, so records never share an object.
 */
#include "world/TradeRecordRegistry.h"

#include <memory>

#include "world/IslandTileStructFactory.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora {

void TradeRecordRegistry::Install() {
    IslandTileStructFactory::Register(IslandTileStruct::TRADEPOST_IDENTIFICATOR,
                                      [] { return std::make_unique<TradePostTileStruct>(); });
    IslandTileStructFactory::Register(IslandTileStruct::WISEMEN_IDENTIFICATOR,
                                      [] { return std::make_unique<WisemenTileStruct>(); });
}

}  // namespace velmora
