#pragma once
// What stands behind an island: the sky following the camera (one picture per sea zone and one
// for the giants), seven background bands (faraway hills, two cloud bands and four rows of
// distant islets), two bands of low cloud, the storm clouds of the giants and the far zones, the
// rain over the giants and the sea along the bottom of the view.
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class LocalMapScene;
class ParallaxBackground;

class IslandBackdropLayout {
public:
    static constexpr const char* SKY_LAYER = "Sky";
    static constexpr const char* BACKGROUND_LAYER = "Background";
    static constexpr const char* CLOUD_LAYER = "Clouds";
    static constexpr int BACKGROUND_BANDS = 7;
    static constexpr int STORM_BANDS = 6;
    static constexpr int LOW_CLOUD_BANDS = 2;
    // Where the faraway pieces stand: on the horizon, at the water line.
    static constexpr float HORIZON = -30.0f;

    // What a scene's root dresses by the sea zone.
    struct Backdrop {
        engine::SpriteRenderer* staticBackground = nullptr;
        engine::SpritePtr giantBackground;
        engine::SpritePtr redZoneBackground;
        engine::SpritePtr yellowZoneBackground;
        engine::SpritePtr lightblueZoneBackground;
        std::vector<ParallaxBackground*> backgrounds;
        std::vector<ParallaxBackground*> cloudLayers;
        engine::GameObject* giantCloudLayers = nullptr;
        engine::GameObject* overlayStorm = nullptr;
    };

    // Builds it all under the root and the camera.
    static Backdrop Build(engine::GameObject* root, engine::Camera* camera);
    // The same, handed to the island scene's root.
    static void Build(engine::GameObject* root, engine::Camera* camera, LocalMapScene& scene);
};

}  // namespace velmora
