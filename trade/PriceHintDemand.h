#pragma once
// The part of a price hint that shows how eagerly the bazaar buys the good: a bar that is full
// at the highest demand.
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class PriceHintDemand : public engine::Component {
public:
    engine::Image* demandBarFill = nullptr;
};

}  // namespace velmora
