/*
 * Places the clock hand each frame from the session's week fraction.
 */
#include "ui/hud/WeekClockIndicator.h"

#include <cmath>
#include <numbers>

#include "core/GameSession.h"
#include "engine/ui/RectTransform.h"
#include "world/ActiveSession.h"

namespace velmora {

// Subtracting from 90 degrees starts at the top and runs clockwise: 0 gives (0, 48), 0.25 gives
// (48, 0) and 0.5 gives (0, -48).
engine::Vector2 WeekClockIndicator::HandPosition(float p) {
    const float angle = (90.f - 360.f * p) * std::numbers::pi_v<float> / 180.f;
    return {std::nearbyint(RADIUS * std::cos(angle)), std::nearbyint(RADIUS * std::sin(angle))};
}

void WeekClockIndicator::Update() {
    GameSession* session = ActiveSession::Get();
    if (!session || !weekClockImage) return;
    weekClockImage->SetAnchoredPosition(HandPosition(session->timer.WeekPercentageComplete()));
}

}  // namespace velmora
