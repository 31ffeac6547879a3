#pragma once
// A picture that belongs to a drawn building (a mailbox, crates, the fish's eyes): the island
// hands out the building's drawing order only once the building is placed, so the picture takes
// its layer and order from the building when it starts, `offset` orders in front (behind when
// negative).
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class SortedWithBuilding : public engine::Component {
public:
    void Apply();

    engine::SpriteRenderer* building = nullptr;
    int32_t offset = 1;
    // Drawn on this layer instead of the building's, when set.
    std::string layer;

protected:
    void Start() override { Apply(); }
};

}  // namespace velmora
