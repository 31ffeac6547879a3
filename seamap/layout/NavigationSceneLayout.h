#pragma once
// The sea scene "NavigationScene": the map on its own canvas, the HUD, the action bar, the ship
// panel, the price table and the journal above it, the scene's menus, end screens, effects and
// sounds, and the scene root that wires them. The session must be active before it is built.
namespace velmora {

class NavigationSceneControls;

class NavigationSceneLayout {
public:
    static constexpr const char* SCENE_NAME = "NavigationScene";

    static void Register();
    // Builds the scene into the active world (the scene builder, and screenshot scenes).
    static NavigationSceneControls* Build();
};

}  // namespace velmora
