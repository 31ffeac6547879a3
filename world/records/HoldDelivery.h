#pragma once
// Deliveries from the player's hold into a record's own store of one good (inn bread and juice,
// the chicken's wheat).
#include <cstdint>
#include <string_view>

#include "core/ResourceContainer.h"

namespace velmora {

class HoldDelivery {
public:
    // Takes min(what the hold has, room left below cap) of the good out of the hold and adds it to
    // stored; returns the amount moved, 0 when the hold has none or the store is full.
    static int32_t Take(ResourceContainer& hold, std::string_view good, int32_t& stored, int32_t cap);
};

}  // namespace velmora
