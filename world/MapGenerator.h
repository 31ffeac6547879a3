#pragma once
// Builds the whole world of a new game in one call: the zone grid, one island on every cell (and
// the campaign's two story islands after the grid), every island's building records, the
// factions, where each tradeable good comes from, and the capital. All randomness comes from the
// global source, in a fixed order, so a seeded source always gives the same map.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/math/Vector2.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

class MapGenerator {
public:
    using IslandType = IslandMapStruct::IslandType;
    using Ownership = IslandMapStruct::Ownership;

    static constexpr int32_t BIOME_ANY = GameMap::BIOME_ANY;
    static constexpr int32_t BIOME_CENTRAL = GameMap::BIOME_CENTRAL;
    static constexpr int32_t BIOME_RED = GameMap::BIOME_RED;
    static constexpr int32_t BIOME_YELLOW = GameMap::BIOME_YELLOW;
    static constexpr int32_t BIOME_LIGHTBLUE = GameMap::BIOME_LIGHTBLUE;

    static constexpr int32_t TILE_W = GameMap::TILE_W;
    static constexpr int32_t TILE_H = GameMap::TILE_H;
    // Margins in map units between the grid's edge and the islands.
    static constexpr float BORDER_X = 50.0f;
    static constexpr float BORDER_Y = 25.0f;

    // Islands of a kind per grid cell.
    static constexpr float SHIP_VENDOR_RATIO = 0.0833f;
    static constexpr float SAND_ISLAND_RATIO = 0.055f;
    static constexpr float APPLE_ISLAND_RATIO = 0.055f;
    static constexpr float FOREST_ISLAND_RATIO = 0.075f;
    static constexpr float IRON_ISLAND_RATIO = 0.055f;
    static constexpr float STONE_ISLAND_RATIO = 0.055f;
    static constexpr float GEM_ISLAND_RATIO = 0.028f;
    static constexpr float WHEAT_ISLAND_RATIO = 0.036666665f;
    static constexpr float TEA_ISLAND_RATIO = 0.036666665f;
    static constexpr float SPICE_ISLAND_RATIO = 0.036666665f;
    static constexpr float WATER_ISLAND_RATIO = 0.02f;

    // Every island's generated name comes from this many prefix and postfix pairs, so no grid may
    // have more cells.
    static const std::vector<std::string> NAME_PREFIX_LIST;
    static const std::vector<std::string> NAME_POSTFIX_LIST;

    // The plan for one cell, made before any island exists.
    struct PredefinedTile {
        PredefinedTile(int32_t x, int32_t y, int32_t biome, IslandType tileType, Ownership ownership)
            : x(x), y(y), biome(biome), tileType(tileType), ownership(ownership) {}

        int32_t x;
        int32_t y;
        int32_t biome;
        IslandType tileType;
        Ownership ownership;
        // Made first, then shuffled.
        std::vector<std::string> preDefinedTiles;
        // Appended after the shuffle.
        std::vector<std::string> postfixTiles;
    };

    // A deque, so the plans a placement hands back stay where they are while more are added.
    using PlanList = std::deque<PredefinedTile>;

    // The whole map's size: the unique placement then picks a cell outside its rectangle.
    struct InverseSettings {
        int32_t W = 0;
        int32_t H = 0;
    };

    // The campaign's abandoned city; only a campaign map has one.
    static std::optional<PredefinedTile> abandonedCity;

    static std::unique_ptr<GameMap> Generate(int32_t width, int32_t height, GameMap::MapSettings gameSettings);

    static PlanList GetPreGeneratedTiles(int32_t W, int32_t H, const GameMap& map,
                                         const GameMap::MapSettings& settings);
    static void FillRemainingTilesWithCities(const GameMap& map, const GameMap::MapSettings& settings,
                                             PlanList& preDefinedTiles, int32_t xMin, int32_t xMaxNotIncluded,
                                             int32_t yMin, int32_t yMaxNotIncluded);

    // Draws cells of the rectangle (or, with inverse, of the whole map outside it) until one has
    // no plan, and plans the island there. Returns nullptr, with an error logged, when every such
    // cell is planned already, instead of drawing for ever.
    static PredefinedTile* AddPredefinedTileToUniqueRandomCoordinates(PlanList& preDefinedTiles, int32_t xMin,
                                                                      int32_t xMaxNonIncluded, int32_t yMin,
                                                                      int32_t yMaxNonIncluded, IslandType islandType,
                                                                      Ownership islandOwnership,
                                                                      const InverseSettings* inverse = nullptr);
    // Places amount islands on free cells of a biome, by distance bands around a centre; fewer
    // when the biome has fewer free cells.
    static std::vector<PredefinedTile*> AddPredefinedTileToBiomeWeighted(
        PlanList& predefinedTiles, const GameMap& map, IslandType islandType, Ownership islandOwnership,
        int32_t amount, int32_t biome, const std::vector<Util::DistanceWeight>& distanceWeights,
        engine::Vector2 centerPoint);
    // Up to amount islands on uniformly random free cells of one biome.
    static void DistributeIslandTypeOverGenome(const GameMap& map, PlanList& preDefinedTiles, int32_t biome,
                                               int32_t amount, IslandType islandType, Ownership islandOwnership);

    static PredefinedTile* GetPredefinedTile(PlanList& preGeneratedTiles, int32_t x, int32_t y);
    static const PredefinedTile* GetPredefinedTile(const PlanList& preGeneratedTiles, int32_t x, int32_t y);

    // The region of a cell; border cells belong to their zone only next to it.
    static int32_t getBiome(const GameMap& map, int32_t x, int32_t y);

    static std::vector<std::string> GeneratePossibleIslandNameList();

    static void FillRedArea(GameMap& map, int32_t W, int32_t H);
    static void FillYellowArea(GameMap& map, int32_t H);
    static void FillLightBlueArea(GameMap& map, int32_t W, int32_t H);

    // The rows of the zones: H / 3, made even.
    static int32_t ZoneDepth(int32_t H);
    static std::string IslandTypeName(IslandType type);

private:
    static void AddIslandForCell(GameMap& map, const GameMap::MapSettings& settings, const PlanList& plans,
                                 int32_t x, int32_t y, const std::string& deckName);
    static void AddCampaignIslands(GameMap& map);
};

}  // namespace velmora
