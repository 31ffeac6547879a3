#pragma once
// One firework of the victory screen: a ring of sparks that flies out from the centre, sags and
// fades, then gives itself back to the pool. It runs on real time, so a paused game's victory
// still has its fireworks. Each launch takes a colour of its own.
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace velmora {

class FireworkBurst : public engine::Component {
public:
    static constexpr float LIFETIME = 1.1f;
    static constexpr float RADIUS = 90.0f;   // how far the sparks fly, in the firework's units
    static constexpr float SAG = 40.0f;      // how far they have sunk by the end
    static constexpr float FADE_START = 0.55f;  // share of the life after which they fade
    static constexpr float INNER_REACH = 0.55f;  // the inner ring's share of the radius

    // The burst's state at a share of its life (0 to 1): how far out the sparks are (0 to 1) and
    // their alpha. Kept apart so the curve is the same for every spark and can be checked.
    static float Spread(float lifeShare);
    static float Alpha(float lifeShare);

    std::vector<engine::Handle<engine::Image>> sparks;
    // A second, smaller ring that fills the burst's middle.
    std::vector<engine::Handle<engine::Image>> innerSparks;
    engine::Handle<engine::Image> flash;
    std::vector<engine::Color> colors;
    float age = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place();
    void PlaceRing(const std::vector<engine::Handle<engine::Image>>& ring, float reach, float sag, float alpha,
                   float angleOffset);
};

}  // namespace velmora
