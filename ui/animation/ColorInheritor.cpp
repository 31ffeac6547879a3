/*
 * Runs lastCheck down on game time, copies the colour once it drops below -1, then starts again
 * from 0.
 */
#include "ui/animation/ColorInheritor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace velmora {

void ColorInheritor::Update() {
    lastCheck -= engine::Time::DeltaTime();
    if (lastCheck < -1.0f) {
        lastCheck = 0.0f;
        if (mainRenderer && parentRenderer) mainRenderer->SetColor(parentRenderer->GetColor());
    }
}

}  // namespace velmora
