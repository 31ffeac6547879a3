/*
 * Puts the thinking bubble at a work site, turns a world position into an interface point and
 * finds where a walk starts, without keeping any state.
 */
#include "island/work/WorkSiteEffects.h"

#include "core/VelmoraPoolManager.h"
#include "engine/render/Camera.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

void WorkSiteEffects::ThinkingBubble(engine::Vector3 worldPosition) {
    EffectDirector* director = EffectDirector::activeDirector;
    // Without an active director or a valid bubble prefab no bubble appears.
    if (director && director->thinkingBubble.IsValid())
        VelmoraPoolManager::Create(director->thinkingBubble, worldPosition, 0.0f);
}

engine::Vector3 WorkSiteEffects::InterfacePoint(engine::Vector3 worldPosition) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return worldPosition;
    // The camera counts screen rows from the top, the interface from the bottom.
    const engine::Vector2 screen = camera->WorldToScreenPoint(worldPosition);
    // On a view 1080 rows high, a screen y of 200 becomes 880.
    return {screen.x, static_cast<float>(camera->ViewportSize().height) - screen.y, 0.0f};
}

engine::Vector3 WorkSiteEffects::WalkStart(const WaypointList& walk) {
    for (const auto& point : walk)
        if (point) return point->Position();
    return {};
}

}  // namespace velmora
