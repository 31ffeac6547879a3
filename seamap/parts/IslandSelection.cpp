/*
 * Turns pointer, gamepad and trigger state into island ids, with -1 standing for none.
 * CurrentSelection picks between the delayed mouse hover and the gamepad's field, VisitCandidate
 * chooses among the islands entered, and Decide weighs two such results against each other. The
 * pick functions are static and just return an id, so storing it is left to the caller.
 */
#include "seamap/parts/IslandSelection.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void IslandSelection::PointerEntered(int32_t islandId, bool canSelect, float realTime) {
    // Entering the same island again returns before the time is stored, so the hover delay isn't
    // restarted.
    if (islandId == currentAnticipatedIslandSelectionWithMouse || !canSelect) return;
    currentAnticipatedIslandSelectionWithMouse = islandId;
    lastSelectionTime = realTime;
}

void IslandSelection::PointerLeft() { currentAnticipatedIslandSelectionWithMouse = -1; }

int32_t IslandSelection::MouseSelection(bool mouseActive, float realTime) const {
    // The comparison is strict: an island entered at 10.0 still gives -1 at 10.1 and is returned
    // at 10.2.
    if (mouseActive && realTime - lastSelectionTime > MOUSE_SELECTION_DELAY) return currentAnticipatedIslandSelectionWithMouse;
    return -1;
}

int32_t IslandSelection::CurrentSelection(bool gamepadActive, bool mouseActive, float realTime) const {
    return gamepadActive ? currentAnticipatedIslandSelectionWithGamepad : MouseSelection(mouseActive, realTime);
}

void IslandSelection::Entered(int32_t islandId) { activeMapPoints.push_back(islandId); }

// Only the first matching entry goes, so an island entered twice needs two exits. An unknown id
// changes nothing, yet the result still tells whether the list is empty.
bool IslandSelection::Left(int32_t islandId) {
    auto it = std::find(activeMapPoints.begin(), activeMapPoints.end(), islandId);
    if (it != activeMapPoints.end()) activeMapPoints.erase(it);
    return activeMapPoints.empty();
}

int32_t IslandSelection::VisitCandidate(const std::vector<engine::Vector2>& islandPositions,
                                        engine::Vector2 shipPosition) const {
    int32_t best = -1;
    float bestDistance = 0.f;
    for (int32_t id : activeMapPoints) {
        if (id < 0 || id >= static_cast<int32_t>(islandPositions.size())) continue;
        const float distance = engine::Vector2::Distance(islandPositions[static_cast<size_t>(id)], shipPosition);
        // Strictly nearer only: on a tie the island entered first keeps the button.
        if (best == -1 || distance < bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

// With candidate 4, a selection of -1 or 4 shows the button and island 4, while a selection of 7
// hides the button, leaves activeSelection at -1 and shows island 7.
IslandSelection::VisitDecision IslandSelection::Decide(int32_t candidate, int32_t selection) {
    VisitDecision decision;
    if (selection == -1 || selection == candidate) {
        // A candidate of -1 (a hover still pending, the ship inside no island) has no icon to
        // put the button on: the button stays hidden then.
        decision.showVisitButton = candidate != -1;
        decision.activeSelection = candidate;
        decision.infoIsland = candidate;
    } else {
        decision.infoIsland = selection;
    }
    return decision;
}

int32_t IslandSelection::GamepadPick(const std::vector<IconSpot>& icons, engine::Vector2 centre) {
    for (const IconSpot& icon : icons) {
        if (!icon.shown || !icon.visited) continue;
        if (engine::Vector2::Distance(icon.position, centre) <= GAMEPAD_PICK_DISTANCE) return icon.islandId;
    }
    return -1;
}

int32_t IslandSelection::DirectionalPick(const std::vector<IconSpot>& icons, engine::Vector2 from, float h, float v,
                                         int32_t current) {
    constexpr float kDegrees = 180.f / 3.14159265f;
    const float stick = std::atan2(v, h) * kDegrees;
    int32_t best = -1;
    float bestDistance = 0.f;
    for (const IconSpot& icon : icons) {
        if (icon.islandId == current) continue;
        const engine::Vector2 towards = icon.position - from;
        const float distance = towards.Length();
        // An icon exactly at the starting point has no direction, and atan2 would report it as 0
        // degrees, straight right.
        if (distance <= 0.f) continue;
        // Both angles lie within -180 to 180, so their difference can pass half a turn: 170
        // against -170 gives 340, which wraps to -20 and counts as close.
        float difference = std::atan2(towards.y, towards.x) * kDegrees - stick;
        while (difference > 180.f) difference -= 360.f;
        while (difference < -180.f) difference += 360.f;
        if (std::fabs(difference) > DIRECTION_TOLERANCE) continue;
        if (best == -1 || distance < bestDistance) {
            best = icon.islandId;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace velmora
