#pragma once
// The player's ship on the sea map: the picture of the ship's type, taken each time the
// picture becomes active.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class ShipIcon : public engine::Component {
public:
    // The picture per ship type, by type number (repeating past the end).
    std::vector<engine::SpritePtr> spriteVariations;
    engine::Image* image = nullptr;
    // The picture's size is its sprite's times this.
    float sizeFactor = 1.f;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace velmora
