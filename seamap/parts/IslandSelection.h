#pragma once
// Which island the sea map's player means, without the window: the island under the mouse
// (after a short hover), the one the gamepad camera points at, the islands whose trigger the
// ship is inside, and from those the island the visit button belongs to.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace velmora {

class IslandSelection {
public:
    // Real seconds a pointer must rest on an island before it counts as chosen.
    static constexpr float MOUSE_SELECTION_DELAY = 0.15f;
    // The gamepad camera picks an island whose icon lies this close to the window's centre.
    static constexpr float GAMEPAD_PICK_DISTANCE = 75.f;

    // One island icon as the gamepad pick sees it.
    struct IconSpot {
        int32_t islandId = -1;
        engine::Vector2 position;  // the icon's anchored position
        bool shown = true;         // its x scale is above 0.5
        bool visited = false;
    };

    // What the visit logic decides in one frame.
    struct VisitDecision {
        bool showVisitButton = false;
        int32_t activeSelection = -1;
        // The island whose information to show, -1 for none.
        int32_t infoIsland = -1;
    };

    // The pointer entered an island's icon; canSelect: the island is visited or the ship
    // carries a working spyglass.
    void PointerEntered(int32_t islandId, bool canSelect, float realTime);
    void PointerLeft();
    // The hovered island once the pointer has rested on it long enough, with mouse and
    // keyboard in use; -1 otherwise.
    int32_t MouseSelection(bool mouseActive, float realTime) const;
    // The gamepad's island with a gamepad in use, else the mouse's.
    int32_t CurrentSelection(bool gamepadActive, bool mouseActive, float realTime) const;

    // The ship's trigger entered or left an island's icon. Left answers whether the ship is now
    // outside every island.
    void Entered(int32_t islandId);
    bool Left(int32_t islandId);

    // Of the islands the ship is inside, the one nearest to the ship (the earlier entered on a
    // tie); -1 when it is inside none. islandPositions is indexed by island id.
    int32_t VisitCandidate(const std::vector<engine::Vector2>& islandPositions, engine::Vector2 shipPosition) const;
    // The visit button stays only for a real island that is also the one the player points at
    // (or when the player points at none); otherwise the pointed-at island's information shows.
    static VisitDecision Decide(int32_t candidate, int32_t selection);

    // The first shown, visited icon in island order within reach of the point; -1 for none.
    static int32_t GamepadPick(const std::vector<IconSpot>& icons, engine::Vector2 centre);
    // Picking a caravan stop with the stick: of the icons other than the current pick whose
    // direction from the point lies within 45 degrees of the stick's, the nearest; -1 for none.
    static constexpr float DIRECTION_TOLERANCE = 45.f;
    static int32_t DirectionalPick(const std::vector<IconSpot>& icons, engine::Vector2 from, float h, float v,
                                   int32_t current);

    int32_t currentAnticipatedIslandSelectionWithMouse = -1;
    int32_t currentAnticipatedIslandSelectionWithGamepad = -1;
    float lastSelectionTime = 0.f;
    // Islands whose trigger the ship is inside, in order of entry.
    std::vector<int32_t> activeMapPoints;
};

}  // namespace velmora
