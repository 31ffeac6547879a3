#pragma once
// Clears the sea-map fog in a circle around what carries it (the player ship's picture). Its
// position is its own anchored position, which on the sea map is a position in map units.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace velmora {

class Revealer : public engine::Component {
public:
    // Radius of the cleared circle, in map units.
    int32_t sight = 0;

    // The anchored position for a UI object, else the local position of its transform.
    engine::Vector2 MapPosition() const;
};

}  // namespace velmora
