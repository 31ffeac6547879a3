#include "world/records/HoldDelivery.h"

#include <algorithm>

namespace velmora {

int32_t HoldDelivery::Take(ResourceContainer& hold, std::string_view good, int32_t& stored, int32_t cap) {
    int32_t n = hold.CountAmount(good);
    if (n == 0) return 0;
    n = std::min(n, cap - stored);
    // A store already at (or, from an odd save, above) its cap takes nothing.
    if (n <= 0) return 0;
    const int32_t removed = hold.RemoveItem(good, n, true);
    if (removed <= 0) return 0;
    stored += removed;
    return removed;
}

}  // namespace velmora
