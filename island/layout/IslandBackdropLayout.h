#pragma once
// What stands behind an island: the sky following the camera (one picture per sea zone and one
// for the giants), seven background bands (faraway hills, two cloud bands and four rows of
// distant islets), two bands of low cloud, the storm clouds of the giants and the far zones, the
// rain over the giants and the sea along the bottom of the view.
#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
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

    // Lays a backdrop's bands out for a sea zone's look, by the camera's view: w its width in
    // pixels, b the world height of its bottom edge, h its orthographic size; the bands reach
    // from -w to right. A band is laid out where its camera following will keep it, so its pieces
    // stay where they were put: bands that follow the camera up and down hang from its height.
    class Bands {
    public:
        Bands(engine::Camera& camera, float right);

        float Width() const { return w_; }
        float Bottom() const { return b_; }
        float Right() const { return right_; }

        void Band(ParallaxBackground* layer, engine::Vector2 topLeft, engine::Vector2 bottomRight, bool tinted,
                  const engine::Color& colour, float gap) const;
        // A band of the background rows, from the top of the view down to the water.
        void Background(ParallaxBackground* layer, bool tinted, const engine::Color& colour, float gap) const;
        // Moves the storm cloud group to the bottom of the view, shows it and lays its bands out,
        // each tinted by its colour; untinted without colours.
        void GiantClouds(engine::GameObject* group, const std::array<engine::Color, 6>* colours) const;
        // The background rows that are not clouds, tinted: the first row white, the middle rows
        // by middle, the far rows by far.
        void TintedBackgrounds(const std::vector<ParallaxBackground*>& backgrounds, const engine::Color& middle,
                               const engine::Color& far, float gap) const;

    private:
        float w_;
        float b_;
        float h_;
        float right_;
        float cameraY_;
    };
};

}  // namespace velmora
