#pragma once
// The part of a price hint that shows what the player paid on average for the good.
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class PriceHintAvgCosts : public engine::Component {
public:
    engine::Label* priceLabel = nullptr;
};

}  // namespace velmora
