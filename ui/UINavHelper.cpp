/*
 * Moves a marker along a straight line from a start point to a target, over and over. Init stores
 * the target and resets the clock; each Update then works out both ends afresh, so the marker
 * follows a moving mouse or camera, and MarkerPoint picks the place between them.
 */
#include "ui/UINavHelper.h"

#include <algorithm>
#include <cmath>

#include "core/ControllerEngine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"

namespace velmora {

void UINavHelper::Init(float target_x, float target_y, bool uiTargetGiven) {
    GetGameObject()->SetActive(true);
    lifeTime = 0.0f;
    uiTarget = {target_x, target_y};
    isUiTarget = uiTargetGiven;
}

engine::Vector2 UINavHelper::MarkerPoint(engine::Vector2 start, engine::Vector2 target) const {
    // The remainder makes the glide repeat: with POINTERTIME 2, a lifeTime of 5 leaves 1, so a is
    // 0.5 and the marker is halfway.
    const float a = std::clamp(std::fmod(lifeTime, POINTERTIME) / POINTERTIME, 0.0f, 1.0f);
    return {start.x + (target.x - start.x) * a, start.y + (target.y - start.y) * a};
}

void UINavHelper::Update() {
    lifeTime += engine::Time::DeltaTime();
    engine::Vector2 target = uiTarget;
    if (!isUiTarget) {
        if (engine::Camera* camera = engine::Camera::Main()) {
            // The camera counts pixels down from the top; the interface counts up from the bottom.
            const engine::Vector2 screen = camera->WorldToScreenPoint({uiTarget.x, uiTarget.y, 0.0f});
            // On a screen 1080 high, a camera y of 200 becomes 880.
            target = {screen.x, engine::Canvas::ScreenSize().y - screen.y};
        }
    }
    ControllerEngine* controllers = ControllerEngine::existingInstance();
    const bool pad = controllers && controllers->activeControllerType(0) == ControllerEngine::CONTROL_TYPE::GAMEPAD;
    // A pad has no pointer to start from, so its glide begins at the interface's origin.
    engine::Vector2 start{0.0f, 0.0f};
    if (!pad) {
        const auto mouse = engine::Input::MousePosition();
        start = engine::EventSystem::WindowToUi({mouse.x, mouse.y});
    }
    const engine::Vector2 p = MarkerPoint(start, target);
    // Only x and y move; the marker keeps its own depth.
    GetTransform()->SetPosition({p.x, p.y, GetTransform()->Position().z});
}

}  // namespace velmora
