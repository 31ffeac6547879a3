#pragma once
// The victory screen: fireworks burst at its sides on real time (so they also go off while the
// game is paused) until the player leaves. Leaving marks the game's goal reached, saves and goes
// back to the main menu; the slot stays started, so it can be continued with the goal done.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
class GameObject;
}

namespace velmora {

class VictoryMenu : public engine::Component {
public:
    static constexpr float FIREWORK_INTERVAL = 0.2f;
    static constexpr float FIREWORK_SCALE = 2.0f;

    // The screen's button; a second press changes nothing.
    void BackToMenu();

    engine::Handle<engine::Canvas> canvas;  // the fade parent
    bool backingToMenu = false;             // the return has begun: no more fireworks
    std::vector<engine::Prefab> fireworks;  // scene data
    float lastFirework = 0.0f;              // seconds of real time since the last firework

protected:
    void Update() override;

private:
    // One pooled firework from a random template, at a random point a quarter to a half of the
    // screen's width left or right of its centre; nullptr when none could be made.
    engine::GameObject* LaunchFirework();
};

}  // namespace velmora
