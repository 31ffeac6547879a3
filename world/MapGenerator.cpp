/*
 * Builds a new game's map in three stages: it paints the coloured zones onto the grid, plans one
 * island per cell, and turns the plans into islands with their building records. The plan list
 * ties the stages together, as rare islands claim cells first and cities fill what is left. Zones
 * must be painted before planning, since getBiome reads them to choose cells and city buildings.
 * The static abandonedCity carries the campaign's deserted city from planning to building, so two
 * runs must not overlap. The stages share engine::Random, so an added or moved draw changes those
 * after it.
 */
#include "world/MapGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/FactionRelationship.h"
#include "core/ResourceContainer.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/IslandTileStruct.h"
#include "world/ShipGenerator.h"
#include "world/records/BankTileStruct.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"
#include "world/goals/Wincondition.h"

namespace velmora {

namespace {

using Tile = IslandTileStruct;
using IslandType = MapGenerator::IslandType;
using Ownership = MapGenerator::Ownership;
using Plan = MapGenerator::PredefinedTile;
using Records = std::vector<std::unique_ptr<IslandTileStruct>>;
using ShipType = ShipData::SHIP_TYPE;

constexpr int32_t GOAL_PLANT_PLANTS = Wincondition::PLANT_PLANTS;
constexpr int32_t GOAL_FEED_THE_MONSTER = Wincondition::FEED_THE_MONSTER;
constexpr int32_t GOAL_BUILD_A_LIGHTHOUSE = Wincondition::BUILD_A_LIGHTHOUSE;
constexpr int32_t GOAL_SUPPLY_INNS = Wincondition::SUPPLY_INNS;
constexpr int32_t GOAL_STORY_CAMPAIGN_MULTIPLE = Wincondition::STORY_CAMPAIGN_MULTIPLE;

// Inns a map gets when the goal does not ask for a number of them.
constexpr int32_t DEFAULT_INNS = 2;
// Reached four steps away from the middle cell; see AddCityRecords.
constexpr int32_t MAX_FUEL_COST = 5;
// Used as the exclusive upper bound of a random draw, so the days run from 0 to 4.
constexpr int32_t WEEKDAYS = 5;

constexpr const char* kCarrotFactionKey = "velmora_carrot";

bool HasGoal(const GameMap::MapSettings& settings, int32_t type) { return settings.GetCondition(type) != nullptr; }

// As many inns as the inns goal asks for, else a couple for bread and juice trade.
int32_t InnTarget(const GameMap::MapSettings& settings) {
    // A goal's number is taken as it stands, so a target of 7 asks for seven inns; without the
    // goal the answer is 2.
    const Wincondition* inns = settings.GetCondition(GOAL_SUPPLY_INNS);
    return inns ? inns->targetProgress : DEFAULT_INNS;
}

// A goal asking for more inns than found a city could never be reached.
void LowerInnTarget(const GameMap::MapSettings& settings, int32_t placed) {
    // GetCondition hands out a writable pointer even from const settings, so this changes the goal
    // itself. It can only lower the target: with 8 wanted and 6 placed it becomes 6, with 8 placed
    // it stays.
    if (Wincondition* inns = settings.GetCondition(GOAL_SUPPLY_INNS); inns && placed < inns->targetProgress)
        inns->targetProgress = placed;
}

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool InGrid(const GameMap& map, int32_t x, int32_t y) {
    // The grid is indexed by column first, so x is held against the width and y against the
    // height. The test must come before the casts to size_t, where -1 would become a huge index.
    return x >= 0 && y >= 0 && x < map.mapTileWidth && y < map.mapTileHeight;
}

// Zone code of a cell; cells beyond the edge read as open sea.
int32_t CodeAt(const GameMap& map, int32_t x, int32_t y) {
    // Reading BASIC outside the grid lets getBiome look one cell past a border at the map's edge
    // without a check of its own.
    return InGrid(map, x, y) ? map.tileTypes[static_cast<size_t>(x)][static_cast<size_t>(y)] : GameMap::BASIC;
}

// Zones near the edge of a small map reach past it; those cells are simply not there.
void SetCode(GameMap& map, int32_t x, int32_t y, int32_t code) {
    if (InGrid(map, x, y)) map.tileTypes[static_cast<size_t>(x)][static_cast<size_t>(y)] = code;
}

int32_t RoundedShare(int32_t cells, float ratio) {
    // In the default rounding mode nearbyint sends halves to the even neighbour: 10 cells at 0.25
    // give 2.5 and so 2, 14 cells give 3.5 and so 4. Small maps can round to 0, which is why the
    // callers set a lower limit with std::max.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(cells) * ratio));
}

float Diagonal(int32_t n) { return Util::SqrtEvenSidedTriangle(static_cast<float>(n)); }

std::vector<Util::DistanceWeight> Bands(std::initializer_list<Util::DistanceWeight> bands) { return bands; }

// For buildings without a record class of their own. Their keys should have no entry in
// IslandTileStructFactory either, so that loading makes the same plain class again.
std::unique_ptr<Tile> Plain(const std::string& key, int32_t islandId) {
    return std::make_unique<Tile>(key, 0, islandId, 0);
}

// Five plus the straight-line distance to the middle cell, with the fraction cut off. On a 12 by
// 12 map the middle is 6:6, so a house at 9:2 has dx -3 and dy 4, lies 5 away and costs 10. The
// uint8_t holds at most 255, enough for distances up to 250.
uint8_t HireCost(int32_t W, int32_t H, int32_t x, int32_t y) {
    const auto dx = static_cast<float>(W / 2 - x);
    const auto dy = static_cast<float>(H / 2 - y);
    return static_cast<uint8_t>(5 + static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)));
}

std::unique_ptr<Tile> MakeHouse(int32_t W, int32_t H, int32_t x, int32_t y, int32_t islandId, bool abandoned) {
    const uint8_t cost = HireCost(W, H, x, y);
    const int32_t growthDay = engine::Random::Range(0, WEEKDAYS);
    return std::make_unique<HouseTileStruct>(Tile::HOUSE_IDENTIFICATOR, 0, islandId, cost, growthDay, abandoned);
}

std::unique_ptr<Tile> MakeTradePost(const GameMap& map, int32_t x, int32_t y, int32_t islandId, int32_t biome,
                                    bool capital, bool abandoned) {
    const int32_t refreshDay = engine::Random::Range(0, WEEKDAYS);
    return std::make_unique<TradePostTileStruct>(Tile::TRADEPOST_IDENTIFICATOR, 0, islandId,
                                                 ResourceContainer(TradePostTileStruct::CONTAINER_SIZE), refreshDay,
                                                 map.resourceOriginDictionary, x, y, biome, capital, abandoned);
}

// Each entry in the list yields one freshly generated ship, in list order, so a type listed twice
// would put two ships on sale.
std::unique_ptr<Tile> MakeVendor(std::vector<ShipType> stock, int32_t islandId, bool abandoned) {
    std::vector<ShipData> ships;
    ships.reserve(stock.size());
    for (ShipType type : stock) ships.push_back(ShipGenerator::GenerateShip(type));
    return std::make_unique<ShipVendorTileStruct>(Tile::SHIP_SHOP_IDENTIFICATOR, 0, islandId, std::move(ships),
                                                  abandoned);
}

bool IsStatueKey(const std::string& key) {
    return key == Tile::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR || key == Tile::GRIETTE_STATUE_BUILDER_IDENTIFICATOR ||
           key == Tile::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR || key == Tile::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR;
}

// The records a city's building list names, in list order.
void AddCityRecords(Records& records, const GameMap& map, const Plan& plan, int32_t x, int32_t y, int32_t islandId,
                    bool capital, bool abandoned) {
    const int32_t W = map.mapTileWidth;
    const int32_t H = map.mapTileHeight;
    // The capital passes this test, because AddIslandForCell sets its biome to central. Cities in
    // a coloured zone get no depot.
    if (plan.biome == MapGenerator::BIOME_CENTRAL) {
        // Fuel costs more the farther the city lies from the capital.
        const int32_t d = std::abs(x - W / 2) + std::abs(y - H / 2);
        // The distance d counts steps along columns and rows. The capital has d 0 and pays 1, a
        // neighbouring cell pays 2, and from d 4 on the price stays at 5.
        records.push_back(std::make_unique<FuelDepotTileStruct>(Tile::FUEL_DEPOT_IDENTIFICATOR, 0, islandId,
                                                                static_cast<uint8_t>(std::min(d + 1, MAX_FUEL_COST))));
    }
    // A building that gains a record class needs its own branch in this chain; without one it
    // falls through to the plain record and starts the game without its state.
    for (const std::string& key : plan.preDefinedTiles) {
        if (key == Tile::TRADEPOST_IDENTIFICATOR) {
            records.push_back(MakeTradePost(map, x, y, islandId, plan.biome, capital, abandoned));
        } else if (key == Tile::HOUSE_IDENTIFICATOR) {
            records.push_back(MakeHouse(W, H, x, y, islandId, abandoned));
        } else if (key == Tile::GUILD_IDENTIFICATOR) {
            records.push_back(std::make_unique<TradeGuildTileStruct>(key, 0, islandId, plan.biome));
        } else if (key == Tile::INN_IDENTIFICATOR) {
            records.push_back(std::make_unique<InnTileStruct>(key, 0, islandId));
        } else if (IsStatueKey(key)) {
            records.push_back(std::make_unique<StatueTileStruct>(key, 0, islandId));
        } else {
            // The ship workshop, lighthouse and post office keep no state of their own.
            records.push_back(Plain(key, islandId));
        }
    }
}

// The records of every island type but the city, and the special name that replaces the deck's.
std::string AddTypeRecords(Records& records, GameMap& map, IslandMapStruct& island) {
    const int32_t id = island.islandId;
    // The returned text is a translation key, and an empty one keeps the deck name. Types without
    // a case add no record: cities go through AddCityRecords instead, and AddCampaignIslands
    // builds the sages and the hidden treasure itself.
    switch (island.islandType) {
        case IslandType::Market:
            records.push_back(std::make_unique<MarketTileStruct>(Tile::MARKET_IDENTIFICATOR, 0, id));
            return "";
        case IslandType::Forest: records.push_back(Plain(Tile::FOREST_IDENTIFICATOR, id)); return "";
        case IslandType::GemMine: records.push_back(Plain(Tile::GEM_MINE_IDENTIFICATOR, id)); return "";
        case IslandType::StoneMine: records.push_back(Plain(Tile::STONE_MINE_IDENTIFICATOR, id)); return "";
        case IslandType::Lake: records.push_back(Plain(Tile::LAKE_FISH_IDENTIFICATOR, id)); return "";
        case IslandType::IronMine: records.push_back(Plain(Tile::IRON_MINE_IDENTIFICATOR, id)); return "";
        case IslandType::Apples: records.push_back(Plain(Tile::APPLE_GROVE_IDENTIFIER, id)); return "";
        case IslandType::Sand: records.push_back(Plain(Tile::SAND_PIT_IDENTIFICATOR, id)); return "";
        case IslandType::Wheat: records.push_back(Plain(Tile::WHEAT_FIELD_IDENTIFICATOR, id)); return "";
        case IslandType::Tea: records.push_back(Plain(Tile::TEA_FIELD_IDENTIFICATOR, id)); return "";
        case IslandType::Spices: records.push_back(Plain(Tile::SPICE_FIELD_IDENTIFICATOR, id)); return "";
        case IslandType::Giants:
            records.push_back(Plain(Tile::GIANT_IDENTIFICATOR, id));
            return Tile::GIANT_IDENTIFICATOR;
        case IslandType::HugeFish:
            records.push_back(std::make_unique<FishGodTileStruct>(Tile::HUGE_FISH_IDENTIFICATOR, 0, id, island.mapPos));
            return Tile::HUGE_FISH_IDENTIFICATOR;
        case IslandType::Bank:
            records.push_back(std::make_unique<BankTileStruct>(Tile::BANK_IDENTIFICATOR, 0, id));
            return "";
        case IslandType::Carrot:
            // The faction arrives together with the island, so a map that had no free cell for the
            // carrot does not get the faction here either.
            map.factions.AddFaction(FactionRelationship::Faction(
                kCarrotFactionKey, TranslationHandler::Translate("carrot_faction_name"),
                {{"carrot_friend_acuaintance", "carrot_friend_acuaintance_desc", 30},
                 {"carrot_friend_friend", "carrot_friend_friend_desc", 60}}));
            records.push_back(std::make_unique<CarrotTileStruct>(Tile::CARROT_IDENTIFICATOR, 0, id));
            return Tile::CARROT_IDENTIFICATOR;
        case IslandType::GiantHands:
            records.push_back(std::make_unique<GiantHandsTileStruct>(Tile::GIANT_HAND_IDENTIFICATOR, 0, id));
            return Tile::GIANT_HAND_IDENTIFICATOR;
        case IslandType::TradeHub:
            // The hub's statue is not added here. AddIslandForCell puts it on the late list, so
            // that it keeps its place behind the shuffled records.
            records.push_back(Plain(Tile::SPECIAL_WORKSHOP_IDENTIFICATOR, id));
            return "trade_hub_island";
        case IslandType::Mansion:
            records.push_back(std::make_unique<MansionTileStruct>(Tile::MANSION_IDENTIFICATOR, 0, id));
            return "";
        case IslandType::Shipwreck:
            records.push_back(std::make_unique<ShipWreckChickenTileStruct>(Tile::SHIPWRECK_IDENTIFICATOR, 0, id));
            return "";
        case IslandType::Botanical:
            records.push_back(std::make_unique<BotanicalGardenTileStruct>(Tile::BOTANICAL_GARDEN_IDENTIFICATOR, 0, id));
            return Tile::BOTANICAL_GARDEN_IDENTIFICATOR;
        default: return "";
    }
}

// The buildings that come after the shuffle, in list order.
void AddLateRecords(Records& records, const GameMap& map, const std::vector<std::string>& buildings,
                    const std::vector<std::string>& lateBuildings, int32_t biome, int32_t x, int32_t y,
                    int32_t islandId, bool capital, bool abandoned) {
    for (const std::string& key : lateBuildings) {
        if (key == Tile::SHIP_SHOP_IDENTIFICATOR) {
            std::vector<ShipType> stock;
            if (biome == MapGenerator::BIOME_CENTRAL) {
                stock = {ShipType::VERY_SMOL, ShipType::SMOL, ShipType::MEDIUM};
                // The integer Range leaves out its upper bound, so the draw is 0 or 1 and every
                // second central yard on average also sells a LARGE ship.
                if (engine::Random::Range(0, 2) == 1) stock.push_back(ShipType::LARGE);
            } else {
                // The yellow and light-blue yards sell each other's zone ship.
                if (biome == MapGenerator::BIOME_RED) stock = {ShipType::LARGE, ShipType::REDZONE, ShipType::YUGE};
                else if (biome == MapGenerator::BIOME_YELLOW)
                    stock = {ShipType::LARGE, ShipType::YUGE, ShipType::LIGHTBLUEZONE};
                else stock = {ShipType::LARGE, ShipType::YELLOWZONE, ShipType::YUGE};
                // A yard in the zones brings its own crew quarters.
                if (!Contains(buildings, Tile::HOUSE_IDENTIFICATOR))
                    records.push_back(MakeHouse(map.mapTileWidth, map.mapTileHeight, x, y, islandId, abandoned));
            }
            // Crew quarters, where they were needed, are already in the list, so the house stands
            // before the vendor.
            records.push_back(MakeVendor(std::move(stock), islandId, abandoned));
        } else if (key == Tile::TRADE_HUB_STATUE_IDENTIFICATOR || IsStatueKey(key)) {
            records.push_back(std::make_unique<StatueTileStruct>(key, 0, islandId));
        } else {
            records.push_back(Plain(key, islandId));
        }
    }
    // The capital's cell is claimed before the other cities receive their ship shops, so its late
    // list has none and this branch supplies one. The check keeps the island to a single vendor if
    // a plan should ever list a shop for it.
    if (capital && !Contains(lateBuildings, Tile::SHIP_SHOP_IDENTIFICATOR)) {
        // The first ships a player can buy.
        records.push_back(MakeVendor({ShipType::STARTER, ShipType::TINY}, islandId, false));
    }
}

void AddRecordsToIsland(IslandMapStruct& island, Records records, int32_t biome) {
    for (auto& record : records) {
        // Stamped here for all records of the island, just before the island takes them over.
        // Records that bypass this function, as those in AddCampaignIslands do, keep the biome
        // their constructor gave them.
        record->biome = biome;
        island.AddTile(std::move(record));
    }
}

bool IsYellow(int32_t code) { return GameMap::TileIsYellowZone(code); }

}  // namespace

// The 26 beginnings and 27 endings make 702 names. Adding to either list raises the number of
// cells a map can have before names repeat.
const std::vector<std::string> MapGenerator::NAME_PREFIX_LIST = {
    "Gold",  "White", "Red",    "Green",  "Blue",  "Sea",   "Sky",    "Land", "Raven",
    "South", "North", "Silver", "Copper", "Iron",  "Mist",  "Light",  "Cloud", "Alder",
    "Brad",  "Bright", "Castle", "Far",   "Park",  "Kings", "Stone",  "Edge"};

const std::vector<std::string> MapGenerator::NAME_POSTFIX_LIST = {
    "shire", "mount", "tree", "isle", "pole", "ham",  "place", "hold", "bury",
    "burgh", "ford",  "worth", "ville", "dale", "view", "port",  "kirk", "field",
    "burn",  "haven", "by",   "lock",  "low",  "peak", "fell",  "scar", "crag"};

// Set by GetPreGeneratedTiles and read by AddIslandForCell, which marks the records of this cell
// as abandoned. It stays empty without the campaign goal, or when no cell was free for the city.
std::optional<MapGenerator::PredefinedTile> MapGenerator::abandonedCity;

std::string MapGenerator::IslandTypeName(IslandType type) {
    // Indexed by the enum's value, so the names must stay in the order of IslandType and a new
    // type needs its name at the matching place. A value outside the 25 entries, a negative one
    // included, is written as a number.
    static const std::array<const char*, 25> names = {
        "None",       "Market",   "City",     "Forest",   "LumberCamp", "GemMine", "StoneMine",
        "Giants",     "Lake",     "IronMine", "HugeFish", "Apples",     "Sand",    "Bank",
        "Carrot",     "GiantHands", "TradeHub", "Wheat",  "Tea",        "Spices",  "Mansion",
        "Wisemen",    "HiddenTreasure", "Shipwreck", "Botanical"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::to_string(static_cast<int32_t>(type));
}

// Depth of the coloured zones in rows: a third of the map, raised to an even number. 12 rows give
// 4, 15 rows give 5 and then 6, and 2 rows give 0. The area painters draw their borders in blocks
// of two rows, and an odd depth would cut the last block in half.
int32_t MapGenerator::ZoneDepth(int32_t H) {
    int32_t n = H / 3;
    if (n % 2 != 0) ++n;
    return n;
}

std::unique_ptr<GameMap> MapGenerator::Generate(int32_t width, int32_t height, GameMap::MapSettings gameSettings) {
    // A city left over from an earlier game would mark a cell of this map as abandoned.
    abandonedCity.reset();
    engine::Log::Info("Generating map with W:" + std::to_string(width) + " and H:" + std::to_string(height));
    auto map = std::make_unique<GameMap>(width, height, std::move(gameSettings));
    // The map object exists by now, so the caller gets one without generated islands rather than
    // null. Going on would also index a grid that has no cells.
    if (width < 1 || height < 1) {
        engine::Log::Error("MapGenerator.Generate - A map needs at least one cell, not " + std::to_string(width) +
                           " x " + std::to_string(height));
        return map;
    }
    const int32_t W = map->mapTileWidth;
    const int32_t H = map->mapTileHeight;
    const GameMap::MapSettings& settings = map->gamemodeSettings;

    // Red and yellow must come before light blue, which reads the codes they left behind to choose
    // its blended borders.
    FillRedArea(*map, W, H);
    FillYellowArea(*map, H);
    FillLightBlueArea(*map, W, H);

    const std::vector<std::string> names = GeneratePossibleIslandNameList();
    // A 26 by 27 map uses each of the 702 names once. With 30 by 30 cells, 198 names come round a
    // second time, because the modulo in the cell loop starts the list again.
    if (static_cast<size_t>(W) * static_cast<size_t>(H) > names.size()) {
        engine::Log::Warning("MapGenerator.Generate - More cells than island names; names repeat after " +
                             std::to_string(names.size()));
    }

    engine::Log::Info("Adding pre-generated tiles");
    // Planning may lower the inns goal. Since settings refers to the map's own copy, the map is
    // built with the lowered goal.
    const PlanList plans = GetPreGeneratedTiles(W, H, *map, settings);
    engine::Log::Info("Done");

    for (int32_t i = 0; i < 4; ++i) {
        map->factions.AddFaction(FactionRelationship::Faction("velmora_tradeguild_" + std::to_string(i),
                                                              TranslationHandler::Translate("guild_faction_name"),
                                                              FactionRelationship::TradeGuildTiers()));
    }
    map->factions.AddFaction(FactionRelationship::Faction(
        "velmora_shipshop", TranslationHandler::Translate("ship_faction_name"), FactionRelationship::ShipwrightTiers()));

    // Has to run before the cell loop, because MakeTradePost builds each trade post from
    // map.resourceOriginDictionary.
    map->GenerateResourceOrigins();

    size_t nameCounter = 0;
    // Walks column by column and spends one name on each cell, including those whose island later
    // gets a special name.
    for (int32_t x = 0; x < W; ++x) {
        for (int32_t y = 0; y < H; ++y) {
            AddIslandForCell(*map, settings, plans, x, y, names[nameCounter % names.size()]);
            ++nameCounter;
        }
    }

    // Comes last, so that the islands of the grid keep the unbroken run of ids they got in the
    // cell loop.
    if (HasGoal(settings, GOAL_STORY_CAMPAIGN_MULTIPLE)) AddCampaignIslands(*map);
    return map;
}

void MapGenerator::AddIslandForCell(GameMap& map, const GameMap::MapSettings& /*settings*/, const PlanList& plans,
                                    int32_t x, int32_t y, const std::string& deckName) {
    const int32_t W = map.mapTileWidth;
    const int32_t H = map.mapTileHeight;
    const auto tileW = static_cast<float>(TILE_W);
    const auto tileH = static_cast<float>(TILE_H);
    // Drawn for every cell, the capital's too, so the draws after it do not depend on where it is.
    const float jitterX = engine::Random::Range(0.1f * tileW, 0.5f * tileW);
    // The two ranges stay within half a cell. With the 0.3 that odd columns add below, an island
    // sits at most 0.8 of a cell in, before it would reach the next one.
    const float jitterY = engine::Random::Range(0.3f * tileH, 0.5f * tileH);

    const Plan* found = GetPredefinedTile(plans, x, y);
    // Integer division picks the middle: 6:6 on a 12 by 12 map, 3:3 on a 7 by 7 one. The check for
    // null allows one capital per map.
    const bool capital = x == W / 2 && y == H / 2 && map.capitalIsland == nullptr;
    // A copy, so that the capital's overrides and the hub's extra statue below leave the plan list
    // as it was. The fallback is a city with an empty building list.
    Plan plan = found ? *found : Plan(x, y, getBiome(map, x, y), IslandType::City, Ownership::ByAiNonPurchasable);
    engine::Vector2 position;
    if (capital) {
        plan.tileType = IslandType::City;
        plan.ownership = Ownership::ByAiNonPurchasable;
        plan.biome = BIOME_CENTRAL;
        // The capital stands in the exact centre of its cell; the jitter was drawn but is not
        // used.
        position = {(static_cast<float>(x) + 0.5f) * tileW + BORDER_X, (static_cast<float>(y) + 0.5f) * tileH + BORDER_Y};
    } else {
        position = {static_cast<float>(TILE_W * x) + BORDER_X + jitterX,
                    static_cast<float>(TILE_H * y) + BORDER_Y - 0.2f + jitterY};
        // Odd columns sit lower, so the islands do not line up in rows.
        if (x % 2 == 1) position.y += 0.3f * tileH;
    }

    // The id is the number of islands so far, so it has to be read before AddIsland adds this one.
    const auto islandId = static_cast<int32_t>(map.islands.size());
    auto island = std::make_unique<IslandMapStruct>(position, islandId, plan.tileType, plan.ownership);
    island->name = deckName;
    if (capital) {
        island->visited = true;
        // A plain pointer beside the owning one. Moving the unique_ptr into the map changes the
        // owner but not the address, so the pointer stays good as long as the map keeps the
        // island.
        map.capitalIsland = island.get();
    }

    const bool abandoned = abandonedCity && abandonedCity->x == x && abandonedCity->y == y;
    Records records;
    if (plan.tileType == IslandType::City) {
        AddCityRecords(records, map, plan, x, y, islandId, capital, abandoned);
    } else {
        const std::string specialName = AddTypeRecords(records, map, *island);
        if (!specialName.empty()) island->name = TranslationHandler::Translate(specialName);
    }
    if (plan.tileType == IslandType::TradeHub) plan.postfixTiles.push_back(Tile::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR);

    // Mixes the main buildings. Whatever is added afterwards stays at the end in list order, so
    // the shops and statues from AddLateRecords must not be moved above this line.
    Util::ShuffleList(records);
    AddLateRecords(records, map, plan.preDefinedTiles, plan.postfixTiles, plan.biome, x, y, islandId, capital,
                   abandoned);
    AddRecordsToIsland(*island, std::move(records), plan.biome);
    map.AddIsland(std::move(island));
}

void MapGenerator::AddCampaignIslands(GameMap& map) {
    const int32_t W = map.mapTileWidth;
    const int32_t H = map.mapTileHeight;

    // The sages circle the middle of the map on an ellipse a third of its size.
    const auto sagesId = static_cast<int32_t>(map.islands.size());
    auto sagesRecord = std::make_unique<WisemenTileStruct>(
        Tile::WISEMEN_IDENTIFICATOR, 0, sagesId, ResourceContainer(WisemenTileStruct::CONTAINER_SIZE), 0,
        static_cast<float>((W / 2) * TILE_W), static_cast<float>((H / 2) * TILE_H), static_cast<float>((W * TILE_W) / 3),
        static_cast<float>((H * TILE_H) / 3));
    // The record keeps its angle in degrees, while sin and cos want radians. Sine drives x and
    // cosine drives y, so 0 degrees lies one y radius beyond the centre in y, and 90 degrees one x
    // radius beyond it in x.
    const float radians = sagesRecord->angle * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector2 sagesPos{sagesRecord->centerPosX + std::sin(radians) * sagesRecord->rotationRadiusX,
                                   sagesRecord->centerPosY + std::cos(radians) * sagesRecord->rotationRadiusY};
    auto sages = std::make_unique<IslandMapStruct>(sagesPos, sagesId, IslandType::Wisemen,
                                                   Ownership::ByAiNonPurchasable);
    sages->name = TranslationHandler::Translate(Tile::WISEMEN_IDENTIFICATOR);
    // Moved away only now, because the position above is read from the record's fields; after this
    // line sagesRecord is null.
    sages->AddTile(std::move(sagesRecord));
    map.AddIsland(std::move(sages));

    // Read after the sages have joined the map, so the two islands get different ids.
    const auto treasureId = static_cast<int32_t>(map.islands.size());
    // Sits in the first row, in the middle column and six tenths of the way across it: on a map 12
    // cells wide, 6.6 cells plus the border.
    const engine::Vector2 treasurePos{(static_cast<float>(W / 2) + 0.6f) * static_cast<float>(TILE_W) + BORDER_X,
                                      0.4f * static_cast<float>(TILE_H) + BORDER_Y};
    auto treasure = std::make_unique<IslandMapStruct>(treasurePos, treasureId, IslandType::HiddenTreasure,
                                                      Ownership::ByAiNonPurchasable);
    treasure->name = TranslationHandler::Translate(Tile::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR);
    treasure->AddTile(std::make_unique<StatueTileStruct>(Tile::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR, 0, treasureId));
    map.AddIsland(std::move(treasure));
}

// The order of the calls is the order of priority: fixed cells, islands tied to a rectangle,
// islands spread by distance, the campaign's own, and cities last. Each step takes free cells
// only, so a step moved further down has fewer to choose from and may find none on a small map.
MapGenerator::PlanList MapGenerator::GetPreGeneratedTiles(int32_t W, int32_t H, const GameMap& map,
                                                          const GameMap::MapSettings& settings) {
    PlanList plans;
    constexpr Ownership fixed = Ownership::ByAiNonPurchasable;
    constexpr Ownership buyable = Ownership::Purchasable;
    // Rectangles of very small maps can reach past the grid; only cells on it are drawn.
    auto unique = [&](int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, IslandType type) {
        return AddPredefinedTileToUniqueRandomCoordinates(plans, std::max(xMin, 0), std::min(xMax, W),
                                                          std::max(yMin, 0), std::min(yMax, H), type, fixed);
    };

    plans.emplace_back(0, 0, BIOME_CENTRAL, IslandType::Giants, fixed);
    // Claimed before any random draw, so that no other type can land on the middle. On a 1 by 1
    // map the middle is 0:0, which the giants already hold; AddIslandForCell then turns that plan
    // into the capital.
    if (!GetPredefinedTile(plans, W / 2, H / 2)) {
        Plan& capital = plans.emplace_back(W / 2, H / 2, BIOME_CENTRAL, IslandType::City, fixed);
        capital.preDefinedTiles = {Tile::TRADEPOST_IDENTIFICATOR, Tile::POSTOFFICE_IDENTIFICATOR};
    }
    // The upper bounds are exclusive. On a 12 by 12 map the hub falls in columns 0 to 3 and rows 6
    // to 11, the carrot in columns and rows 4 to 8, and the giant hands in columns 2 to 7 of any
    // row.
    unique(0, W / 3, H / 2, H, IslandType::TradeHub);
    unique(W / 3, 2 * W / 3 + 1, H / 3, 2 * H / 3 + 1, IslandType::Carrot);
    unique(W / 2 - W / 3, W - W / 3, 0, H, IslandType::GiantHands);
    if (HasGoal(settings, GOAL_PLANT_PLANTS)) unique(0, W / 2, 0, H / 2, IslandType::Botanical);
    // The two markets go to opposite quarters of the map, so they cannot end up side by side in
    // one corner.
    unique(W / 2, W, 0, H / 2, IslandType::Market);
    unique(0, W / 2, H / 2, H, IslandType::Market);
    unique(0, W, 0, H, IslandType::Bank);
    if (HasGoal(settings, GOAL_FEED_THE_MONSTER)) unique(0, 2, 0, H, IslandType::HugeFish);

    const int32_t P = W * H;
    // One amount for wheat, tea and spices alike, each in its own zone, with at least two asked
    // for however small the map is.
    const int32_t crops = std::max(2, RoundedShare(P, WHEAT_ISLAND_RATIO));
    const float farBand = static_cast<float>(W) / 3.0f + static_cast<float>(H) / 3.0f;
    const auto f = [](int32_t v) { return static_cast<float>(v); };
    const engine::Vector2 centre{f(W / 2), f(H / 2)};
    auto weighted = [&](IslandType type, Ownership owner, int32_t amount, int32_t biome,
                        std::vector<Util::DistanceWeight> bands, engine::Vector2 point) {
        return AddPredefinedTileToBiomeWeighted(plans, map, type, owner, amount, biome, bands, point);
    };

    weighted(IslandType::Mansion, buyable, 1, BIOME_CENTRAL, Bands({{2, 10, 100}}), {0, 0});
    weighted(IslandType::Wheat, buyable, crops, BIOME_RED, Bands({{3, 1, 50}, {farBand, f(H / 2), 50}}), {f(W), 0});
    weighted(IslandType::Tea, buyable, crops, BIOME_YELLOW, Bands({{3, 1, 75}, {farBand, f(H / 2), 25}}), {0, f(H)});
    weighted(IslandType::Spices, buyable, crops, BIOME_LIGHTBLUE, Bands({{3, 1, 75}, {farBand, f(H / 2), 25}}),
             {f(W), f(H)});
    // One forest and one stone mine are placed ahead of the rest, in the central zone and with
    // bands of their own. The later calls for both types ask for the share less one: a forest
    // share of 5 becomes 1 + 4, while a share of 1 still gives 1 + 1 because of the lower limit.
    weighted(IslandType::Forest, buyable, 1, BIOME_CENTRAL, Bands({{2, 1, 50}}), centre);
    weighted(IslandType::StoneMine, buyable, 1, BIOME_CENTRAL, Bands({{3, 2, 50}}), centre);
    weighted(IslandType::GemMine, buyable, std::max(1, RoundedShare(P, GEM_ISLAND_RATIO)), BIOME_ANY,
             Bands({{f(W / 3 + H / 3), f(H / 3), 25}, {f(W / 2 + H / 2), f(H / 2), 75}}), centre);
    weighted(IslandType::Lake, fixed, std::max(2, RoundedShare(P, WATER_ISLAND_RATIO)), BIOME_ANY,
             Bands({{f(W / 3 + H / 3), f(H / 3), 10}, {f(W / 2 + H / 2), f(H / 2), 90}}), centre);
    const std::vector<Util::DistanceWeight> appleBands =
        Bands({{Diagonal(2), Diagonal(0), 10}, {Diagonal(3), Diagonal(2), 40}, {Diagonal(5), Diagonal(4), 30},
               {Diagonal(6), Diagonal(5), 20}});
    const int32_t apples = std::max(1, RoundedShare(P, APPLE_ISLAND_RATIO) - 1);
    weighted(IslandType::Apples, buyable, apples, BIOME_ANY, appleBands, centre);
    weighted(IslandType::IronMine, buyable, std::max(2, RoundedShare(P, IRON_ISLAND_RATIO)), BIOME_CENTRAL,
             Bands({{Diagonal(2), Diagonal(0), 20}, {Diagonal(3), Diagonal(2), 25}}), {f(2 * W / 3), f(H / 2)});
    weighted(IslandType::StoneMine, buyable, std::max(1, RoundedShare(P, STONE_ISLAND_RATIO) - 1), BIOME_ANY,
             Bands({{Diagonal(2), Diagonal(0), 20}, {Diagonal(3), Diagonal(2), 25}, {Diagonal(5), Diagonal(4), 30},
                    {Diagonal(6), Diagonal(5), 15}}),
             {0, 0});
    weighted(IslandType::Sand, buyable, std::max(2, RoundedShare(P, SAND_ISLAND_RATIO)), BIOME_CENTRAL,
             Bands({{Diagonal(3), Diagonal(2), 20}, {Diagonal(4), Diagonal(3), 25}, {Diagonal(6), Diagonal(5), 30},
                    {Diagonal(7), Diagonal(6), 15}}),
             {0, f(H)});
    weighted(IslandType::Forest, buyable, std::max(1, RoundedShare(P, FOREST_ISLAND_RATIO) - 1), BIOME_ANY,
             Bands({{Diagonal(2), Diagonal(0), 20}, {Diagonal(3), Diagonal(2), 40}, {Diagonal(5), Diagonal(4), 20},
                    {Diagonal(6), Diagonal(5), 10}}),
             centre);
    weighted(IslandType::Apples, buyable, apples, BIOME_ANY, appleBands, centre);

    if (HasGoal(settings, GOAL_STORY_CAMPAIGN_MULTIPLE)) {
        const std::vector<PredefinedTile*> city =
            weighted(IslandType::City, fixed, 1, BIOME_CENTRAL,
                     Bands({{Diagonal(2), Diagonal(0), 0}, {Diagonal(3), Diagonal(2), 25},
                            {Diagonal(5), Diagonal(4), 45}, {Diagonal(6), Diagonal(5), 30}}),
                     centre);
        // The list is empty if no central cell was free. The game then starts without the deserted
        // city, and abandonedCity stays unset.
        if (!city.empty()) {
            // Written here because FillRemainingTilesWithCities skips cells that already have a
            // plan and would leave this city without buildings.
            city.front()->preDefinedTiles = {Tile::HOUSE_IDENTIFICATOR, Tile::TRADEPOST_IDENTIFICATOR};
            city.front()->postfixTiles = {Tile::SHIP_SHOP_IDENTIFICATOR};
            abandonedCity = *city.front();
        }
        unique(0, W / 2, 0, H / 2, IslandType::Shipwreck);
    }

    FillRemainingTilesWithCities(map, settings, plans, 0, W, 0, H);
    return plans;
}

// Makes a city plan for each free cell, then deals out one kind of building after another by
// shuffling the cities and serving the first few. The capital and the deserted city were planned
// earlier, so they are not among the cities served here. Later rounds look at what earlier ones
// gave, so their order matters.
void MapGenerator::FillRemainingTilesWithCities(const GameMap& map, const GameMap::MapSettings& settings,
                                                PlanList& preDefinedTiles, int32_t xMin, int32_t xMaxNotIncluded,
                                                int32_t yMin, int32_t yMaxNotIncluded) {
    std::vector<PredefinedTile*> cities;
    for (int32_t x = xMin; x < xMaxNotIncluded; ++x) {
        for (int32_t y = yMin; y < yMaxNotIncluded; ++y) {
            if (GetPredefinedTile(preDefinedTiles, x, y)) continue;
            // These pointers are kept while the list goes on growing, so PlanList must be a
            // container whose emplace_back leaves existing elements where they are. A std::vector
            // could move them and leave the pointers dangling.
            cities.push_back(&preDefinedTiles.emplace_back(x, y, getBiome(map, x, y), IslandType::City,
                                                           Ownership::ByAiNonPurchasable));
        }
    }
    const auto n = static_cast<int32_t>(cities.size());
    std::vector<int32_t> order = Util::FillIndexList(n);
    // Reads order by reference, so each shuffle changes which city an index means. An index must
    // not be carried across a shuffle.
    auto city = [&](int32_t i) -> PredefinedTile& { return *cities[static_cast<size_t>(order[static_cast<size_t>(i)])]; };
    auto has = [](const PredefinedTile& plan, const char* key) { return Contains(plan.preDefinedTiles, key); };

    // Since order names each city once, a pass gives a city its building at most once. The fresh
    // shuffle makes each kind fall independently of the others.
    auto pass = [&](int32_t count, const char* key) {
        Util::ShuffleList(order);
        for (int32_t i = 0; i < count && i < n; ++i) city(i).preDefinedTiles.emplace_back(key);
    };
    // The shares overlap, so one city can hold all four kinds or none. Integer division rounds
    // down: 20 cities give 16 trade posts, 12 guilds, 10 houses and 8 ship workshops, and 7 cities
    // give 5, 4, 3 and 2.
    pass(4 * n / 5, Tile::TRADEPOST_IDENTIFICATOR);
    pass(3 * n / 5, Tile::GUILD_IDENTIFICATOR);
    pass(n / 2, Tile::HOUSE_IDENTIFICATOR);
    pass(2 * n / 5, Tile::SHIP_WORKSHOP_IDENTIFICATOR);

    // Inns, one per quadrant in turn, each quadrant in the zone that lies there.
    const int32_t halfX = xMaxNotIncluded / 2;
    const int32_t halfY = yMaxNotIncluded / 2;
    // The comparisons are strict, so a city in the middle column or row belongs to no quadrant and
    // can get an inn only through the wider search below. On a 12 by 12 map that is column 6 and
    // row 6. The last quadrant has no zone, so its biome is not tested.
    auto inQuadrant = [&](const PredefinedTile& plan, int32_t quadrant) {
        switch (quadrant) {
            case 0: return plan.x > halfX && plan.y < halfY && plan.biome == BIOME_RED;
            case 1: return plan.x < halfX && plan.y > halfY && plan.biome == BIOME_YELLOW;
            case 2: return plan.x > halfX && plan.y > halfY && plan.biome == BIOME_LIGHTBLUE;
            default: return plan.x < halfX && plan.y < halfY;
        }
    };
    const bool campaign = HasGoal(settings, GOAL_STORY_CAMPAIGN_MULTIPLE);
    const int32_t innTarget = InnTarget(settings);
    int32_t innsPlaced = 0;
    Util::ShuffleList(order);
    // Each round looks for a city without an inn, first in quadrant e % 4 and then anywhere. The
    // default of two inns tries the red and the yellow zone; a target of 6 visits all four
    // quadrants and then the first two again.
    for (int32_t e = 0; e < innTarget; ++e) {
        PredefinedTile* take = nullptr;
        for (int32_t i = 0; i < n && !take; ++i)
            if (!has(city(i), Tile::INN_IDENTIFICATOR) && inQuadrant(city(i), e % 4)) take = &city(i);
        for (int32_t i = 0; i < n && !take; ++i)
            if (!has(city(i), Tile::INN_IDENTIFICATOR)) take = &city(i);
        // Every city has an inn by now, so the remaining rounds place none either, and the
        // shortfall is passed on to LowerInnTarget.
        if (!take) continue;
        if (campaign && e == 0) take->preDefinedTiles.emplace_back(Tile::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR);
        // The statues come with the first and the third inn, so this one appears only when at
        // least three inns are asked for and placed.
        if (campaign && e == 2) take->preDefinedTiles.emplace_back(Tile::GRIETTE_STATUE_BUILDER_IDENTIFICATOR);
        take->preDefinedTiles.emplace_back(Tile::INN_IDENTIFICATOR);
        ++innsPlaced;
    }
    if (innsPlaced < innTarget) LowerInnTarget(settings, innsPlaced);

    // No city stays empty.
    for (PredefinedTile* plan : cities) {
        // Has to follow the passes and the inns, as it serves just those cities that got nothing
        // from them.
        if (!plan->preDefinedTiles.empty()) continue;
        // The draw is 0, 1 or 2, so on average two in three of these cities get a trade post and
        // the others a guild.
        plan->preDefinedTiles.emplace_back(engine::Random::Range(0, 3) < 2 ? Tile::TRADEPOST_IDENTIFICATOR
                                                                           : Tile::GUILD_IDENTIFICATOR);
    }

    // Ship shops: one in each zone first, then central ones.
    Util::ShuffleList(order);
    // Comparing against a float rounds the number of rounds up: 5.5 lets i run from 0 to 5, which
    // is six. With the minimum of five there is a round for each coloured zone and at least two
    // for the centre.
    const float shops = std::max(5.0f, static_cast<float>(n) * SHIP_VENDOR_RATIO);
    for (int32_t i = 0; static_cast<float>(i) < shops; ++i) {
        const int32_t biome = i == 0 ? BIOME_RED : i == 1 ? BIOME_YELLOW : i == 2 ? BIOME_LIGHTBLUE : BIOME_CENTRAL;
        for (int32_t c = 0; c < n; ++c) {
            PredefinedTile& plan = city(c);
            // A city takes one ship shop at most. If the wanted biome has no city left without
            // one, the round ends without placing a shop.
            if (plan.biome != biome || Contains(plan.postfixTiles, Tile::SHIP_SHOP_IDENTIFICATOR)) continue;
            plan.postfixTiles.emplace_back(Tile::SHIP_SHOP_IDENTIFICATOR);
            // The red and light-blue yards, rounds 0 and 2, also bring a trade guild, unless the
            // passes above already put one there.
            if ((i == 0 || i == 2) && !has(plan, Tile::GUILD_IDENTIFICATOR))
                plan.preDefinedTiles.emplace_back(Tile::GUILD_IDENTIFICATOR);
            break;
        }
    }

    Util::ShuffleList(order);
    // Goes to the first central city of a fresh shuffle. The capital is not in this list, so the
    // lighthouse stands elsewhere, and with no central city left none is built.
    if (HasGoal(settings, GOAL_BUILD_A_LIGHTHOUSE)) {
        for (int32_t c = 0; c < n; ++c) {
            if (city(c).biome != BIOME_CENTRAL) continue;
            city(c).preDefinedTiles.emplace_back(Tile::LIGHTHOUSE_IDENTIFICATOR);
            break;
        }
    }
}

// Draws random cells until one is free, and returns its plan, or null if there is none. With
// inverse set, the draw covers the whole W by H grid and the rectangle becomes the part to avoid.
MapGenerator::PredefinedTile* MapGenerator::AddPredefinedTileToUniqueRandomCoordinates(
    PlanList& preDefinedTiles, int32_t xMin, int32_t xMaxNonIncluded, int32_t yMin, int32_t yMaxNonIncluded,
    IslandType islandType, Ownership islandOwnership, const InverseSettings* inverse) {
    auto insideRect = [&](int32_t x, int32_t y) {
        return x >= xMin && x < xMaxNonIncluded && y >= yMin && y < yMaxNonIncluded;
    };
    auto eligible = [&](int32_t x, int32_t y) {
        if (inverse && insideRect(x, y)) return false;
        return GetPredefinedTile(preDefinedTiles, x, y) == nullptr;
    };

    // Look for a free cell before drawing: a full rectangle would otherwise keep the new-game
    // screen drawing for ever.
    bool anyFree = false;
    // The scan must cover the same cells as the draw below, in both modes. If it saw a free cell
    // that the draw could not reach, the loop would never end.
    const int32_t scanXMin = inverse ? 0 : xMin;
    const int32_t scanXMax = inverse ? inverse->W : xMaxNonIncluded;
    const int32_t scanYMin = inverse ? 0 : yMin;
    const int32_t scanYMax = inverse ? inverse->H : yMaxNonIncluded;
    for (int32_t x = scanXMin; x < scanXMax && !anyFree; ++x)
        for (int32_t y = scanYMin; y < scanYMax && !anyFree; ++y) anyFree = eligible(x, y);
    // An empty rectangle ends here as well, for example W / 3 on a map two cells wide, where the
    // range runs from 0 to 0. So Range is never asked to draw from an empty span.
    if (!anyFree) {
        engine::Log::Error("MapGenerator.AddPredefinedTileToUniqueRandomCoordinates - No free cell for island type " +
                           IslandTypeName(islandType) + (inverse ? " outside x " : " in x ") + std::to_string(xMin) +
                           ".." + std::to_string(xMaxNonIncluded) + " y " + std::to_string(yMin) + ".." +
                           std::to_string(yMaxNonIncluded));
        return nullptr;
    }

    int32_t x = 0;
    int32_t y = 0;
    // The number of draws depends on how full the rectangle is: a single free cell among 36 takes
    // 36 draws on average.
    do {
        if (inverse) {
            x = engine::Random::Range(0, inverse->W);
            y = engine::Random::Range(0, inverse->H);
        } else {
            x = engine::Random::Range(xMin, xMaxNonIncluded);
            y = engine::Random::Range(yMin, yMaxNonIncluded);
        }
    } while (!eligible(x, y));

    // The plan carries the central biome whatever zone the cell lies in, and AddIslandForCell
    // passes that on to the records.
    PredefinedTile& plan = preDefinedTiles.emplace_back(x, y, BIOME_CENTRAL, islandType, islandOwnership);
    if (islandType == IslandType::Giants || islandType == IslandType::Bank || islandType == IslandType::GiantHands) {
        engine::Log::Info("Added pre-generated tile with island type " + IslandTypeName(islandType) +
                          " to coordinates " + std::to_string(x) + ":" + std::to_string(y));
    }
    return &plan;
}

// Collects the free cells of a biome, then draws them one at a time, weighted by their distance
// from centerPoint. That point need not be the middle of the map: wheat, tea and spices each
// measure from a corner.
std::vector<MapGenerator::PredefinedTile*> MapGenerator::AddPredefinedTileToBiomeWeighted(
    PlanList& predefinedTiles, const GameMap& map, IslandType islandType, Ownership islandOwnership, int32_t amount,
    int32_t biome, const std::vector<Util::DistanceWeight>& distanceWeights, engine::Vector2 centerPoint) {
    std::vector<engine::Vector2> candidates;
    for (int32_t x = 0; x < map.mapTileWidth; ++x) {
        for (int32_t y = 0; y < map.mapTileHeight; ++y) {
            // BIOME_ANY switches the zone test off. The biome argument only filters cells; it is
            // not written into the plan.
            if (biome != BIOME_ANY && getBiome(map, x, y) != biome) continue;
            if (GetPredefinedTile(predefinedTiles, x, y)) continue;
            candidates.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
    }
    const auto count = static_cast<int32_t>(candidates.size());
    // Cutting the amount keeps the loop below from drawing out of an empty list. Callers then get
    // fewer plans than they asked for, possibly none, and must check before using the first.
    if (count < amount) {
        engine::Log::Error("Could not find enough biome of " + std::to_string(biome) + " for island tile " +
                           IslandTypeName(islandType) + " possible tiles count?" + std::to_string(count) +
                           " necessary amount? " + std::to_string(amount));
        amount = count;
    }

    std::vector<PredefinedTile*> added;
    for (int32_t i = 0; i < amount; ++i) {
        const engine::Vector2 cell =
            Util::RandomWeightedCoordinateDistributionAmongPoints(candidates, distanceWeights, centerPoint);
        added.push_back(&predefinedTiles.emplace_back(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y),
                                                      BIOME_CENTRAL, islandType, islandOwnership));
        // Without this the same cell could be drawn again and get two plans. The drawn point must
        // be one of the candidates, since erasing the end iterator is undefined. Comparing floats
        // with == is exact here, because the coordinates are small whole numbers.
        candidates.erase(std::find_if(candidates.begin(), candidates.end(),
                                      [&](const engine::Vector2& c) { return c.x == cell.x && c.y == cell.y; }));
    }
    return added;
}

// Gives each free cell of the biome the same chance, without distance bands. It stops quietly when
// the cells run out, treats BIOME_ANY as an ordinary code, and writes the given biome into the
// plans.
void MapGenerator::DistributeIslandTypeOverGenome(const GameMap& map, PlanList& preDefinedTiles, int32_t biome,
                                                  int32_t amount, IslandType islandType, Ownership islandOwnership) {
    std::vector<engine::Vector2> candidates;
    for (int32_t x = 0; x < map.mapTileWidth; ++x)
        for (int32_t y = 0; y < map.mapTileHeight; ++y)
            if (getBiome(map, x, y) == biome && !GetPredefinedTile(preDefinedTiles, x, y))
                candidates.emplace_back(static_cast<float>(x), static_cast<float>(y));
    for (int32_t i = 0; i < amount && !candidates.empty(); ++i) {
        // The upper bound is exclusive, so the pick is a valid index as long as the list is not
        // empty, which the loop condition ensures.
        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(candidates.size()));
        const engine::Vector2 cell = candidates[static_cast<size_t>(pick)];
        preDefinedTiles.emplace_back(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), biome, islandType,
                                     islandOwnership);
        candidates.erase(candidates.begin() + pick);
    }
}

// Searches the list from the front; null means the cell is free. The functions that add plans at
// random ask here first, so a cell has one plan and the first match is the right one.
MapGenerator::PredefinedTile* MapGenerator::GetPredefinedTile(PlanList& preGeneratedTiles, int32_t x, int32_t y) {
    for (PredefinedTile& plan : preGeneratedTiles)
        if (plan.x == x && plan.y == y) return &plan;
    return nullptr;
}

const MapGenerator::PredefinedTile* MapGenerator::GetPredefinedTile(const PlanList& preGeneratedTiles, int32_t x,
                                                                    int32_t y) {
    for (const PredefinedTile& plan : preGeneratedTiles)
        if (plan.x == x && plan.y == y) return &plan;
    return nullptr;
}

// A border is two cells wide: its inner cell belongs to the zone and its outer one to the centre.
// On a 12 by 12 map, row 2 has red border cells at columns 8 and 9. Column 8 has open sea on its
// left and is central, column 9 has column 8 there and is red. Yellow lies on the opposite side,
// so it looks to the right. Mask codes have no case and count as central.
int32_t MapGenerator::getBiome(const GameMap& map, int32_t x, int32_t y) {
    switch (CodeAt(map, x, y)) {
        case GameMap::RED_ZONE_BOTTOM_RIGHT: return BIOME_RED;
        case GameMap::RED_ZONE_BORDER: return CodeAt(map, x - 1, y) != GameMap::BASIC ? BIOME_RED : BIOME_CENTRAL;
        case GameMap::YELLOW_ZONE_TOP_LEFT: return BIOME_YELLOW;
        case GameMap::YELLOW_ZONE_BORDER:
            return CodeAt(map, x + 1, y) != GameMap::BASIC ? BIOME_YELLOW : BIOME_CENTRAL;
        case GameMap::LIGHTBLUE_ZONE_TOP_RIGHT: return BIOME_LIGHTBLUE;
        case GameMap::LIGHTBLUE_ZONE_BORDER:
            return CodeAt(map, x - 1, y) != GameMap::BASIC ? BIOME_LIGHTBLUE : BIOME_CENTRAL;
        default: return BIOME_CENTRAL;
    }
}

std::vector<std::string> MapGenerator::GeneratePossibleIslandNameList() {
    std::vector<std::string> names;
    names.reserve(NAME_PREFIX_LIST.size() * NAME_POSTFIX_LIST.size());
    for (const std::string& prefix : NAME_PREFIX_LIST)
        for (const std::string& postfix : NAME_POSTFIX_LIST) names.push_back(prefix + postfix);
    // Shuffled once for the whole map, so neighbouring cells do not get names with the same
    // beginning one after another.
    Util::ShuffleList(names);
    return names;
}

// Paints a triangle in the corner of high x and low y. With W and H 12 the depth N is 4, and red
// covers columns 8 to 11 in row 0, 9 to 11 in row 1, 10 and 11 in row 2, and column 11 in row 3.
void MapGenerator::FillRedArea(GameMap& map, int32_t W, int32_t H) {
    const int32_t N = ZoneDepth(H);
    // The two rows beyond the triangle close the border with one more block of two by two cells,
    // in rows 4 and 5 of a 12 by 12 map.
    for (auto [x, y] : {std::pair{W - 1, N}, {W - 2, N}, {W - 1, N + 1}, {W - 2, N + 1}})
        SetCode(map, x, y, GameMap::RED_ZONE_BORDER);
    for (int32_t k = 0; k < N; ++k) {
        const int32_t y = k;
        const int32_t c = W - N + k;
        // An even row and the odd row after it use the same border columns, which makes the blocks
        // of two by two: columns 6 and 7 in rows 0 and 1, then 8 and 9 in rows 2 and 3. The zone's
        // edge has moved on by one in the odd row, and the mask code fills that gap.
        if (k % 2 == 0) {
            SetCode(map, c - 1, y, GameMap::RED_ZONE_BORDER);
            SetCode(map, c - 2, y, GameMap::RED_ZONE_BORDER);
        } else {
            SetCode(map, c - 2, y, GameMap::RED_ZONE_BORDER);
            SetCode(map, c - 3, y, GameMap::RED_ZONE_BORDER);
            SetCode(map, c - 1, y, GameMap::RED_ZONE_MASK);
        }
        for (int32_t x = c; x < W; ++x) SetCode(map, x, y, GameMap::RED_ZONE_BOTTOM_RIGHT);
    }
}

// The same staircase as in FillRedArea, turned into the corner of low x and high y: rows are
// counted back from H - 1, and the border lies to the right of the zone.
void MapGenerator::FillYellowArea(GameMap& map, int32_t H) {
    const int32_t N = ZoneDepth(H);
    for (auto [x, y] : {std::pair{0, H - N - 1}, {1, H - N - 1}, {0, H - N - 2}, {1, H - N - 2}})
        SetCode(map, x, y, GameMap::YELLOW_ZONE_BORDER);
    for (int32_t k = 0; k < N; ++k) {
        const int32_t y = H - 1 - k;
        // The last yellow column of the row. With N 4 it is 3, 2, 1 and 0 for rows H - 1 to H - 4.
        const int32_t e = N - 1 - k;
        if (k % 2 == 0) {
            SetCode(map, e + 1, y, GameMap::YELLOW_ZONE_BORDER);
            SetCode(map, e + 2, y, GameMap::YELLOW_ZONE_BORDER);
        } else {
            SetCode(map, e + 2, y, GameMap::YELLOW_ZONE_BORDER);
            SetCode(map, e + 3, y, GameMap::YELLOW_ZONE_BORDER);
            SetCode(map, e + 1, y, GameMap::YELLOW_ZONE_MASK);
        }
        for (int32_t x = 0; x <= e; ++x) SetCode(map, x, y, GameMap::YELLOW_ZONE_TOP_LEFT);
    }
}

// Paints the corner of high x and high y. It must run after the other two areas, because it tests
// their codes before it overwrites them.
void MapGenerator::FillLightBlueArea(GameMap& map, int32_t W, int32_t H) {
    const int32_t N = ZoneDepth(H);
    // Where the red zone's top border reaches up to the light-blue one, the corner blends the two.
    const bool meetsRed = GameMap::TileIsRedZone(CodeAt(map, W - 1, H - N - 1));
    const int32_t corner = meetsRed ? GameMap::LIGHTBLUE_RED_ZONE_MASK : GameMap::LIGHTBLUE_ZONE_BORDER;
    // This closing block is written before the rows below, and lies just outside them, in rows H -
    // N - 1 and H - N - 2. With H 10 and N 4 those are rows 5 and 4, the same ones the red zone
    // closes with; with H 12 they are rows 7 and 6, clear of it.
    for (auto [x, y] : {std::pair{W - 1, H - N - 1}, {W - 2, H - N - 1}, {W - 1, H - N - 2}, {W - 2, H - N - 2}})
        SetCode(map, x, y, corner);
    for (int32_t k = 0; k < N; ++k) {
        const int32_t y = H - 1 - k;
        const int32_t c = W - N + k;
        const int32_t p = c - 1;
        const int32_t q = c - 2;
        const int32_t r = c - 3;
        // Happens on narrow maps, where the yellow border reaches the light-blue one. In row H - 1
        // with N 4, yellow ends at column 5: a map 10 wide has p at 5 and lands here, one 11 wide
        // has q at 5 and takes the next branch, and from 12 on the zones do not touch.
        if (IsYellow(CodeAt(map, p, y))) {
            SetCode(map, q, y, GameMap::LIGHTBLUE_YELLOW_ZONE_MASK);
            SetCode(map, p, y, GameMap::LIGHTBLUE_YELLOW_ZONE_MASK);
        } else if (IsYellow(CodeAt(map, q, y))) {
            SetCode(map, q, y, GameMap::LIGHTBLUE_YELLOW_ZONE_MASK);
            SetCode(map, r, y, GameMap::LIGHTBLUE_YELLOW_ZONE_MASK);
            SetCode(map, p, y, GameMap::LIGHTBLUE_ZONE_MASK);
        } else if (k % 2 == 1) {
            SetCode(map, q, y, GameMap::LIGHTBLUE_ZONE_BORDER);
            SetCode(map, r, y, GameMap::LIGHTBLUE_ZONE_BORDER);
            SetCode(map, p, y, GameMap::LIGHTBLUE_ZONE_MASK);
        } else {
            SetCode(map, p, y, GameMap::LIGHTBLUE_ZONE_BORDER);
            SetCode(map, q, y, GameMap::LIGHTBLUE_ZONE_BORDER);
        }
        // Fills from c to the edge whatever the cells held before, so light blue wins where zones
        // overlap.
        for (int32_t x = c; x < W; ++x) SetCode(map, x, y, GameMap::LIGHTBLUE_ZONE_TOP_RIGHT);
    }
}

}  // namespace velmora
