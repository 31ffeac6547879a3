/*
 * Keeps the office's caravan ships in the save and answers for them by their place in the list.
 * Load replaces the whole list.
 */
#include "world/records/ShippingOfficeTileStruct.h"

#include "engine/platform/Log.h"
#include "world/records/ShipListBlock.h"

namespace velmora {

void ShippingOfficeTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    availableShipList = ShipListBlock::Read(reader, saveVer);
}

void ShippingOfficeTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    ShipListBlock::Write(writer, availableShipList);
}

void ShippingOfficeTileStruct::RemoveShip(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(availableShipList.size())) {
        engine::Log::Warning("ShippingOfficeTileStruct.RemoveShip - No ship at " + std::to_string(index));
        return;
    }
    // Later ships move down one place, so indexes held from before are out of date; to remove
    // several, start from the highest.
    availableShipList.erase(availableShipList.begin() + index);
}

int32_t ShippingOfficeTileStruct::GetUnusedShips() const {
    int32_t unused = 0;
    // Counted on each call, so a changed route shows at once.
    for (const ShipData& ship : availableShipList) unused += ship.HasRoute() ? 0 : 1;
    return unused;
}

}  // namespace velmora
