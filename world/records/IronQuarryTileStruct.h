#pragma once
// Digs iron ore; a mine supervisor gets one more a day now and then.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class IronQuarryTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_iron";
    static constexpr int32_t WORKERS = 3;

    IronQuarryTileStruct() = default;
    IronQuarryTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_iron", 1, false, true}; }
};

}  // namespace velmora
