/*
 * Turns a building's key into two kinds of object: the processor that lists its actions, and the
 * record that holds its state. Processors come from a table filled at run time through Register,
 * often by way of Registration objects, while record classes sit in a fixed table built here. The
 * two lookups treat an unknown key differently: a missing processor is logged and gives null, a
 * missing record class falls back to the plain IslandTileStruct. Registration has to come before
 * the first lookup of its key.
 */
#include "buildings/BuildingProcessorFactory.h"

#include <unordered_map>

#include "engine/platform/Log.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora {

namespace {

using Table = std::unordered_map<std::string, BuildingProcessorFactory::Creator>;

// Function-local so registrations running before main find it made.
Table& Processors() {
    static Table table;
    return table;
}

using RecordMaker = std::unique_ptr<IslandTileStruct> (*)(const std::string& key, int32_t islandId);

// One instance per record class gives them all the same plain function signature, so the table can
// hold simple pointers. It fits classes constructed from key, a number and island id.
template <class T>
std::unique_ptr<IslandTileStruct> NewRecord(const std::string& key, int32_t islandId) {
    return std::make_unique<T>(key, 0, islandId);
}

// This record is constructed with a fourth argument, which NewRecord does not pass, so it has its
// own maker of the same signature.
std::unique_ptr<IslandTileStruct> NewFuelDepot(const std::string& key, int32_t islandId) {
    return std::make_unique<FuelDepotTileStruct>(key, 0, islandId, uint8_t{1});
}

const std::unordered_map<std::string, RecordMaker>& RecordClasses() {
    // Built on the first call and constant from then on. A building whose record needs its own
    // class must have an entry here, or CreateTileStruct makes it a base record. Class and key
    // names need not match: the caravan office key makes a ShippingOfficeTileStruct.
    static const std::unordered_map<std::string, RecordMaker> table = {
        {IslandTileStruct::ALCHEMIST_IDENTIFICATOR, NewRecord<AlchemistTileStruct>},
        {IslandTileStruct::APPLE_GATHERER_IDENTIFICATOR, NewRecord<AppleGathererTileStruct>},
        {IslandTileStruct::BANK_IDENTIFICATOR, NewRecord<BankTileStruct>},
        {IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, NewRecord<ShippingOfficeTileStruct>},
        {IslandTileStruct::CARROT_IDENTIFICATOR, NewRecord<CarrotTileStruct>},
        {IslandTileStruct::FORGE_IDENTIFICATOR, NewRecord<ForgeTileStruct>},
        {IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, NewFuelDepot},
        {IslandTileStruct::GEM_QUARRY_IDENTIFICATOR, NewRecord<GemQuarryTileStruct>},
        {IslandTileStruct::INN_IDENTIFICATOR, NewRecord<InnTileStruct>},
        {IslandTileStruct::IRON_QUARRY_IDENTIFICATOR, NewRecord<IronQuarryTileStruct>},
        {IslandTileStruct::LUMBERJACK_IDENTIFICATOR, NewRecord<LumberjackTileStruct>},
        {IslandTileStruct::LUMBERMILL_IDENTIFICATOR, NewRecord<LumberMillTileStruct>},
        {IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, NewRecord<OrasWorkshopTileStruct>},
        {IslandTileStruct::OVEN_IDENTIFICATOR, NewRecord<OvenTileStruct>},
        {IslandTileStruct::SAND_MINE_IDENTIFICATOR, NewRecord<SandMineTileStruct>},
        {IslandTileStruct::SPICE_GATHERER_IDENTIFICATOR, NewRecord<SpiceGathererTileStruct>},
        {IslandTileStruct::STONE_QUARRY_IDENTIFICATOR, NewRecord<StoneQuarryTileStruct>},
        {IslandTileStruct::STORAGE_IDENTIFICATOR, NewRecord<StorageTileStruct>},
        {IslandTileStruct::TEA_GATHERER_IDENTIFICATOR, NewRecord<TeaGathererTileStruct>},
        {IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR, NewRecord<ToolWorkshopTileStruct>},
        {IslandTileStruct::WATER_TOWER_IDENTIFICATOR, NewRecord<WaterTowerTileStruct>},
        {IslandTileStruct::WHEAT_FARM_IDENTIFICATOR, NewRecord<WheatFarmTileStruct>},
        {IslandTileStruct::WINDMILL_IDENTIFICATOR, NewRecord<WindmillTileStruct>},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& BuildingProcessorFactory::PROCESSOR_KEYS() {
    // A plain list of names, separate from the processor table: adding a key here registers
    // nothing, and Register does not extend it. A new kind of building therefore needs both.
    // Several kinds have two keys, such as velmora_stone and velmora_stone_quarry.
    static const std::vector<std::string> keys = {
        "velmora_apples",        "velmora_apple_garden",    "velmora_forest",         "velmora_gems",
        "velmora_gem_quarry",    "velmora_iron",            "velmora_iron_quarry",    "velmora_lumberjack",
        "velmora_sandpit",       "velmora_sand_digging",    "velmora_spice_isle",     "velmora_spice_gatherer",
        "velmora_stone",         "velmora_stone_quarry",    "velmora_tea_isle",       "velmora_tea_gatherer",
        "velmora_wheat_field",   "velmora_wheat_farm",      "velmora_alchemist",      "velmora_forge",
        "velmora_lumbermill",    "velmora_oven",            "velmora_tool_workshop",  "velmora_windmill",
        "velmora_caravan_office", "velmora_lake_island",    "velmora_market",         "velmora_storage",
        "velmora_tradepost",     "velmora_watertower",      "velmora_bank",           "velmora_fueldepot",
        "velmora_house",         "velmora_inn",             "velmora_lighthouse",     "velmora_mansion",
        "velmora_ora_workshop",  "velmora_shipshop",        "velmora_ship_workshop",  "velmora_special_workshop",
        "velmora_postoffice",    "velmora_tradeguild",      "velmora_giants",         "velmora_hands",
        "velmora_hub_statue",    "velmora_griette_explorer", "velmora_griette_merchant", "velmora_griette_builder",
        "velmora_griette_musician", "velmora_wisemen",      "velmora_botanical",      "velmora_carrot",
        "velmora_hugefish",      "velmora_shipwreck",
    };
    return keys;
}

std::unique_ptr<BuildingProcessorFactory::Interactor> BuildingProcessorFactory::GetTileProcessor(
    IslandTileStruct* islandTile) {
    // No record is an ordinary case and gives null without a warning, unlike the unknown key
    // below.
    if (!islandTile) return nullptr;
    const Table& table = Processors();
    // find rather than operator[], which would insert an empty creator for an unknown key and make
    // IsRegistered answer true from then on.
    auto it = table.find(islandTile->buildingType);
    if (it == table.end()) {
        engine::Log::Warning("BuildingProcessorFactory.GetTileProcessor - No processor for " + islandTile->buildingType);
        return nullptr;
    }
    // The creator receives the bare pointer and the record stays with its owner. A processor
    // derived from BuildingProcessor keeps that pointer, so the record must outlive it.
    return it->second(islandTile);
}

std::unique_ptr<IslandTileStruct> BuildingProcessorFactory::CreateTileStruct(const std::string& tileName,
                                                                             int32_t /*v*/, int32_t islandId) {
    // The second parameter is ignored; the makers and the fallback pass 0 in its place.
    const auto& classes = RecordClasses();
    auto it = classes.find(tileName);
    if (it != classes.end()) return it->second(tileName, islandId);
    // Many keys have no class of their own, velmora_market for one, so this is a normal outcome
    // and the caller always gets a record.
    return std::make_unique<IslandTileStruct>(tileName, 0, islandId, 0);
}

void BuildingProcessorFactory::Register(const std::string& key, Creator creator) {
    // A later registration of the same key replaces the earlier one, with no warning.
    // Unregistering it afterwards removes the key altogether and does not bring the earlier
    // creator back.
    Processors()[key] = std::move(creator);
}

// Erasing a key that is not in the table does nothing, so this can be called twice.
void BuildingProcessorFactory::Unregister(const std::string& key) { Processors().erase(key); }

bool BuildingProcessorFactory::IsRegistered(const std::string& key) { return Processors().count(key) > 0; }

BuildingProcessorFactory::Registration::Registration(std::initializer_list<const char*> keys, Creator creator) {
    // Each key gets its own copy of the creator. Moving it into the first call would leave nothing
    // usable for the keys after it.
    for (const char* key : keys) Register(key, creator);
}

}  // namespace velmora
