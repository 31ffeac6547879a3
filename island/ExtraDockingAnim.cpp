/*
 * Switches on a docked ship's idle parts and then toggles the eye object by a timer. One timer
 * serves both phases and restarts at each change.
 */
#include "island/ExtraDockingAnim.h"

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

void ExtraDockingAnim::SwitchOn() {
    SetEnabled(true);
    if (idleAnimation) {
        idleAnimation->GetGameObject()->SetActive(true);
        idleAnimation->SetEnabled(true);
    }
    for (const auto& part : extraObjects)
        if (engine::GameObject* object = part.Get()) object->SetActive(true);
}

void ExtraDockingAnim::Update() {
    eyeTime += engine::Time::DeltaTime();
    engine::GameObject* eyeObject = eye.Get();
    if (!eyeObject) return;
    if (eyeObject->IsActiveSelf()) {
        if (eyeTime > BLINK_TIME) {
            eyeObject->SetActive(false);
            eyeTime = 0.0f;
        }
        return;
    }
    // Drawn anew each frame once the rest is over: at 2 in 10 the eye appears after about five
    // frames on average, so a higher frame rate shortens the wait.
    if (eyeTime > BLINK_REST && engine::Random::Range(0, 10) < BLINK_CHANCE) {
        eyeObject->SetActive(true);
        eyeTime = 0.0f;
    }
}

}  // namespace velmora
