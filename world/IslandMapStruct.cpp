/*
 * Keeps an island's building records in one list and answers questions about them: saving and
 * loading, finding a building by key, naming the island and deriving its caravan actions. On load,
 * the key in front of a record picks its class through IslandTileStructFactory, and the record
 * then reads its own data. AddTile and RemoveTile keep a record's tileId in step with its index,
 * so code that changes the tiles vector directly has to do the same. List order matters too,
 * because searches by key take the first record that fits.
 */
#include "world/IslandMapStruct.h"

#include <string_view>

#include "core/ResourceContainer.h"

#include <algorithm>
#include <unordered_set>

#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "world/IslandTileStructFactory.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora {

namespace {
constexpr const char* TRADE_HUB_ISLAND_NAME = "trade_hub_island";

// Keys whose abandoned record does not count as the island having the building.
bool AbandonedCounts(std::string_view key) {
    return key == IslandTileStruct::TRADEPOST_IDENTIFICATOR || key == IslandTileStruct::HOUSE_IDENTIFICATOR ||
           key == IslandTileStruct::SHIP_SHOP_IDENTIFICATOR;
}
}  // namespace

// islandSpecialTileNameId stays empty here, so Name() returns the plain name until that id is set.
IslandMapStruct::IslandMapStruct(engine::Vector2 pos, int32_t id, IslandType type, Ownership owner)
    : islandId(id), mapPos(pos), islandType(type), ownership(owner) {}

IslandMapStruct::IslandMapStruct(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    // Each record is at least its key's length byte and the base block's fixed fields.
    const int32_t count = reader.ReadCount(1 + 7 * 4);
    tiles.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const std::string key = reader.ReadString();
        std::unique_ptr<IslandTileStruct> record = IslandTileStructFactory::CreateForLoad(key, loadedSaveVer);
        // The special name id is not part of the save block, so it is rebuilt here from the record
        // keys. If several records set it, the last one wins.
        if (IslandTileStructFactory::SetsSpecialIslandName(key, loadedSaveVer)) islandSpecialTileNameId = key;
        record->Load(reader, loadedSaveVer);
        // The record repeats its key; the next save writes that copy before the record, so a copy
        // that differs would pick another record class on the next load and misread the file.
        const bool oldGemMine = loadedSaveVer < IslandTileStruct::VERSION_MANSION_KEY &&
                                key == IslandTileStruct::MANSION_IDENTIFICATOR;
        // With save version 10 and key "velmora_mansion", Load has already turned buildingType
        // into "velmora_gems", so the two differ although the data is read correctly. The next
        // save then writes "velmora_gems" in both places.
        if (record->buildingType != key && !oldGemMine)
            throw engine::ReadError("IslandMapStruct - record key " + record->buildingType + " after key " + key);
        tiles.push_back(std::move(record));
    }
    mapPos.x = reader.ReadFloat();
    mapPos.y = reader.ReadFloat();
    visited = reader.ReadBool();
    islandId = reader.ReadInt32();
    int32_t type = reader.ReadInt32();
    // In a version 10 save, type 20 becomes 5, in line with the gem mine key its records receive
    // in IslandTileStruct::Load.
    if (loadedSaveVer < VERSION_MANSION_ISLAND && type == static_cast<int32_t>(IslandType::Mansion))
        type = static_cast<int32_t>(IslandType::GemMine);
    islandType = static_cast<IslandType>(type);
    ownership = static_cast<Ownership>(reader.ReadInt32());
    name = reader.ReadString();
}

// The order of the writes must match the reads of the loading constructor. The key goes in front
// of the record as well as inside it, because the loader has to create the right class before that
// record's Load can run.
void IslandMapStruct::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(tiles.size()));
    for (const auto& record : tiles) {
        writer.WriteString(record->buildingType);
        record->Save(writer);
    }
    writer.WriteFloat(mapPos.x);
    writer.WriteFloat(mapPos.y);
    writer.WriteBool(visited);
    writer.WriteInt32(islandId);
    writer.WriteInt32(static_cast<int32_t>(islandType));
    writer.WriteInt32(static_cast<int32_t>(ownership));
    writer.WriteString(name);
}

std::string IslandMapStruct::Name() {
    if (islandSpecialTileNameId.empty()) return name;
    // The statue's building key is replaced by the island's translation key. The result is stored,
    // so later calls skip this step, and that write is why Name() is not const.
    if (islandSpecialTileNameId == IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR)
        islandSpecialTileNameId = TRADE_HUB_ISLAND_NAME;
    return TranslateSpecialIslandName(islandSpecialTileNameId);
}

std::string IslandMapStruct::TranslateSpecialIslandName(const std::string& id) {
    return TranslationHandler::Translate(id);
}

void IslandMapStruct::AddTile(std::unique_ptr<IslandTileStruct> record) {
    if (!record) return;
    // Taken before the push, so the id is the index the record is about to get: 3 when three
    // records are present. The record's islandId is left as the caller set it.
    record->tileId = static_cast<int32_t>(tiles.size());
    tiles.push_back(std::move(record));
}

void IslandMapStruct::RemoveTile(int32_t tileId) {
    if (tileId < 0 || tileId >= static_cast<int32_t>(tiles.size())) {
        engine::Log::Warning("IslandMapStruct.RemoveTile - No record " + std::to_string(tileId) + " on island " +
                             std::to_string(islandId));
        return;
    }
    tiles.erase(tiles.begin() + tileId);
    // After the erase, slot tileId holds the record that followed. Removing 1 from ids 0, 1, 2, 3
    // leaves 0, 2, 3, which the loop turns into 0, 1, 2. An id kept from before the call may now
    // name a different record or none.
    for (size_t i = static_cast<size_t>(tileId); i < tiles.size(); ++i) tiles[i]->tileId -= 1;
}

bool IslandMapStruct::HasTile(std::string_view key) const {
    for (const auto& record : tiles) {
        if (!ResourceContainer::SameKey(record->buildingType, key)) continue;
        return AbandonedCounts(key) ? !record->IsAbandoned() : true;
    }
    return false;
}

const IslandTileStruct* IslandMapStruct::GetFirstTileWithType(std::string_view key, bool includeAbandoned) const {
    for (const auto& record : tiles) {
        if (!ResourceContainer::SameKey(record->buildingType, key)) continue;
        if (key == IslandTileStruct::TRADEPOST_IDENTIFICATOR) {
            // The first trade post decides: an abandoned one hides the building altogether.
            return record->IsAbandoned() && !includeAbandoned ? nullptr : record.get();
        }
        // An abandoned house or ship shop is passed over and the search goes on: with an abandoned
        // house before an occupied one, the second is returned, or the first if includeAbandoned
        // is set.
        if (AbandonedCounts(key) && record->IsAbandoned() && !includeAbandoned) continue;
        return record.get();
    }
    return nullptr;
}

IslandTileStruct* IslandMapStruct::GetFirstTileWithType(std::string_view key, bool includeAbandoned) {
    // Shares the const search; dropping const again is valid because this overload runs on a
    // non-const island that owns its records.
    return const_cast<IslandTileStruct*>(std::as_const(*this).GetFirstTileWithType(key, includeAbandoned));
}

IslandTileStruct* IslandMapStruct::GetTile(int32_t tileId) {
    if (tileId < 0 || tileId >= static_cast<int32_t>(tiles.size())) return nullptr;
    return tiles[static_cast<size_t>(tileId)].get();
}

std::string IslandMapStruct::RelativePositionOfOtherCoordinatesAgainstThisIsle(float x, float y) const {
    // The comparison is exact, so even a tiny offset on both axes gives a diagonal. From an island
    // at (10, 10), the point (4, 15) is west and not south, hence northwest.
    if (x == mapPos.x || y == mapPos.y) return "";
    const bool west = x < mapPos.x;
    const bool south = y < mapPos.y;
    const char* key = west ? (south ? "direction_southwest" : "direction_northwest")
                           : (south ? "direction_southeast" : "direction_northeast");
    return TranslationHandler::Translate(key);
}

void IslandMapStruct::AddIfUnique(std::vector<ShipRoute::PointType>& list, ShipRoute::PointType pointType) {
    if (std::find(list.begin(), list.end(), pointType) == list.end()) list.push_back(pointType);
}

std::vector<ShipRoute::PointType> IslandMapStruct::getPossibleActions() const {
    using P = ShipRoute::PointType;
    // Actions follow the order of the records. WAIT belongs to several building kinds, so it goes
    // through AddIfUnique: an inn followed by a market gives UNLOAD_BREAD_AND_JUICE, WAIT,
    // BAZAAR_SELL.
    std::vector<P> actions;
    for (const auto& record : tiles) {
        const std::string& key = record->buildingType;
        if (key == IslandTileStruct::MANSION_IDENTIFICATOR) {
            actions.insert(actions.end(), {P::UNLOAD, P::UNLOAD_SPECIFIC, P::LOAD});
        } else if (key == IslandTileStruct::LAKE_FISH_IDENTIFICATOR) {
            actions.push_back(P::TAKE_WATER);
        } else if (key == IslandTileStruct::INN_IDENTIFICATOR) {
            actions.push_back(P::UNLOAD_BREAD_AND_JUICE);
            AddIfUnique(actions, P::WAIT);
        } else if (key == IslandTileStruct::MARKET_IDENTIFICATOR) {
            actions.push_back(P::BAZAAR_SELL);
            AddIfUnique(actions, P::WAIT);
        } else if (key == IslandTileStruct::STORAGE_IDENTIFICATOR) {
            actions.insert(actions.end(), {P::UNLOAD_SPECIFIC, P::UNLOAD, P::LOAD, P::LOAD_WAIT_FOR_X});
            AddIfUnique(actions, P::WAIT);
        } else if (key == IslandTileStruct::WATER_TOWER_IDENTIFICATOR) {
            actions.insert(actions.end(), {P::TAKE_WATER, P::DELIVER_WATER});
        } else if (key == IslandTileStruct::TRADEPOST_IDENTIFICATOR) {
            actions.insert(actions.end(), {P::BUY, P::BUY_UP_TO, P::SELL, P::SELL_DONT_WAIT});
            AddIfUnique(actions, P::WAIT);
        } else if (key == IslandTileStruct::SHIPWRECK_IDENTIFICATOR) {
            const auto* wreck = dynamic_cast<const ShipWreckChickenTileStruct*>(record.get());
            // A wreck takes wheat only in the CHICKEN state; in another state, or with a record of
            // another class, it adds no action.
            if (wreck && wreck->status == ShipWreckChickenTileStruct::CHICKEN) actions.push_back(P::UNLOAD_WHEAT);
        }
    }
    return actions;
}

}  // namespace velmora
