#pragma once
// The wandering sages' shop: four goods at fixed prices, restocked weekly, on an island that
// circles the map.
#include <map>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "world/WanderingTileStruct.h"

namespace velmora {

class WisemenTileStruct : public WanderingTileStruct {
public:
    static constexpr int32_t CONTAINER_SIZE = 6;
    static constexpr int32_t STARTING_MONEY = 9999;
    // What the sages ask for each good, as the purchase screen takes it: one line of gold.
    static const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>> COSTS;

    // Used only before Load.
    WisemenTileStruct() = default;
    WisemenTileStruct(std::string key, int32_t level, int32_t islandId, ResourceContainer stock, int32_t refreshDay,
                      float centerX, float centerY, float radiusX, float radiusY);

    // The fixed stock; the arguments change nothing, they match the trade post's restock.
    void Refresh(float extra, bool capital);

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    ResourceContainer ownedItems{CONTAINER_SIZE};
    int32_t refreshDay = 0;
    int32_t moneyleft = STARTING_MONEY;
};

}  // namespace velmora
