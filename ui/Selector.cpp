/*
 * Lays out the selection frame around a menu element and then hides it. Adjust places the arrows,
 * optionally resizes the frame, and finishes with HideParts, so the object is inactive after each
 * call.
 */
#include "ui/Selector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {

// Moves the arrow sideways only: its height is kept and its depth is reset to zero.
void PlaceArrow(engine::RectTransform* arrow, float x) {
    if (!arrow) return;
    const engine::Vector3 p = arrow->LocalPosition();
    arrow->SetLocalPosition({x, p.y, 0.0f});
}

}  // namespace

void Selector::Adjust(float w, engine::RectTransform* element) {
    // The offset runs from the centre: a width of 200 puts the arrows at -148 and 148.
    PlaceArrow(leftArrow.Get(), -(w / 2.0f + 48.0f));
    PlaceArrow(rightArrow.Get(), w / 2.0f + 48.0f);
    if (fitToElement && element && element->ParentRect()) {
        if (auto* own = dynamic_cast<engine::RectTransform*>(GetTransform())) {
            const engine::Vector2 size = element->Size();
            // borderAdjustment is added once per axis, not per side: 200 with an adjustment of 20
            // becomes 220.
            own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x + borderAdjustment);
            own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y + borderAdjustment);
        }
    }
    HideParts();
}

void Selector::HideParts() {
    if (engine::RectTransform* a = leftArrow.Get()) a->GetGameObject()->SetActive(false);
    if (engine::RectTransform* a = rightArrow.Get()) a->GetGameObject()->SetActive(false);
    if (engine::Image* c = centerImage.Get()) c->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
}

}  // namespace velmora
