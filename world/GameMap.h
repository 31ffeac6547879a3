#pragma once
// The world of one game: the grid of sea cells with their zone codes, the islands, the capital,
// the factions, where each tradeable good comes from, the fog record and the goal. It also runs
// the world's clock work: each new day and month it ticks every building record, and it moves the
// goods the records produce into their island's storage.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FactionRelationship.h"
#include "core/ObserverEngine.h"
#include "core/OrderedMap.h"
#include "core/SessionMap.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "world/IslandMapStruct.h"
#include "world/RevealMap.h"
#include "world/goals/WinconditionMap.h"

namespace velmora {

class GameSession;
class Wincondition;

class GameMap : public SessionMap, public WinconditionMap, public ObserverEngine::ObserverListener {
public:
    enum TileType : int32_t {
        BASIC = 0,
        RED_ZONE_BOTTOM_RIGHT = 1,
        RED_ZONE_BORDER = 2,
        RED_ZONE_MASK = 3,
        YELLOW_ZONE_TOP_LEFT = 4,
        YELLOW_ZONE_BORDER = 5,
        YELLOW_ZONE_MASK = 6,
        LIGHTBLUE_ZONE_TOP_RIGHT = 7,
        LIGHTBLUE_ZONE_BORDER = 8,
        LIGHTBLUE_ZONE_MASK = 9,
        LIGHTBLUE_YELLOW_ZONE_MASK = 10,
        LIGHTBLUE_RED_ZONE_MASK = 11,
    };

    // The regions islands and records belong to, as the zone codes give them.
    static constexpr int32_t BIOME_ANY = -1;
    static constexpr int32_t BIOME_CENTRAL = 0;
    static constexpr int32_t BIOME_RED = 1;
    static constexpr int32_t BIOME_YELLOW = 2;
    static constexpr int32_t BIOME_LIGHTBLUE = 3;

    // Map units per cell.
    static constexpr int32_t TILE_W = 198;
    static constexpr int32_t TILE_H = 198;
    // The grid of maps saved before zones existed.
    static constexpr int32_t PRE_MAP_EXPANSION_W = 4;
    static constexpr int32_t PRE_MAP_EXPANSION_H = 4;
    static constexpr int32_t VERSION_ZONES = 9;
    static constexpr int32_t VERSION_ORIGINS = 7;
    // Files before this version hold no fog record, not even its presence flag.
    static constexpr int32_t VERSION_FOG = 8;

    static constexpr const char* STORAGE_FULL_MESSAGE = "storage_full_map_warning";

    // The goods trade posts deal in, in the order their origins are drawn.
    static const std::vector<std::string> TRADEABLE_GOODS;

    // The new-game options the map keeps.
    struct MapSettings {
        bool extraBig = false;  // read by the generator only; not saved
        std::shared_ptr<Wincondition> wincondition;

        // The goal of a type: the goal itself, or the story campaign's first sub-goal of it;
        // nullptr without a goal.
        Wincondition* GetCondition(int32_t condType) const;
    };

    GameMap(int32_t width, int32_t height, MapSettings settings);
    // The map block; throws engine::ReadError on a damaged one.
    GameMap(engine::BinaryReader& reader, int32_t loadedSaveVer);
    GameMap(const GameMap&) = delete;
    GameMap& operator=(const GameMap&) = delete;
    ~GameMap() override;

    void Save(engine::BinaryWriter& writer) const override;

    void AddIsland(std::unique_ptr<IslandMapStruct> island);
    IslandMapStruct* GetIslandWithId(int32_t id);
    const IslandMapStruct* GetIslandWithId(int32_t id) const;
    int32_t GetVisitedIslandCount() const override;
    std::vector<IslandMapStruct*> getIslandsWithBuilding(const std::string& buildingType, int32_t allowedBiome);
    std::vector<IslandMapStruct*> getUnvisitedIslandsWithBuilding(const std::string& buildingType,
                                                                  engine::Vector2 shipPos, float allowedDist,
                                                                  int32_t allowedBiome);
    std::vector<IslandTileStruct*> getAllBuildingsOfType(const std::string& buildingType);

    // The zone code under a map position; positions off the grid read the nearest cell on its edge.
    int32_t GetTileIdByMapCoords(engine::Vector2 mapPos) const;
    int32_t GetMapW() const { return mapTileWidth * TILE_W; }
    int32_t GetMapH() const { return mapTileHeight * TILE_H; }
    static bool TileIsRedZone(int32_t code) { return code >= 1 && code <= 3; }
    static bool TileIsYellowZone(int32_t code) { return code >= 4 && code <= 6; }
    static bool TileIsLightblueZone(int32_t code) { return code >= 7 && code <= 9; }
    // The region of a zone code (open sea and the mixed masks are central).
    static int32_t BiomeOfZone(int32_t code);

    void GenerateResourceOrigins();

    void NewDay(int32_t dayNum);
    void NewMonth(int32_t monthNum);
    // Starts listening to the clock and to the islands' news; once per bus, so a scene that
    // connects again does not make the world tick twice a day.
    void ConnectToTimeEvents();
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // SessionMap.
    int32_t GetCapitalIslandId() const override;
    bool GetIslandMapPosition(int32_t islandId, float& x, float& y) const override;
    std::string GetIslandName(int32_t islandId) const override;
    bool PlayerOwnsIslandWithBuilding(const std::string& buildingKey) const override;
    std::vector<OwnedIsland> GetPlayerOwnedIslands() const override;
    int32_t GetGoalType() const override;
    std::optional<GoalState> GetCondition(int32_t conditionType) const override;
    std::vector<Wincondition*> GetWinconditionList() override;
    Wincondition* GetMajorGoal(int32_t conditionType) override;
    std::optional<ShipwreckState> GetShipwreckState() const override;
    void SetShipwreckStatus(int16_t status) override;

    // WinconditionMap.
    std::vector<GoalIsland> GetGoalIslandsWithBuilding(const std::string& buildingKey) const override;
    std::string GetDirectionFromCapital(int32_t islandId) const override;
    bool IslandHasTile(int32_t islandId, const std::string& buildingKey) const override;
    int32_t GetFirstInnTrustRating(int32_t islandId) const override;
    double* GetBailOutBankInvestment() override;

    std::vector<std::unique_ptr<IslandMapStruct>> islands;
    int32_t mapTileWidth = 0;
    int32_t mapTileHeight = 0;
    // [x][y].
    std::vector<std::vector<int32_t>> tileTypes;
    std::unique_ptr<RevealMap> revealMap;
    IslandMapStruct* capitalIsland = nullptr;
    FactionRelationship factions;
    // Good key to its origin cell (whole cell coordinates), in the order they were made.
    OrderedMap<std::string, engine::Vector2> resourceOriginDictionary;
    MapSettings gamemodeSettings;

    // The origin cell of a good, none when it has none.
    std::optional<engine::Vector2> GetResourceOrigin(const std::string& good) const;

private:
    engine::Handle<ObserverEngine> connectedBus_;
    // Where the first island of each id stands in `islands`, so the records' many look-ups of their
    // own island do not scan the whole list. Kept by AddIsland and the loader; a list changed any
    // other way (its size no longer matches) falls back to the scan. Ids are fixed once an island
    // is on the map.
    std::vector<int32_t> islandIndexById_;
    size_t indexedIslands_ = 0;
    void IndexIslands();

    void ResizeGrid(int32_t width, int32_t height);
    void StoreProducedGoods(const ObserverEngine::ObserverMessage& message);
    // False when the good has an origin already.
    bool AddOrigin(const std::string& good, engine::Vector2 cell);
    void NewDayOnIsland(IslandMapStruct& island, int32_t dayNum);
};

}  // namespace velmora
