/*
 * Blanks the bridge's picture at once, then restarts its build animation from a routine, after a
 * wait if the delay is above zero.
 */
#include "island/Bridge.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/WaitForSeconds.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

void Bridge::GradualAppear(float delay) {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (sr) sr->SetSprite(nullptr);
    StartRoutine(Appear(delay));
}

engine::Routine Bridge::Appear(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (buildAnimation) {
        // Switched off first, because enabling an animation that is already on would change
        // nothing.
        buildAnimation->SetEnabled(false);
        buildAnimation->SetEnabled(true);
    }
}

}  // namespace velmora
