/*
 * Routes the shared button's press and release to the event that last claimed it through Init. A
 * press with no live event behind the handle does nothing.
 */
#include "seamap/events/EventInteractionButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "seamap/events/MapRandomEvent.h"

namespace velmora {

void EventInteractionButton::Init(MapRandomEvent* activeEvent, bool hasProgressBar) {
    GetGameObject()->SetActive(true);
    mapEvent = activeEvent;
    if (progressBar) progressBar->SetActive(hasProgressBar);
    // Clears the fill left by the previous event; PlaceInteractionButton sets the real progress
    // right after.
    if (hasProgressBar) SetProgress(0.0f);
}

void EventInteractionButton::SetProgress(float progress) {
    if (progressBarFill) progressBarFill->SetFillAmount(progress);
}

void EventInteractionButton::OnBtnDown() {
    if (MapRandomEvent* served = mapEvent.Get()) served->OnPress();
}

void EventInteractionButton::OnBtnUp() {
    if (MapRandomEvent* served = mapEvent.Get()) served->OnRelease();
}

}  // namespace velmora
