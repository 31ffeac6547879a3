#pragma once
// Hands out sorting orders for sprites placed one after another, leaving a gap between them so
// a sprite's parts can sit in between.
#include <cstdint>

namespace velmora {

class SpriteOrderingGenerator {
public:
    explicit SpriteOrderingGenerator(int32_t gap = 2) : orderGap(gap) {}

    // The current order, then moves on by the gap.
    int32_t RequestNewOrder() {
        const int32_t order = currentLayerOrder;
        currentLayerOrder += orderGap;
        return order;
    }

    int32_t orderGap;
    int32_t currentLayerOrder = 0;
};

}  // namespace velmora
