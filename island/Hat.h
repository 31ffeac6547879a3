#pragma once
// A figure's hat. When the hat is made it picks one of its pictures, or, unless the figure
// always wears one, none at all with a chance of noHatChance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class Hat : public engine::Component {
public:
    void SetDrawOrder(int32_t order, const std::string& layer);
    bool HasHat() const;

    // The picture drawer; the object's own when not set.
    engine::SpriteRenderer* picture = nullptr;
    std::vector<engine::SpritePtr> possibleSprites;
    bool alwaysHasAHat = false;
    float noHatChance = 0.25f;

protected:
    void Awake() override;
};

}  // namespace velmora
