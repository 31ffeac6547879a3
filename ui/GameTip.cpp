/*
 * Slides the tip panel in from below the screen and back, with open_ recording which way it last
 * went.
 */
#include "ui/GameTip.h"

#include "core/TranslationHandler.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/SlidePanel.h"

namespace velmora {

void GameTip::Show() {
    open_ = true;
    GetGameObject()->SetActive(true);
    // An empty key list has no index to draw, so the panel then opens with the text it already
    // has.
    if (engine::Label* label = tipText.Get(); label && !tipKeys.empty()) {
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(tipKeys.size())));
        label->SetText(TranslationHandler::Translate(tipKeys[pick]));
    }
    SlidePanel::Open(GetGameObject(), hintMenu.Get(), SlidePanel::BELOW_SCREEN, nullptr);
}

void GameTip::Hide() {
    // A second hide during the slide-out would slide it again from wherever it is.
    if (!open_) return;
    // Cleared before the slide-out, so IsOpen is already false while the panel is still moving.
    open_ = false;
    SlidePanel::Close(GetGameObject(), hintMenu.Get(), SlidePanel::BELOW_SCREEN, [] {});
}

}  // namespace velmora
