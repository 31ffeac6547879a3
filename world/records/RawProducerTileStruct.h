#pragma once
// A building that makes one raw good a day straight into the island's storage: quarries, mines,
// the lumberjack and the watered gatherers. Each kind only says what it makes and how much.
#include <cstdint>
#include <string>
#include <vector>

#include "world/ProductionTileStruct.h"

namespace velmora {

class RawProducerTileStruct : public ProductionTileStruct {
public:
    // One day's output: perLevel x (L + 1), times the island's water bonus (rounded half to even)
    // for a watered crop, and one more when the bonus skill's test passes.
    struct Output {
        const char* good = "";
        int32_t perLevel = 1;
        bool watered = false;
        bool mineSupervisor = false;
    };

    RawProducerTileStruct() = default;
    RawProducerTileStruct(std::string key, int32_t level, int32_t island, int32_t workers)
        : ProductionTileStruct(std::move(key), level, island, workers) {}

    void NewDay(int32_t dayNum) override;
    std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const override;

protected:
    virtual Output GetOutput() const = 0;

private:
    int32_t BaseAmount(const Output& output) const;
};

}  // namespace velmora
