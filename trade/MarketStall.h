#pragma once
// What the exchange screen needs of the bazaar stall: its goods and the price of each stall slot.
// The stall itself, with its crew and customers, implements this.
#include <cstdint>

#include "core/ResourceContainer.h"
#include "trade/PriceSetter.h"

namespace velmora {

class MarketStall {
public:
    virtual ~MarketStall() = default;
    // The stall's goods, 8 slots.
    virtual ResourceContainer& StallContainer() = 0;
    virtual void SetPrice(int32_t index, const PriceSetter::PriceSetting& setting) = 0;
    virtual int32_t GetPrice(int32_t index) const = 0;
};

}  // namespace velmora
