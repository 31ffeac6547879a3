/*
 * Draws a button hint to suit the device that player pNum is using. An observer message, whatever
 * it holds, and a direct call both end in Refresh, which asks the controller engine for the device
 * and passes ShowSprite one sprite and a flag for the key letter. With no controller engine the
 * device counts as undetermined.
 */
#include "ui/ButtonPressTooltip.h"

#include "core/ControllerEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace velmora {

void ButtonPressTooltip::Awake() {
    if (!img) img = GetGameObject()->GetComponent<engine::Image>();
}

void ButtonPressTooltip::Start() {
    // Nothing tells a tooltip about device changes yet, so it starts hidden.
    if (engine::Image* image = img.Get()) image->SetEnabled(false);
    if (engine::Label* hint = textHint.Get()) hint->GetGameObject()->SetActive(false);
}

void ButtonPressTooltip::Receive(const ObserverEngine::ObserverMessage&) { Refresh(); }

void ButtonPressTooltip::Refresh() {
    using CT = ControllerEngine::CONTROL_TYPE;
    using GT = ControllerEngine::GAMEPAD_TYPE;
    ControllerEngine* engine = ControllerEngine::existingInstance();
    const CT type = engine ? engine->activeControllerType(pNum) : CT::UNDETERMINED;
    if (type == CT::MOUSE_AND_KEYBOARD) {
        ShowSprite(NormalTooltip, true);
    } else if (type == CT::GAMEPAD) {
        const GT pad = engine->activeGamepadType(pNum);
        if (pad == GT::XBOX) ShowSprite(XBoxTooltip, false);
        if (pad == GT::SWITCH) ShowSprite(SwitchTooltip, false);
    } else if (engine::Image* image = img.Get()) {
        image->SetEnabled(false);
    }
}

// A null sprite switches the image off instead of leaving the last picture up. The letter needs
// both withText and a non-empty letterHint, so changing to a pad also removes the letter.
void ButtonPressTooltip::ShowSprite(const engine::SpritePtr& sprite, bool withText) {
    engine::Image* image = img.Get();
    if (image) {
        image->SetEnabled(sprite != nullptr);
        if (sprite) image->SetSprite(sprite);
    }
    if (engine::Label* hint = textHint.Get()) {
        const bool show = withText && !letterHint.empty();
        hint->GetGameObject()->SetActive(show);
        if (show) hint->SetText(letterHint);
    }
}

}  // namespace velmora
