/*
 * Slides one plate between y = 0 and HIDDEN_Y; both directions first kill the tween running on rt,
 * so an Open during a Close continues from the current position instead of fighting it.
 */
#include "ui/hud/CurrentBuildingInfoDisplay.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace velmora {

void CurrentBuildingInfoDisplay::Open(const std::string& name) {
    if (!rt) return;
    engine::TweenManager::Kill(rt);
    engine::UiTween::AnchorPosY(*rt, 0.f, SLIDE_TIME).SetEase(engine::Ease::InSine);
    if (title) title->SetText(name);
}

void CurrentBuildingInfoDisplay::Close() {
    if (!rt) return;
    engine::TweenManager::Kill(rt);
    engine::UiTween::AnchorPosY(*rt, HIDDEN_Y, SLIDE_TIME).SetEase(engine::Ease::OutSine);
}

}  // namespace velmora
