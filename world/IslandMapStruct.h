#pragma once
// One island of the sea map: where it lies, who owns it, what kind it is and its building records.
// A record's id is its place in the record list, so removing one renumbers those after it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShipRoute.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/math/Vector2.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class IslandMapStruct {
public:
    enum class IslandType : int32_t {
        None = 0,
        Market = 1,
        City = 2,
        Forest = 3,
        LumberCamp = 4,
        GemMine = 5,
        StoneMine = 6,
        Giants = 7,
        Lake = 8,
        IronMine = 9,
        HugeFish = 10,
        Apples = 11,
        Sand = 12,
        Bank = 13,
        Carrot = 14,
        GiantHands = 15,
        TradeHub = 16,
        Wheat = 17,
        Tea = 18,
        Spices = 19,
        Mansion = 20,
        Wisemen = 21,
        HiddenTreasure = 22,
        Shipwreck = 23,
        Botanical = 24,
    };

    enum class Ownership : int32_t {
        Purchasable = 0,
        ByPlayer = 1,
        ByAiNonPurchasable = 2,
        ByAiPurchasable = 3,
    };

    // Before this version the mansion island type stood for a gem mine.
    static constexpr int32_t VERSION_MANSION_ISLAND = 11;

    IslandMapStruct(engine::Vector2 mapPos, int32_t islandId, IslandType islandType, Ownership ownership);
    // The island block; records get the class their key names.
    IslandMapStruct(engine::BinaryReader& reader, int32_t loadedSaveVer);
    IslandMapStruct(const IslandMapStruct&) = delete;
    IslandMapStruct& operator=(const IslandMapStruct&) = delete;

    void Save(engine::BinaryWriter& writer) const;

    // The name to show: the generated one, or the current language's name of a special island.
    std::string Name();
    static std::string TranslateSpecialIslandName(const std::string& id);

    void AddTile(std::unique_ptr<IslandTileStruct> record);
    void RemoveTile(int32_t tileId);
    bool HasTile(std::string_view key) const;
    IslandTileStruct* GetFirstTileWithType(std::string_view key, bool includeAbandoned);
    const IslandTileStruct* GetFirstTileWithType(std::string_view key, bool includeAbandoned) const;
    // The record at an index, nullptr outside the list.
    IslandTileStruct* GetTile(int32_t tileId);

    // The direction text of a point seen from here, y growing northward; "" straight along an axis.
    std::string RelativePositionOfOtherCoordinatesAgainstThisIsle(float x, float y) const;
    // What caravans can do at this island, by its buildings.
    std::vector<ShipRoute::PointType> getPossibleActions() const;
    static void AddIfUnique(std::vector<ShipRoute::PointType>& list, ShipRoute::PointType pointType);

    std::string name;
    int32_t islandId = 0;
    engine::Vector2 mapPos;
    std::vector<std::unique_ptr<IslandTileStruct>> tiles;
    bool visited = false;
    IslandType islandType = IslandType::None;
    Ownership ownership = Ownership::Purchasable;
    std::string islandSpecialTileNameId;
};

}  // namespace velmora
