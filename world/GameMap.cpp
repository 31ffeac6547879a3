/*
 * Builds, loads, saves and runs the world of one game. The constructors lay out the zone grid, and
 * the loading one then restores goal, islands, capital, factions, origins and fog in the order
 * Save writes them. Once ConnectToTimeEvents has joined the bus, Receive turns clock messages into
 * ticks of the building records, and what the records report comes back through Receive as goods
 * for an island's storage or gold for the active session. Look-ups by id go through a table that
 * IndexIslands maintains, with a plain scan as the fallback. The remaining queries search the
 * island list afresh on each call, so they keep no state of their own.
 */
#include "world/GameMap.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "engine/platform/Log.h"
#include "world/ActiveSession.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/WanderingTileStruct.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/goals/Wincondition.h"
#include "world/records/BankTileStruct.h"
#include "world/records/InnTileStruct.h"

namespace velmora {

namespace {
constexpr const char* WHEAT = "res_wheat";
// The least an island block can take: record count, position, visited, id, type, ownership, name.
constexpr size_t MIN_ISLAND_BLOCK = 4 + 4 + 4 + 1 + 4 + 4 + 4 + 1;

// Without a bus the message is dropped, so a map can be ticked with no bus running.
void Post(const ObserverEngine::ObserverMessage& message) {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(IslandTileStruct::ISLAND_CHANNEL, message);
}
}  // namespace

const std::vector<std::string> GameMap::TRADEABLE_GOODS = {"res_wood", "res_apple", "res_gem",  "res_stone",
                                                          "res_iron", "res_sand",  "res_dyes", "res_spices",
                                                          "res_tea",  "res_wheat"};

// The search starts at the stored goal and takes the null pointer when the map has none. The
// result is a plain pointer into the goal that the settings share ownership of, so it must not
// outlive them.
Wincondition* GameMap::MapSettings::GetCondition(int32_t condType) const {
    return Wincondition::FindCondition(wincondition.get(), condType);
}

// A new map starts with a grid of BASIC cells and nothing else: no islands, capital, origins or
// fog. Whoever creates it has to fill those in, using AddIsland for the islands so that the id
// table keeps up.
GameMap::GameMap(int32_t width, int32_t height, MapSettings settings) : gamemodeSettings(std::move(settings)) {
    ResizeGrid(width, height);
}

GameMap::~GameMap() = default;

// Negative sizes become 0, which leaves an empty grid that GetTileIdByMapCoords and
// GenerateResourceOrigins both check for. Every earlier zone code is discarded, because assign
// replaces all the columns.
void GameMap::ResizeGrid(int32_t width, int32_t height) {
    mapTileWidth = std::max(0, width);
    mapTileHeight = std::max(0, height);
    tileTypes.assign(static_cast<size_t>(mapTileWidth), std::vector<int32_t>(static_cast<size_t>(mapTileHeight), BASIC));
}

// Reads must stay in step with Save field by field, since the block carries no markers to find the
// next field by. A ReadError thrown from here abandons the whole map, so no half-loaded map
// reaches the caller.
GameMap::GameMap(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const int32_t width = reader.ReadInt32();
    const int32_t height = reader.ReadInt32();
    // The two sizes are read even for these old files, to move the reader past them, but their
    // values are ignored. No zone codes follow in such files, so the 4 by 4 grid stays all BASIC.
    if (loadedSaveVer < VERSION_ZONES) {
        ResizeGrid(PRE_MAP_EXPANSION_W, PRE_MAP_EXPANSION_H);
    } else {
        // The size is checked before anything is allocated: a 10 by 10 grid needs 10 * 10 * 4 =
        // 400 bytes still to be read. The arithmetic is done in 64 bits because two large 32-bit
        // sizes would overflow an int32_t, while even the two largest ones times 4 still fit here.
        if (width < 0 || height < 0 ||
            // Even with no columns or no rows the grid is built from both sizes, so each counts as
            // at least one.
            static_cast<uint64_t>(std::max(width, 1)) * static_cast<uint64_t>(std::max(height, 1)) * 4 >
                reader.Remaining())
            throw engine::ReadError("GameMap - zone grid larger than the file");
        ResizeGrid(width, height);
        // Whole columns come one after another, x outside and y inside, exactly as Save writes
        // them. Swapping the loops would transpose the zones.
        for (auto& column : tileTypes)
            for (int32_t& code : column) code = reader.ReadInt32();
    }

    gamemodeSettings.extraBig = false;
    if (reader.ReadBool()) gamemodeSettings.wincondition = Wincondition::loadWincondition(reader, loadedSaveVer);

    // MIN_ISLAND_BLOCK adds up to 26 bytes and gives ReadCount the smallest size one island can
    // have. If the island block ever gets shorter, that constant has to shrink with it.
    const int32_t count = reader.ReadCount(MIN_ISLAND_BLOCK);
    engine::Log::Warning("Reading " + std::to_string(count) + " island data");
    std::unordered_set<int32_t> seen;
    for (int32_t i = 0; i < count; ++i) {
        // The island is read in full before its id is tested, so the reader stands at the next
        // block even when this one is dropped as a duplicate.
        auto island = std::make_unique<IslandMapStruct>(reader, loadedSaveVer);
        // Only the first island of an id stays.
        if (seen.insert(island->islandId).second) islands.push_back(std::move(island));
    }
    engine::Log::Warning("Done reading " + std::to_string(count) + " island data");
    // The loader pushes islands directly instead of through AddIsland, so the table is built here
    // once for the whole list rather than after each island.
    IndexIslands();

    const int32_t capital = reader.ReadInt32();
    engine::Log::Warning("Assumed capital island index? " + std::to_string(capital));
    // The capital is saved as a position in the island list, not as an id, and -1 means there is
    // none. With 5 islands the accepted values are -1 to 4.
    if (capital >= static_cast<int32_t>(islands.size()) || capital < -1)
        throw engine::ReadError("GameMap - capital index outside the island list");
    capitalIsland = capital >= 0 ? islands[static_cast<size_t>(capital)].get() : nullptr;

    factions = FactionRelationship(reader, loadedSaveVer);

    engine::Log::Warning("Reading price dictionary");
    // Older files hold no origins, so they are drawn at random here. The grid must already have
    // its size at this point. The drawn cells become permanent only when the map is saved again;
    // until then each load draws anew.
    if (loadedSaveVer < VERSION_ORIGINS) {
        GenerateResourceOrigins();
    } else {
        // An entry takes at least 9 bytes: one for the good's name and eight for the two floats.
        const int32_t origins = reader.ReadCount(1 + 8);
        for (int32_t i = 0; i < origins; ++i) {
            const std::string good = reader.ReadString();
            const float x = reader.ReadFloat();
            const float y = reader.ReadFloat();
            if (!AddOrigin(good, {x, y})) throw engine::ReadError("GameMap - origin of " + good + " given twice");
        }
    }

    engine::Log::Warning("Reading reveal map data");
    // The version test has to come first. For an older file ReadBool would consume a byte that
    // belongs to whatever follows the map block.
    if (loadedSaveVer >= VERSION_FOG && reader.ReadBool()) {
        revealMap = std::make_unique<RevealMap>();
        revealMap->Load(reader, loadedSaveVer);
    }
}

// The order of the fields is the file format. A new field needs a version constant and a matching
// branch in the loading constructor, otherwise older files are read out of step.
void GameMap::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(mapTileWidth);
    writer.WriteInt32(mapTileHeight);
    for (const auto& column : tileTypes)
        for (int32_t code : column) writer.WriteInt32(code);
    writer.WriteBool(gamemodeSettings.wincondition != nullptr);
    if (gamemodeSettings.wincondition) gamemodeSettings.wincondition->SaveWithType(writer);
    writer.WriteInt32(static_cast<int32_t>(islands.size()));
    for (const auto& island : islands) island->Save(writer);
    // The capital pointer is turned into its list position, which the loader can resolve after it
    // has rebuilt the islands. It stays -1 when there is no capital or when the pointer matches no
    // island in the list.
    int32_t capital = -1;
    for (size_t i = 0; i < islands.size(); ++i)
        if (islands[i].get() == capitalIsland) capital = static_cast<int32_t>(i);
    writer.WriteInt32(capital);
    factions.Write(writer);
    writer.WriteInt32(static_cast<int32_t>(resourceOriginDictionary.size()));
    for (const auto& [good, cell] : resourceOriginDictionary) {
        writer.WriteString(good);
        writer.WriteFloat(cell.x);
        writer.WriteFloat(cell.y);
    }
    // The flag is written even without a fog record, because the loader reads it unconditionally
    // from VERSION_FOG on.
    writer.WriteBool(revealMap != nullptr);
    if (revealMap) revealMap->Save(writer);
}

// The map takes ownership, and a null island is ignored. Unlike the loader, this does not reject
// an id that is already present: both islands stay in the list, and look-ups by id find the
// earlier one.
void GameMap::AddIsland(std::unique_ptr<IslandMapStruct> island) {
    if (!island) return;
    islands.push_back(std::move(island));
    IndexIslands();
}

// Either rebuilds the whole table or adds just the last island, depending on how far the list has
// moved since the previous call. It must run after the list has changed, as it reads the new size
// and the last element.
void GameMap::IndexIslands() {
    const size_t count = islands.size();
    // Ids beyond a few times the island count (only from odd files) are left to the scan.
    const size_t span = 4 * count + 16;
    // The short path is only right when exactly one island was added and the table is still large
    // enough. Otherwise the table is rebuilt at twice the needed span, so that adding islands one
    // by one seldom rebuilds it. With 10 islands the span is 56 and the table gets 112 entries,
    // which lasts until the 25th island needs 116.
    if (indexedIslands_ + 1 != count || islandIndexById_.size() < span) {
        islandIndexById_.assign(2 * span, -1);
        for (size_t i = 0; i < count; ++i) {
            const int32_t id = islands[i]->islandId;
            // An entry that is already set is kept, so the first island of an id wins, just as it
            // does in the scan.
            if (id >= 0 && static_cast<size_t>(id) < islandIndexById_.size() && islandIndexById_[static_cast<size_t>(id)] < 0)
                islandIndexById_[static_cast<size_t>(id)] = static_cast<int32_t>(i);
        }
    } else {
        // One island appended to an indexed list.
        const int32_t id = islands.back()->islandId;
        // The same rule as in the rebuild: ids that are negative or past the table, and ids
        // already taken, are left out.
        if (id >= 0 && static_cast<size_t>(id) < islandIndexById_.size() && islandIndexById_[static_cast<size_t>(id)] < 0)
            islandIndexById_[static_cast<size_t>(id)] = static_cast<int32_t>(count - 1);
    }
    indexedIslands_ = count;
}

const IslandMapStruct* GameMap::GetIslandWithId(int32_t id) const {
    // The table is trusted only while its recorded count equals the list size, which also keeps
    // every stored position inside the list.
    if (indexedIslands_ == islands.size() && id >= 0 && static_cast<size_t>(id) < islandIndexById_.size()) {
        const int32_t at = islandIndexById_[static_cast<size_t>(id)];
        // The id is compared again because a list changed without IndexIslands can have the same
        // size but a different order.
        if (at >= 0 && islands[static_cast<size_t>(at)]->islandId == id) return islands[static_cast<size_t>(at)].get();
    }
    // Reached for an id outside the table and also for one that no island has, so asking for a
    // missing id costs a full scan.
    for (const auto& island : islands)
        if (island->islandId == id) return island.get();
    return nullptr;
}

IslandMapStruct* GameMap::GetIslandWithId(int32_t id) {
    // Casting const away is valid because this overload is called on a map that is not const, so
    // the island found is not const either.
    return const_cast<IslandMapStruct*>(std::as_const(*this).GetIslandWithId(id));
}

int32_t GameMap::GetVisitedIslandCount() const {
    return static_cast<int32_t>(std::count_if(islands.begin(), islands.end(), [](const auto& i) { return i->visited; }));
}

namespace {
// Looks at all records of the island, not just the first. A true result also proves that the
// island has records, which is what lets callers use tiles.front() afterwards.
bool HasRecordWithKey(const IslandMapStruct& island, const std::string& key) {
    return std::any_of(island.tiles.begin(), island.tiles.end(),
                       [&](const auto& record) { return record->buildingType == key; });
}
}  // namespace

std::vector<IslandMapStruct*> GameMap::getIslandsWithBuilding(const std::string& buildingType, int32_t allowedBiome) {
    std::vector<IslandMapStruct*> found;
    for (const auto& island : islands) {
        if (island->tiles.empty()) continue;
        // The first record's biome stands for the whole island, which is why islands without
        // records are skipped before this line.
        if (allowedBiome != BIOME_ANY && island->tiles.front()->biome != allowedBiome) continue;
        if (HasRecordWithKey(*island, buildingType)) found.push_back(island.get());
    }
    return found;
}

std::vector<IslandMapStruct*> GameMap::getUnvisitedIslandsWithBuilding(const std::string& buildingType,
                                                                       engine::Vector2 shipPos, float allowedDist,
                                                                       int32_t allowedBiome) {
    std::vector<IslandMapStruct*> found;
    for (const auto& island : islands) {
        if (island->visited || island->tiles.empty()) continue;
        // A negative distance lifts the limit. The limit itself is excluded: with 300 allowed, an
        // island at 299 passes and one at 300 does not, and 0 lets none through. The negated
        // comparison also rejects a distance that is not a number.
        if (allowedDist >= 0.f && !(engine::Vector2::Distance(shipPos, island->mapPos) < allowedDist)) continue;
        // Any negative biome means no restriction here, whereas getIslandsWithBuilding accepts
        // only BIOME_ANY for that.
        if (allowedBiome >= 0 && island->tiles.front()->biome != allowedBiome) continue;
        if (HasRecordWithKey(*island, buildingType)) found.push_back(island.get());
    }
    return found;
}

// The pointers refer to records the islands own, so they are valid only as long as those records
// stay on the map.
std::vector<IslandTileStruct*> GameMap::getAllBuildingsOfType(const std::string& buildingType) {
    std::vector<IslandTileStruct*> found;
    for (const auto& island : islands)
        for (const auto& record : island->tiles)
            if (record->buildingType == buildingType) found.push_back(record.get());
    return found;
}

// Each coordinate is divided by the cell size and clamped to the grid. On a 4-cell-wide grid, x =
// 500 gives 500 / 198 = 2.5 and so column 2, x = 900 gives 4 and is held at column 3, and x = -50
// gives column 0.
int32_t GameMap::GetTileIdByMapCoords(engine::Vector2 mapPos) const {
    if (mapTileWidth <= 0 || mapTileHeight <= 0) return BASIC;
    // Islands can drift off the grid (the fed fish swims out east): read the nearest edge cell.
    auto cell = [](float units, int32_t cellSize, int32_t cells) {
        const float index = std::floor(units / static_cast<float>(cellSize));
        if (!(index > 0.f)) return 0;  // also a position that is not a number
        // The limit is compared as a float, before the cast, because casting a float too large for
        // int32_t is undefined.
        if (index >= static_cast<float>(cells - 1)) return cells - 1;
        return static_cast<int32_t>(index);
    };
    const int32_t x = cell(mapPos.x, TILE_W, mapTileWidth);
    const int32_t y = cell(mapPos.y, TILE_H, mapTileHeight);
    return tileTypes[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// The mixed masks 10 and 11 match none of the three ranges and fall through to central, as does 0.
// Code 5, for example, is yellow.
int32_t GameMap::BiomeOfZone(int32_t code) {
    if (TileIsRedZone(code)) return BIOME_RED;
    if (TileIsYellowZone(code)) return BIOME_YELLOW;
    if (TileIsLightblueZone(code)) return BIOME_LIGHTBLUE;
    return BIOME_CENTRAL;
}

// The first origin of a good stays, and a second attempt changes nothing. The loader treats that
// false as a damaged file, while the generator only logs it.
bool GameMap::AddOrigin(const std::string& good, engine::Vector2 cell) {
    if (resourceOriginDictionary.Contains(good)) return false;
    resourceOriginDictionary.Set(good, cell);
    return true;
}

std::optional<engine::Vector2> GameMap::GetResourceOrigin(const std::string& good) const {
    const engine::Vector2* cell = resourceOriginDictionary.Find(good);
    return cell ? std::optional<engine::Vector2>(*cell) : std::nullopt;
}

// Draws a cell for each good in the order of TRADEABLE_GOODS. Running it on a map that already has
// origins keeps the old cells and logs an error for each good that has one.
void GameMap::GenerateResourceOrigins() {
    const int32_t cells = mapTileWidth * mapTileHeight;
    if (cells <= 0) {
        engine::Log::Error("GameMap.GenerateResourceOrigins - The map has no cells");
        return;
    }
    const int32_t n = static_cast<int32_t>(TRADEABLE_GOODS.size());
    const std::vector<int32_t> picked = Util::RandomEvenDistribution(n, cells);
    // Both sizes bound the loop. If fewer cells are returned than there are goods, the goods at
    // the end of the list get no origin and GetResourceOrigin returns none for them.
    for (int32_t k = 0; k < n && k < static_cast<int32_t>(picked.size()); ++k) {
        const std::string& good = TRADEABLE_GOODS[static_cast<size_t>(k)];
        const int32_t index = picked[static_cast<size_t>(k)];
        // Wheat grows in the far corner of every map.
        const engine::Vector2 cell = good == WHEAT
                                         ? engine::Vector2(static_cast<float>(mapTileWidth - 1), 0.f)
                                         : engine::Vector2(static_cast<float>(index / mapTileWidth),
                                                           static_cast<float>(index % mapTileWidth));
        if (!AddOrigin(good, cell))
            engine::Log::Error("GameMap.GenerateResourceOrigins - " + good + " already has an origin");
    }
}

// One island's day has a fixed order: wandering wise men move first, then every record ticks, then
// a moving fish is announced. The records therefore see the wise men's island after its move.
void GameMap::NewDayOnIsland(IslandMapStruct& island, int32_t dayNum) {
    if (island.islandType == IslandMapStruct::IslandType::Wisemen && !island.tiles.empty()) {
        if (auto* wanderer = dynamic_cast<WanderingTileStruct*>(island.tiles.front().get())) {
            wanderer->MoveAlongOrbit(island);
            ObserverEngine::ObserverMessage moved(IslandTileStruct::MAP_REPOSITION_MESSAGE);
            moved.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, wanderer->islandId);
            Post(moved);
        }
    }
    // By index: a record's news reaches the storage (and may be read by the next record) at once.
    for (size_t i = 0; i < island.tiles.size(); ++i) {
        IslandTileStruct& record = *island.tiles[i];
        record.NewDay(dayNum);
        if (island.ownership != IslandMapStruct::Ownership::ByPlayer ||
            record.buildingType != IslandTileStruct::STORAGE_IDENTIFICATOR)
            continue;
        // The check runs straight after the storage's own tick. Goods that records later in the
        // list deliver today can fill it, but the warning for that comes the next day at the
        // earliest.
        const auto* storage = RecordAs<const StorageTileStruct>(&record);
        if (storage && storage->inventory.CountFreeSlots() == 0)
            record.SendMapMessage(TranslationHandler::Translate(STORAGE_FULL_MESSAGE));
    }
    if (island.islandType == IslandMapStruct::IslandType::HugeFish && !island.tiles.empty()) {
        // stopMovement is read after the records have ticked, so a fish that stops during today's
        // tick is no longer announced.
        const auto* fish = dynamic_cast<const FishGodTileStruct*>(island.tiles.front().get());
        if (fish && !fish->stopMovement) {
            ObserverEngine::ObserverMessage moved(IslandTileStruct::MAP_REPOSITION_MESSAGE);
            moved.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, fish->islandId);
            Post(moved);
        }
    }
}

void GameMap::NewDay(int32_t dayNum) {
    for (size_t i = 0; i < islands.size(); ++i) NewDayOnIsland(*islands[i], dayNum);
    // The inn goal is refreshed only after every island has ticked, so its progress reflects the
    // finished day. Nothing happens when the map has no such goal or no game is active.
    auto* inns = dynamic_cast<SupplyInnsCondition*>(gamemodeSettings.GetCondition(Wincondition::SUPPLY_INNS));
    GameSession* session = ActiveSession::Get();
    if (inns && session) inns->RefreshProgress(*session);
}

// Every record of every island is ticked, whoever owns it. The inner loop goes by index for the
// same reason as the daily one.
void GameMap::NewMonth(int32_t monthNum) {
    for (const auto& island : islands)
        for (size_t i = 0; i < island->tiles.size(); ++i) island->tiles[i]->NewMonth(monthNum);
}

void GameMap::ConnectToTimeEvents() {
    ObserverEngine* bus = ObserverEngine::instance();
    // With no bus nothing is remembered, so a later call can still connect. A different bus is
    // joined as a new one, because only the last joined bus is compared.
    if (!bus || connectedBus_.Get() == bus) return;
    bus->AddListener(InGameTimer::TIMER_CHANNEL, this);
    bus->AddListener(IslandTileStruct::ISLAND_CHANNEL, this);
    connectedBus_ = bus;
}

void GameMap::Receive(const ObserverEngine::ObserverMessage& message) {
    // Views compare the length first: most keys are told apart without reading them.
    const std::string_view key = message.key;
    if (key == InGameTimer::NEW_DAY_MESSAGE) {
        NewDay(message.Get<int32_t>(InGameTimer::TIME_VALUE_KEY));
    } else if (key == InGameTimer::NEW_MONTH_MESSAGE) {
        NewMonth(message.Get<int32_t>(InGameTimer::TIME_VALUE_KEY));
    } else if (key == IslandTileStruct::RESOURCE_PRODUCED_MESSAGE) {
        // Without the add-to-storage flag the message is only news for other listeners, and the
        // goods must not be stored.
        if (message.Get<bool>(IslandTileStruct::RESOURCE_ADD_TO_STORAGE_KEY)) StoreProducedGoods(message);
    } else if (key == IslandTileStruct::MONEY_MADE_MESSAGE) {
        // The same flag decides whether the gold is paid out. Paid gold goes to the active session
        // rather than to an island, so it is lost when no game is active.
        if (!message.Get<bool>(IslandTileStruct::RESOURCE_ADD_TO_STORAGE_KEY)) return;
        if (GameSession* session = ActiveSession::Get())
            session->resources.ChangeMoneyBy(message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY));
    }
}

void GameMap::StoreProducedGoods(const ObserverEngine::ObserverMessage& message) {
    const int32_t index = message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY);
    // -1 marks goods that belong to no island and is passed over silently. Other positions outside
    // the list are logged.
    if (index == -1) return;
    if (index < 0 || index >= static_cast<int32_t>(islands.size())) {
        engine::Log::Warning("GameMap.Receive - Goods produced on unknown island " + std::to_string(index));
        return;
    }
    IslandMapStruct& island = *islands[static_cast<size_t>(index)];
    auto* storage =
        RecordAs<StorageTileStruct>(island.GetFirstTileWithType(IslandTileStruct::STORAGE_IDENTIFICATOR, false));
    if (!storage) return;  // no storage: the goods are lost
    // The key is read in place: the message outlives this call and nothing refills it meanwhile
    // (a nested post of the same kind gets a message of its own).
    std::string copied;
    const std::string* found = message.Find<std::string>(IslandTileStruct::RESOURCE_NAME_KEY);
    if (!found) copied = message.Get<std::string>(IslandTileStruct::RESOURCE_NAME_KEY);
    const std::string& good = found ? *found : copied;
    int32_t amount = message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY);
    // A message without a limit is treated like one whose limit is -1: no cap applies.
    const int32_t cap = message.Has(IslandTileStruct::RESOURCE_PRODUCTION_LIMIT)
                            ? message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCTION_LIMIT)
                            : -1;
    if (cap != -1) {
        // The cap counts what the storage already holds. With a cap of 50, 45 stored and 10
        // produced, only 5 are added; at 50 or more stored, nothing is.
        const int32_t stored = storage->inventory.CountAmount(good);
        if (stored >= cap) return;
        amount = std::min(amount, cap - stored);
    }
    // Zero and negative amounts stop here, so production messages can never take goods out of the
    // storage.
    if (amount < 1) return;
    // The amount passed on is the one already trimmed by the cap, so ProduceResource and the
    // inventory are given the same figure.
    storage->ProduceResource(good, amount, -1, false);
    storage->inventory.Add(good, amount, ResourceLoader::GetMaxStackSize(good));
    storage->inventory.AutoArrange();
}

int32_t GameMap::GetCapitalIslandId() const { return capitalIsland ? capitalIsland->islandId : -1; }

// On false, x and y are left untouched, so the caller must not rely on them.
bool GameMap::GetIslandMapPosition(int32_t islandId, float& x, float& y) const {
    const IslandMapStruct* island = GetIslandWithId(islandId);
    if (!island) return false;
    x = island->mapPos.x;
    y = island->mapPos.y;
    return true;
}

std::string GameMap::GetIslandName(int32_t islandId) const {
    // Name() may settle the special name key, which is only the island's display state.
    auto* island = const_cast<GameMap*>(this)->GetIslandWithId(islandId);
    return island ? island->Name() : "";
}

bool GameMap::PlayerOwnsIslandWithBuilding(const std::string& buildingKey) const {
    return std::any_of(islands.begin(), islands.end(), [&](const auto& island) {
        return island->ownership == IslandMapStruct::Ownership::ByPlayer && HasRecordWithKey(*island, buildingKey);
    });
}

// Each entry adds up the assigned workers of all records on one island and collects the ships of
// its shipping offices. The ship pointers point into the offices' own lists, so they should be
// used at once and not kept across changes to those lists.
std::vector<SessionMap::OwnedIsland> GameMap::GetPlayerOwnedIslands() const {
    std::vector<OwnedIsland> owned;
    for (const auto& island : islands) {
        if (island->ownership != IslandMapStruct::Ownership::ByPlayer) continue;
        OwnedIsland entry;
        for (const auto& record : island->tiles) {
            entry.workersAssigned += record->peopleAssigned;
            if (const auto* office = dynamic_cast<const ShippingOfficeTileStruct*>(record.get()))
                for (const ShipData& ship : office->availableShipList) entry.caravanOfficeShips.push_back(&ship);
        }
        owned.push_back(std::move(entry));
    }
    return owned;
}

int32_t GameMap::GetGoalType() const {
    return gamemodeSettings.wincondition ? static_cast<int32_t>(gamemodeSettings.wincondition->conditionType) : NO_GOAL;
}

std::optional<SessionMap::GoalState> GameMap::GetCondition(int32_t conditionType) const {
    const Wincondition* goal = gamemodeSettings.GetCondition(conditionType);
    if (!goal) return std::nullopt;
    return GoalState{goal->revealed, goal->triggered, goal->GetTargetIslandId(static_cast<const WinconditionMap*>(this))};
}

std::vector<Wincondition*> GameMap::GetWinconditionList() {
    return Wincondition::ListOf(gamemodeSettings.wincondition.get());
}

Wincondition* GameMap::GetMajorGoal(int32_t conditionType) { return gamemodeSettings.GetCondition(conditionType); }

// The first island with a shipwreck record decides the answer. The state is then read from that
// island's first record, and if that one is of another type the result is none, without looking at
// further islands.
std::optional<SessionMap::ShipwreckState> GameMap::GetShipwreckState() const {
    for (const auto& island : islands) {
        if (!HasRecordWithKey(*island, IslandTileStruct::SHIPWRECK_IDENTIFICATOR)) continue;
        const auto* wreck = dynamic_cast<const ShipWreckChickenTileStruct*>(island->tiles.front().get());
        if (!wreck) return std::nullopt;
        return ShipwreckState{wreck->status, wreck->chickenStage};
    }
    return std::nullopt;
}

// Picks its island the same way as GetShipwreckState, so both work on the same wreck. Without a
// wreck the call does nothing.
void GameMap::SetShipwreckStatus(int16_t status) {
    for (const auto& island : islands) {
        if (!HasRecordWithKey(*island, IslandTileStruct::SHIPWRECK_IDENTIFICATOR)) continue;
        if (auto* wreck = dynamic_cast<ShipWreckChickenTileStruct*>(island->tiles.front().get())) wreck->status = status;
        return;
    }
}

std::vector<WinconditionMap::GoalIsland> GameMap::GetGoalIslandsWithBuilding(const std::string& buildingKey) const {
    std::vector<GoalIsland> found;
    for (const auto& island : islands)
        if (HasRecordWithKey(*island, buildingKey))
            found.push_back({island->islandId, island->visited, GetIslandName(island->islandId)});
    return found;
}

// The text describes where the island lies as seen from the capital. It is empty when the id is
// unknown or the map has no capital.
std::string GameMap::GetDirectionFromCapital(int32_t islandId) const {
    const IslandMapStruct* island = GetIslandWithId(islandId);
    if (!island || !capitalIsland) return "";
    return capitalIsland->RelativePositionOfOtherCoordinatesAgainstThisIsle(island->mapPos.x, island->mapPos.y);
}

bool GameMap::IslandHasTile(int32_t islandId, const std::string& buildingKey) const {
    const IslandMapStruct* island = GetIslandWithId(islandId);
    return island && island->HasTile(buildingKey);
}

// -1 stands for both an unknown island and an island without an inn, so callers cannot tell the
// two apart.
int32_t GameMap::GetFirstInnTrustRating(int32_t islandId) const {
    const IslandMapStruct* island = GetIslandWithId(islandId);
    const auto* inn = island ? dynamic_cast<const InnTileStruct*>(
                                   island->GetFirstTileWithType(IslandTileStruct::INN_IDENTIFICATOR, false))
                             : nullptr;
    return inn ? inn->trustRating : -1;
}

// Returns a pointer to the bank's own field, so writing through it changes the bank directly. It
// is valid only while that record exists, and callers must handle nullptr for a map without a
// bank.
double* GameMap::GetBailOutBankInvestment() {
    for (const auto& island : islands) {
        if (!HasRecordWithKey(*island, IslandTileStruct::BANK_IDENTIFICATOR)) continue;
        auto* bank = dynamic_cast<BankTileStruct*>(island->tiles.front().get());
        return bank ? &bank->investment : nullptr;
    }
    return nullptr;
}

}  // namespace velmora
