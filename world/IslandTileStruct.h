#pragma once
// The record of one building on an island: what every building has (key, level, region, workers,
// flags, where it stands) and the operations the world and the screens call on each kind. Each
// building kind with state of its own derives from it.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ResourceCostHint.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class IslandTileStruct {
public:
    // Bus channel and message keys the records post their news with.
    static constexpr const char* ISLAND_CHANNEL = "ISLAND_DATA";
    static constexpr const char* RESOURCE_PRODUCED_MESSAGE = "RESOURCE_PRODUCED";
    static constexpr const char* RESOURCE_PRODUCED_MESSAGE_DISPLAY = "RESOURCE_PRODUCED_DISPLAY";
    static constexpr const char* MONEY_MADE_MESSAGE = "MONEY_MADE";
    static constexpr const char* MAP_ISLAND_MESSAGE = "MAP_ISLAND_MESSAGE";
    static constexpr const char* MAP_REPOSITION_MESSAGE = "MAP_REPOSITION_MESSAGE";
    // Payload indexes.
    static constexpr int32_t RESOURCE_NAME_KEY = 0;
    static constexpr int32_t RESOURCE_AMOUNT_KEY = 1;
    static constexpr int32_t RESOURCE_PRODUCED_WHERE_ISLAND_KEY = 2;
    static constexpr int32_t RESOURCE_PRODUCED_WHERE_TILE_KEY = 3;
    static constexpr int32_t RESOURCE_ADD_TO_STORAGE_KEY = 4;
    static constexpr int32_t MESSAGE_STRING_KEY = 5;
    static constexpr int32_t RESOURCE_PRODUCTION_LIMIT = 6;

    static constexpr int32_t GATHERING_HAPPENED_FLAG = 111;

    // Save versions at which the record base block changed.
    static constexpr int32_t VERSION_BIOME = 9;
    static constexpr int32_t VERSION_MANSION_KEY = 11;  // before it, "velmora_mansion" meant the gem mine site

    // Building keys.
    static constexpr const char* MARKET_IDENTIFICATOR = "velmora_market";
    static constexpr const char* GUILD_IDENTIFICATOR = "velmora_tradeguild";
    static constexpr const char* POSTOFFICE_IDENTIFICATOR = "velmora_postoffice";
    static constexpr const char* LUMBERMILL_IDENTIFICATOR = "velmora_lumbermill";
    static constexpr const char* LUMBERJACK_IDENTIFICATOR = "velmora_lumberjack";
    static constexpr const char* FOREST_IDENTIFICATOR = "velmora_forest";
    static constexpr const char* STONE_MINE_IDENTIFICATOR = "velmora_stone";
    static constexpr const char* GEM_MINE_IDENTIFICATOR = "velmora_gems";
    static constexpr const char* IRON_MINE_IDENTIFICATOR = "velmora_iron";
    static constexpr const char* APPLE_GROVE_IDENTIFIER = "velmora_apples";
    static constexpr const char* APPLE_GATHERER_IDENTIFICATOR = "velmora_apple_garden";
    static constexpr const char* OVEN_IDENTIFICATOR = "velmora_oven";
    static constexpr const char* FORGE_IDENTIFICATOR = "velmora_forge";
    static constexpr const char* TRADEPOST_IDENTIFICATOR = "velmora_tradepost";
    static constexpr const char* STORAGE_IDENTIFICATOR = "velmora_storage";
    static constexpr const char* GIANT_IDENTIFICATOR = "velmora_giants";
    static constexpr const char* HOUSE_IDENTIFICATOR = "velmora_house";
    static constexpr const char* FUEL_DEPOT_IDENTIFICATOR = "velmora_fueldepot";
    static constexpr const char* SHIP_SHOP_IDENTIFICATOR = "velmora_shipshop";
    static constexpr const char* SHIP_WORKSHOP_IDENTIFICATOR = "velmora_ship_workshop";
    static constexpr const char* LAKE_FISH_IDENTIFICATOR = "velmora_lake_island";
    static constexpr const char* HUGE_FISH_IDENTIFICATOR = "velmora_hugefish";
    static constexpr const char* STONE_QUARRY_IDENTIFICATOR = "velmora_stone_quarry";
    static constexpr const char* IRON_QUARRY_IDENTIFICATOR = "velmora_iron_quarry";
    static constexpr const char* GEM_QUARRY_IDENTIFICATOR = "velmora_gem_quarry";
    static constexpr const char* TOOL_WORKSHOP_IDENTIFICATOR = "velmora_tool_workshop";
    static constexpr const char* ALCHEMIST_IDENTIFICATOR = "velmora_alchemist";
    static constexpr const char* TAVERN_IDENTIFICATOR = "velmora_tavern";
    static constexpr const char* INN_IDENTIFICATOR = "velmora_inn";
    static constexpr const char* SAND_PIT_IDENTIFICATOR = "velmora_sandpit";
    static constexpr const char* SAND_MINE_IDENTIFICATOR = "velmora_sand_digging";
    static constexpr const char* WHEAT_FIELD_IDENTIFICATOR = "velmora_wheat_field";
    static constexpr const char* WHEAT_FARM_IDENTIFICATOR = "velmora_wheat_farm";
    static constexpr const char* WINDMILL_IDENTIFICATOR = "velmora_windmill";
    static constexpr const char* BANK_IDENTIFICATOR = "velmora_bank";
    static constexpr const char* LIGHTHOUSE_IDENTIFICATOR = "velmora_lighthouse";
    static constexpr const char* CARROT_IDENTIFICATOR = "velmora_carrot";
    static constexpr const char* GIANT_HAND_IDENTIFICATOR = "velmora_hands";
    static constexpr const char* SPECIAL_WORKSHOP_IDENTIFICATOR = "velmora_special_workshop";
    static constexpr const char* TRADE_HUB_STATUE_IDENTIFICATOR = "velmora_hub_statue";
    static constexpr const char* CARAVAN_OFFICE_IDENTIFICATOR = "velmora_caravan_office";
    static constexpr const char* SPICE_FIELD_IDENTIFICATOR = "velmora_spice_isle";
    static constexpr const char* SPICE_GATHERER_IDENTIFICATOR = "velmora_spice_gatherer";
    static constexpr const char* TEA_FIELD_IDENTIFICATOR = "velmora_tea_isle";
    static constexpr const char* TEA_GATHERER_IDENTIFICATOR = "velmora_tea_gatherer";
    static constexpr const char* MANSION_IDENTIFICATOR = "velmora_mansion";
    static constexpr const char* WISEMEN_IDENTIFICATOR = "velmora_wisemen";
    static constexpr const char* ORA_WORKSHOP_IDENTIFICATOR = "velmora_ora_workshop";
    static constexpr const char* GRIETTE_STATUE_EXPLORER_IDENTIFICATOR = "velmora_griette_explorer";
    static constexpr const char* GRIETTE_STATUE_MERCHANT_IDENTIFICATOR = "velmora_griette_merchant";
    static constexpr const char* GRIETTE_STATUE_BUILDER_IDENTIFICATOR = "velmora_griette_builder";
    static constexpr const char* GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR = "velmora_griette_musician";
    static constexpr const char* SHIPWRECK_IDENTIFICATOR = "velmora_shipwreck";
    static constexpr const char* WATER_TOWER_IDENTIFICATOR = "velmora_watertower";
    static constexpr const char* BOTANICAL_GARDEN_IDENTIFICATOR = "velmora_botanical";

    // Used only before Load.
    IslandTileStruct() = default;
    IslandTileStruct(std::string buildingType, int32_t buildingLevel, int32_t islandId, int32_t peopleToOperate);
    virtual ~IslandTileStruct() = default;

    // The record base block; subclasses read and write theirs after it.
    virtual void Load(engine::BinaryReader& reader, int32_t saveVer);
    virtual void Save(engine::BinaryWriter& writer) const;
    virtual void NewDay(int32_t dayNum);
    virtual void NewMonth(int32_t monthNum);
    // One line per good the building makes, with one day's amount; empty for a building that makes none.
    virtual std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const;
    virtual void Upgrade();
    virtual std::string getFactionKey() const;
    // The abandoned flag of the kinds that have one (trade post, house, ship shop); false for the rest.
    virtual bool IsAbandoned() const { return false; }

    // Goods made here: with addToStorage the map moves them into the island's storage under the
    // limit (-1 for none); otherwise it is a notice for the screens only.
    void ProduceResource(const std::string& key, int32_t amount, int32_t limit, bool addToStorage) const;
    void MakeMoney(int32_t amount, bool addToBalance) const;
    // A text the sea map shows at the island.
    void SendMapMessage(const std::string& text) const;

    int32_t getNeededPeopleAmount() const { return peopleToOperate - peopleAssigned; }
    bool canOperate() const { return getNeededPeopleAmount() <= 0; }
    bool HasFlag(int32_t flag) const;
    // The production factor of the island's water tower, 1 without a working one.
    float getWaterBonus() const;

    // The amount of lookingForOutput ("" for the recipe's own good) one craft of the recipe makes.
    static int32_t GetRecipeOutput(const std::string& recipeKey, const std::string& lookingForOutput);

    int32_t islandId = 0;
    int32_t tileId = 0;
    int32_t biome = 0;
    std::string buildingType;
    int32_t buildingLevel = 0;
    int32_t peopleToOperate = 0;
    int32_t peopleAssigned = 0;
    std::vector<int32_t> buildingFlags;

protected:
    // A captain's skill test: with the skill learnt, one draw against its effect; without it (or
    // without a game) it fails and draws nothing.
    static bool SkillTestPasses(int32_t skillId);
    // The effect fraction of a captain's skill in the active game, 0 without one.
    static float SkillEffect(int32_t skillId);
};

// The record as a T when it is one. The tick asks this of storages and towers thousands of times
// a day: a record of exactly that class is told by its type alone, before the general cast.
template <class T, class Record>
T* RecordAs(Record* record) {
    if (!record) return nullptr;
    if (typeid(*record) == typeid(T)) return static_cast<T*>(record);
    return dynamic_cast<T*>(record);
}

}  // namespace velmora
