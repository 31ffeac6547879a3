#pragma once
// The captain ashore: strolls after the camera along the island's ground line, between a little
// left of the first building and the last building, and stands when the camera is near or when
// the captain has reached the edge on the camera's side.
#include "engine/scene/Component.h"

namespace velmora {

class BasicAnimation;
class IslandRenderer;

class CaptainFigure : public engine::Component {
public:
    static constexpr float CAPTAIN_SPEED = 50.0f;
    static constexpr float MIN_MOVE_DISTANCE = 5.0f;
    static constexpr float RIGHT_BORDER = 1.0f;
    // How far left of the first building the stroll may go, and where a captain who overstepped
    // it is put back.
    static constexpr float LEFT_BORDER = 50.0f;
    static constexpr float LEFT_STAND = 14.0f;

    // Starts the stroll: the figure's frame animation, the drawn island and the ground line y.
    void Init(IslandRenderer* renderer, float groundY);
    bool IsInitialised() const { return initialised; }

    BasicAnimation* animation = nullptr;
    IslandRenderer* iRenderer = nullptr;
    float basePos = 0.0f;

protected:
    void Update() override;

private:
    void SetAnimationOn(bool on);

    bool initialised = false;
};

}  // namespace velmora
