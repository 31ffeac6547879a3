#pragma once
// Clouds drifting left across the giants' sky, coming round again from the right.
#include "engine/scene/Component.h"

namespace velmora {

class CutsceneClouds : public engine::Component {
public:
    static constexpr float SPEED = 50.0f;
    static constexpr float LEFT_EDGE = -580.0f;
    static constexpr float RESTART_X = 650.0f;

protected:
    void Update() override;
};

}  // namespace velmora
