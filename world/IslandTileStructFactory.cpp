/*
 * Turns the building key of a saved record into an empty record object of the matching class,
 * which the caller then fills from the file. The built-in pairs of key and maker live in one table
 * that is created on first use and shared by loading, registration and lookup. Loading goes from
 * the mansion's version check to the table, and ends with a plain IslandTileStruct when no maker
 * fits. Nothing locks the table once it has been built, so registration and loading must not
 * overlap on different threads.
 */
#include "world/IslandTileStructFactory.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora {

namespace {

using Table = std::unordered_map<std::string, IslandTileStructFactory::Creator>;

// Wraps the default constructor of T in a Creator. A class listed in the table must therefore
// derive from IslandTileStruct and be constructible without arguments, or the table will not
// compile.
template <class T>
IslandTileStructFactory::Creator Make() {
    return [] { return std::make_unique<T>(); };
}

// Hands out a reference so that Register changes the very map that CreateForLoad and IsRegistered
// search; a copy would lose the registrations.
Table& Creators() {
    // Built on the first call, whichever method makes it, so a Register call during start-up
    // already finds the built-in entries. If a key appeared twice in this list, the first entry
    // would stay and the later one would be dropped silently. Several keys may share a class, as
    // the five statue keys do.
    static Table table = {
        {IslandTileStruct::MANSION_IDENTIFICATOR, Make<MansionTileStruct>()},
        {IslandTileStruct::IRON_QUARRY_IDENTIFICATOR, Make<IronQuarryTileStruct>()},
        {IslandTileStruct::BANK_IDENTIFICATOR, Make<BankTileStruct>()},
        {IslandTileStruct::WHEAT_FARM_IDENTIFICATOR, Make<WheatFarmTileStruct>()},
        {IslandTileStruct::GIANT_HAND_IDENTIFICATOR, Make<GiantHandsTileStruct>()},
        {IslandTileStruct::WINDMILL_IDENTIFICATOR, Make<WindmillTileStruct>()},
        {IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, Make<OrasWorkshopTileStruct>()},
        {IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, Make<FuelDepotTileStruct>()},
        {IslandTileStruct::INN_IDENTIFICATOR, Make<InnTileStruct>()},
        {IslandTileStruct::MARKET_IDENTIFICATOR, Make<MarketTileStruct>()},
        {IslandTileStruct::OVEN_IDENTIFICATOR, Make<OvenTileStruct>()},
        {IslandTileStruct::HOUSE_IDENTIFICATOR, Make<HouseTileStruct>()},
        {IslandTileStruct::ALCHEMIST_IDENTIFICATOR, Make<AlchemistTileStruct>()},
        {IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, Make<ShippingOfficeTileStruct>()},
        {IslandTileStruct::STORAGE_IDENTIFICATOR, Make<StorageTileStruct>()},
        {IslandTileStruct::LUMBERJACK_IDENTIFICATOR, Make<LumberjackTileStruct>()},
        {IslandTileStruct::GUILD_IDENTIFICATOR, Make<TradeGuildTileStruct>()},
        {IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, Make<BotanicalGardenTileStruct>()},
        {IslandTileStruct::TEA_GATHERER_IDENTIFICATOR, Make<TeaGathererTileStruct>()},
        {IslandTileStruct::FORGE_IDENTIFICATOR, Make<ForgeTileStruct>()},
        {IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR, Make<ToolWorkshopTileStruct>()},
        {IslandTileStruct::STONE_QUARRY_IDENTIFICATOR, Make<StoneQuarryTileStruct>()},
        {IslandTileStruct::WATER_TOWER_IDENTIFICATOR, Make<WaterTowerTileStruct>()},
        {IslandTileStruct::SAND_MINE_IDENTIFICATOR, Make<SandMineTileStruct>()},
        {IslandTileStruct::CARROT_IDENTIFICATOR, Make<CarrotTileStruct>()},
        {IslandTileStruct::LUMBERMILL_IDENTIFICATOR, Make<LumberMillTileStruct>()},
        {IslandTileStruct::SPICE_GATHERER_IDENTIFICATOR, Make<SpiceGathererTileStruct>()},
        {IslandTileStruct::GEM_QUARRY_IDENTIFICATOR, Make<GemQuarryTileStruct>()},
        {IslandTileStruct::APPLE_GATHERER_IDENTIFICATOR, Make<AppleGathererTileStruct>()},
        {IslandTileStruct::HUGE_FISH_IDENTIFICATOR, Make<FishGodTileStruct>()},
        {IslandTileStruct::SHIPWRECK_IDENTIFICATOR, Make<ShipWreckChickenTileStruct>()},
        {IslandTileStruct::SHIP_SHOP_IDENTIFICATOR, Make<ShipVendorTileStruct>()},
        {IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR, Make<StatueTileStruct>()},
        {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR, Make<StatueTileStruct>()},
        {IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR, Make<StatueTileStruct>()},
        {IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR, Make<StatueTileStruct>()},
        {IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR, Make<StatueTileStruct>()},
    };
    return table;
}

// Kinds with a record class of their own that another part of the world registers. Reading one
// as a plain record would misread every byte after it, so its absence is worth a loud line.
bool ExpectsRegistration(const std::string& key) {
    // Neither key is in the built-in table, so both are found only after a Register call.
    return key == IslandTileStruct::TRADEPOST_IDENTIFICATOR || key == IslandTileStruct::WISEMEN_IDENTIFICATOR;
}

}  // namespace

// The version check has to come before the lookup, because the table holds the mansion's key too
// and would give an old gem mine site a MansionTileStruct. A file of version VERSION_MANSION_KEY -
// 1 gets the plain record, while one of VERSION_MANSION_KEY goes on to the table. The result is
// null only if a registered maker returns null.
std::unique_ptr<IslandTileStruct> IslandTileStructFactory::CreateForLoad(const std::string& key, int32_t saveVer) {
    // Old files used the mansion's key for the gem mine site, which has no state of its own.
    if (key == IslandTileStruct::MANSION_IDENTIFICATOR && saveVer < IslandTileStruct::VERSION_MANSION_KEY)
        return std::make_unique<IslandTileStruct>();
    const Table& table = Creators();
    auto it = table.find(key);
    if (it != table.end()) return it->second();
    // The log does not stop the load, as the plain record below is still returned. Other keys
    // without a maker arrive here silently, which is the normal path for kinds such as the forest
    // or the lake that the map generator creates as plain records.
    if (ExpectsRegistration(key))
        engine::Log::Error("IslandTileStructFactory.CreateForLoad - No record class registered for " + key);
    return std::make_unique<IslandTileStruct>();
}

// Answers from the key alone; the version plays no part. Keep the set in step with AddTypeRecords
// in the map generator, which names the giants, huge fish, carrot, giant hands and botanical
// garden islands after these same keys.
bool IslandTileStructFactory::SetsSpecialIslandName(const std::string& key, int32_t /*saveVer*/) {
    static const std::unordered_set<std::string> naming = {
        IslandTileStruct::GIANT_IDENTIFICATOR,       IslandTileStruct::GIANT_HAND_IDENTIFICATOR,
        IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, IslandTileStruct::CARROT_IDENTIFICATOR,
        IslandTileStruct::HUGE_FISH_IDENTIFICATOR,   IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR,
    };
    return naming.count(key) > 0;
}

// The last registration of a key wins, even over a built-in class. Records made before it keep the
// class they were made with.
void IslandTileStructFactory::Register(const std::string& key, Creator creator) {
    // Calling an empty std::function throws std::bad_function_call, so one is turned away here
    // instead of failing later in CreateForLoad. An earlier maker for the key stays in place.
    if (!creator) {
        engine::Log::Warning("IslandTileStructFactory.Register - No maker given for " + key);
        return;
    }
    Creators()[key] = std::move(creator);
}

bool IslandTileStructFactory::IsRegistered(const std::string& key) { return Creators().count(key) > 0; }

}  // namespace velmora
