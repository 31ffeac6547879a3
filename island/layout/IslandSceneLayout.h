#pragma once
// The island scene "MapScene": the camera and what stands behind the island, the drawn island
// with its walkers, the docking ships, the sound, the scene's interface (HUD, action bar, the
// building panel and build menu, quick navigation, the journal, the ship panel, the exchange
// screen and price table, popups and the tutorial's marker), the controls and the root.
// Paths: "Main Camera", "Island" (renderer, connector, crew), "Canvas" (the interface),
// "Canvas/IslandName", "Canvas/FastForward", "Canvas/QuickNav", "Canvas/BuildingName",
// "Canvas/NavHelper", "Controls", "LocalMapScene".
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace velmora {

class LocalMapScene;

class IslandSceneLayout {
public:
    static constexpr const char* SCENE_NAME = "MapScene";
    // The camera shows this many art pixels at a whole multiple, so every picture stays crisp.
    static constexpr int REFERENCE_WIDTH = 640;
    static constexpr int REFERENCE_HEIGHT = 360;
    // The camera's height before docking lifts it.
    static constexpr float CAMERA_Y = 65.0f;
    // Where the camera looks once docked, on islands of more than one building.
    static constexpr float DOCKED_CAMERA_X = 100.0f;

    // Loads the goods catalogue when no scene has yet.
    static void EnsureCatalogue();
    // The sorting layers of the island, back to front.
    static void SetSortingLayers();
    // One world unit per art pixel, pictures rasterised at the camera's zoom, for as long as the
    // root lives; the scene after it gets the previous units back.
    static void UsePixelUnits(engine::GameObject* root);
    // "Main Camera" at the reference view, before docking lifts it.
    static engine::Camera* BuildCamera();
    // Builds the scene for the island the active session is at; returns its root.
    static LocalMapScene* Build();
    static void Register();
};

}  // namespace velmora
