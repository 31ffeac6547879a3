/*
 * Creates the scenery behind an island and later lays it out for a given view. Build makes the
 * sky, the parallax bands, the storm group, the rain and the sea, and returns pointers to what a
 * scene must switch or tint afterwards. It only configures the bands; their pieces are laid out
 * when a Bands object, made from the camera's current view, calls Init on them. The order in which
 * bands are created matters, because the layout step later picks colours by index or child
 * position.
 */
#include "island/layout/IslandBackdropLayout.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/LocalMapScene.h"
#include "ui/animation/FloatingElement.h"
#include "ui/animation/Lowbackground.h"
#include "ui/animation/ParallaxBackground.h"

namespace velmora {

namespace {

// Filled by position at the call sites: {2, 6, 120, 320} means a drift of 2 to 6 and gaps of 120
// to 320. Zero drift leaves a piece standing still.
struct Drift {
    float minDx = 0.0f;
    float maxDx = 0.0f;
    float gapMin = 0.0f;
    float gapMax = 0.0f;
};

// A drifting piece of a band: its picture, its layer and order, its size and its drift.
engine::Prefab Piece(const std::string& name, const std::string& sprite, const char* layer, int order, float scale,
                     const Drift& drift) {
    // Everything is captured by copy, since the parameters are references to temporaries that are
    // gone by the time the prefab is instantiated.
    return engine::Prefab::Register(name, [=](engine::Transform* parent) {
        engine::GameObject* piece = engine::GameObject::Create("Piece", parent);
        piece->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        auto* picture = piece->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite));
        picture->SetSortingLayerName(layer);
        picture->SetSortingOrder(order);
        auto* element = piece->AddComponent<FloatingElement>();
        element->sr = picture;
        element->minDx = drift.minDx;
        element->maxDx = drift.maxDx;
        // A random direction is asked for only when the piece can move: clouds with a maximum of 6
        // get it, hills and islets with 0 do not.
        element->randomSign = drift.maxDx > 0.0f;
        element->emptySpaceRangeMin = drift.gapMin;
        element->emptySpaceRangeMax = drift.gapMax;
        return piece;
    });
}

// The band is left without a laid-out area here; it needs a later call to Init, which Bands::Band
// makes.
ParallaxBackground* Band(const std::string& name, engine::GameObject* parent, engine::Camera* camera, float followX,
                         float followY, std::vector<engine::Prefab> pieces) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* band = object->AddComponent<ParallaxBackground>();
    band->targetCamera = camera;
    band->relativeToCameraMovementX = followX;
    band->relativeToCameraMovementY = followY;
    band->backgrounds = std::move(pieces);
    return band;
}

// Prefab names combine band and index, as in "island/backdrop/Band1/0". Two bands sharing a name
// would therefore collide, even with different pictures or scales.
std::vector<engine::Prefab> Pieces(const std::string& band, const std::vector<std::string>& sprites, const char* layer,
                                   int order, float scale, const Drift& drift) {
    std::vector<engine::Prefab> list;
    for (size_t i = 0; i < sprites.size(); ++i)
        list.push_back(Piece("island/backdrop/" + band + "/" + std::to_string(i), sprites[i], layer, order, scale, drift));
    return list;
}

}  // namespace

// Builds into a local Backdrop and passes its contents on. The two vectors can be moved because
// that local is not used again.
void IslandBackdropLayout::Build(engine::GameObject* root, engine::Camera* camera, LocalMapScene& scene) {
    Backdrop made = Build(root, camera);
    scene.staticBackground = made.staticBackground;
    scene.giantBackground = made.giantBackground;
    scene.redZoneBackground = made.redZoneBackground;
    scene.yellowZoneBackground = made.yellowZoneBackground;
    scene.lightblueZoneBackground = made.lightblueZoneBackground;
    scene.backgrounds = std::move(made.backgrounds);
    scene.cloudLayers = std::move(made.cloudLayers);
    scene.giantCloudLayers = made.giantCloudLayers;
    scene.overlayStorm = made.overlayStorm;
}

IslandBackdropLayout::Backdrop IslandBackdropLayout::Build(engine::GameObject* root, engine::Camera* camera) {
    Backdrop scene;
    // Rain and sea become children of the camera's object, so they travel with the view without
    // any following code.
    engine::GameObject* cameraObject = camera->GetGameObject();

    engine::GameObject* sky = engine::GameObject::Create("Sky", root);
    scene.staticBackground = sky->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/sky_default"));
    scene.staticBackground->SetSortingLayerName(SKY_LAYER);
    // The picture is drawn for the widest screens the reference view allows.
    sky->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The giants' and zone skies are only looked up here, ready to replace the default picture on
    // the one sky renderer.
    scene.giantBackground = engine::SpriteRegistry::Get("island/sky_giants");
    scene.redZoneBackground = engine::SpriteRegistry::Get("island/sky_red");
    scene.yellowZoneBackground = engine::SpriteRegistry::Get("island/sky_yellow");
    scene.lightblueZoneBackground = engine::SpriteRegistry::Get("island/sky_lightblue");

    engine::GameObject* bands = engine::GameObject::Create("Backgrounds", root);
    const std::vector<std::string> hills = {"island/bg_horizon_0", "island/bg_horizon_1"};
    const std::vector<std::string> clouds = {"island/bg_cloud_0", "island/bg_cloud_1", "island/bg_cloud_2"};
    const std::vector<std::string> islets = {"island/bg_islet_0", "island/bg_islet_1", "island/bg_islet_2"};
    // Horizontal camera-following factors, one per band. The array's size is fixed by
    // BACKGROUND_BANDS, so raising that constant without adding entries would leave the new bands
    // at 0.
    const float follow[BACKGROUND_BANDS] = {0.95f, 0.9f, 0.8f, 0.85f, 0.75f, 0.65f, 0.55f};
    // Band 0 holds hills, 1 and 2 clouds, and 3 to 6 islets. The index is also the sorting order,
    // so later bands draw over earlier ones.
    for (int i = 0; i < BACKGROUND_BANDS; ++i) {
        const std::string name = "Band" + std::to_string(i);
        ParallaxBackground* band = nullptr;
        if (i == 0) {
            band = Band(name, bands, camera, follow[i], 0.0f, Pieces(name, hills, BACKGROUND_LAYER, i, 1.0f, {0, 0, 40, 160}));
        } else if (i <= 2) {
            band = Band(name, bands, camera, follow[i], 0.0f,
                        Pieces(name, clouds, BACKGROUND_LAYER, i, i == 1 ? 0.7f : 1.0f, {2, 6, 120, 320}));
        } else {
            // Islet rows grow as they come nearer the front: 0.6 for band 3, then 0.75, 0.9 and
            // 1.05 for band 6.
            const float scale = 0.6f + 0.15f * static_cast<float>(i - 3);
            band = Band(name, bands, camera, follow[i], 0.0f, Pieces(name, islets, BACKGROUND_LAYER, i, scale, {0, 0, 160, 520}));
        }
        // Hills and islets stand on the horizon rather than anywhere in the band.
        if (i == 0 || i >= 3) {
            // These overrides confine the pieces to a strip from -30 to -28, whatever taller area
            // Init is later given. The cloud bands keep the full area.
            band->overrideTopY = true;
            band->overrideTopYValue = HORIZON + 2.0f;
            band->overrideBottomY = true;
            band->overrideBottomYValue = HORIZON;
        }
        // TintedBackgrounds addresses this list by band number, so the bands must be appended in
        // index order.
        scene.backgrounds.push_back(band);
    }

    const std::vector<std::string> low = {"island/cloud_low_0", "island/cloud_low_1", "island/cloud_low_2"};
    for (int i = 0; i < LOW_CLOUD_BANDS; ++i) {
        const std::string name = "LowClouds" + std::to_string(i);
        // A vertical factor of 1 ties these bands to the camera's height, unlike the background
        // bands at 0. The two layers follow sideways by 0.5 and 0.7 and are scaled 0.8 and 1.1.
        scene.cloudLayers.push_back(
            Band(name, root, camera, 0.5f + 0.2f * static_cast<float>(i), 1.0f,
                 Pieces(name, low, CLOUD_LAYER, i, 0.8f + 0.3f * static_cast<float>(i), {4, 9, 140, 300})));
    }

    engine::GameObject* storm = engine::GameObject::Create("StormClouds", root);
    const std::vector<std::string> heavy = {"island/cloud_storm_0", "island/cloud_storm_1", "island/cloud_storm_2"};
    for (int i = 0; i < STORM_BANDS; ++i) {
        const std::string name = "Storm" + std::to_string(i);
        // The returned pointer is not kept, since GiantClouds finds the bands again as children of
        // the storm group. Their orders 10 to 15 put them in front of the low clouds at 0 and 1.
        Band(name, storm, camera, 0.4f + 0.1f * static_cast<float>(i), 1.0f,
             Pieces(name, heavy, CLOUD_LAYER, 10 + i, 0.7f + 0.12f * static_cast<float>(i), {3, 8, 20, 90}));
    }
    // The group stays hidden until GiantClouds activates it.
    storm->SetActive(false);
    scene.giantCloudLayers = storm;

    engine::GameObject* rain = engine::GameObject::Create("StormOverlay", cameraObject);
    rain->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* rainPicture = rain->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/storm_overlay"));
    rainPicture->SetSortingLayerName(CLOUD_LAYER);
    // Order 100 keeps the rain in front of the low and storm clouds, which share its layer. It
    // starts inactive, and the scene gets the object to switch it on.
    rainPicture->SetSortingOrder(100);
    rain->SetActive(false);
    scene.overlayStorm = rain;

    engine::GameObject* sea = engine::GameObject::Create("Sea", cameraObject);
    auto* seaPicture = sea->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/sea_band"));
    seaPicture->SetSortingLayerName(BACKGROUND_LAYER);
    // Order 50 draws the sea over the background bands, whose orders run from 0 to 6 in the same
    // layer.
    seaPicture->SetSortingOrder(50);
    sea->AddComponent<Lowbackground>();
    return scene;
}

// Takes a snapshot of the camera. After the camera moves, zooms or is resized, a new Bands object
// is needed, as the stored values do not update.
IslandBackdropLayout::Bands::Bands(engine::Camera& camera, float right)
    : w_(static_cast<float>(camera.ViewportSize().width)),
      b_(camera.WorldView().y),
      h_(camera.EffectiveOrthographicSize()),
      right_(right),
      cameraY_(camera.GetTransform()->Position().y) {}

void IslandBackdropLayout::Bands::Band(ParallaxBackground* layer, engine::Vector2 topLeft, engine::Vector2 bottomRight,
                                       bool tinted, const engine::Color& colour, float gap) const {
    if (!layer) return;
    engine::Transform* t = layer->GetTransform();
    // The band is moved to its followed position before Init lays out the pieces. With the camera
    // at height 40, a factor of 1 places it at 40 and a factor of 0 at 0; x restarts at 0 and z is
    // kept.
    t->SetPosition({0.0f, cameraY_ * layer->relativeToCameraMovementY, t->Position().z});
    layer->Init(topLeft, bottomRight, tinted, colour, gap);
}

void IslandBackdropLayout::Bands::Background(ParallaxBackground* layer, bool tinted, const engine::Color& colour,
                                             float gap) const {
    // With an orthographic size of 180, the area runs from height 185 down to 2. Hills and islets
    // have their own vertical limits set in Build.
    Band(layer, {-w_, h_ + 5.0f}, {right_, 2.0f}, tinted, colour, gap);
}

// Does nothing without a group. Passing null colours still shows and lays out the clouds, only
// untinted.
void IslandBackdropLayout::Bands::GiantClouds(engine::GameObject* group,
                                              const std::array<engine::Color, 6>* colours) const {
    if (!group) return;
    engine::Transform* t = group->GetTransform();
    const engine::Vector3 p = t->Position();
    // The group moves before its bands are placed. Moving it afterwards would carry the children
    // away from the positions Band gave them.
    t->SetPosition({p.x, b_, p.z});
    group->SetActive(true);
    size_t i = 0;
    for (engine::Transform* child : t->Children()) {
        auto* layer = child->GetGameObject()->GetComponent<ParallaxBackground>();
        if (!layer) continue;
        // The counter advances only for children that carry a band, so colours match the bands in
        // creation order: Storm0 takes the first colour, Storm5 the sixth. Bands beyond the
        // colours would stay untinted.
        const bool tinted = colours && i < colours->size();
        // Both corners have the same height, 5 above the view's bottom edge, so the clouds are
        // laid along a line rather than spread over an area.
        Band(layer, {-w_, b_ + 5.0f}, {right_, b_ + 5.0f}, tinted, tinted ? (*colours)[i] : engine::Color::White(),
             0.0f);
        ++i;
    }
}

void IslandBackdropLayout::Bands::TintedBackgrounds(const std::vector<ParallaxBackground*>& backgrounds,
                                                    const engine::Color& middle, const engine::Color& far,
                                                    float gap) const {
    for (int32_t i : LocalMapScene::NON_CLOUD_LAYERS) {
        // Allows for a backdrop with fewer bands than the layer list expects. A negative index
        // would also be skipped, as the cast makes it very large.
        if (static_cast<size_t>(i) >= backgrounds.size()) continue;
        // Row 3, the first islet row, still takes the middle colour, while rows 4 to 6 take the
        // far one. Row 0 is passed as tinted too, but with white.
        const engine::Color colour = i == 0 ? engine::Color::White() : (i <= 3 ? middle : far);
        Background(backgrounds[static_cast<size_t>(i)], true, colour, gap);
    }
}

}  // namespace velmora
