/*
 * Keeps a slider and the production limit held by a ProductionTileStruct in step. Init reads the
 * limit from the record and places the slider; later slider changes arrive in OnValueChanged
 * through the listener added in Awake and are written back to the record. The text is read from
 * the record, not from the slider, so it shows what was stored.
 */
#include "buildings/LimitSliderUI.h"

#include <cmath>

#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "world/ProductionTileStruct.h"

namespace velmora {

void LimitSliderUI::Awake() {
    if (limitSlider) limitSlider->OnValueChanged().AddListener([this](float) { OnValueChanged(); });
}

void LimitSliderUI::Init(const std::string& _resource, int32_t /*_maxStack*/, ProductionTileStruct* _prodTile) {
    prodTile = _prodTile;
    resource = _resource;
    if (limitIcon && ResourceLoader::activeLoader)
        if (const auto* good = ResourceLoader::activeLoader->GetResource(resource))
            if (!good->icon.empty()) limitIcon->SetSprite(engine::SpriteRegistry::Get(good->icon));
    maxStack = ResourceLoader::GetMaxStackSize(resource);
    if (limitSlider && prodTile) {
        const int32_t limit = prodTile->getProductionLimit(resource);
        // Whole division drops a part stack: with stacks of 50, a limit of 170 puts the slider at
        // 3. A zero stack size must not reach the division.
        const float value = limit < 0 ? std::nearbyint(limitSlider->MaxValue())
                                      : (maxStack == 0 ? 0.f : static_cast<float>(limit / maxStack));
        // Setting the row up is not the player moving the slider.
        initialising_ = true;
        // Without the flag the listener would store the rounded position, turning that 170 into
        // 150.
        limitSlider->SetValue(value);
        initialising_ = false;
    }
    RefreshLimitText();
}

void LimitSliderUI::OnValueChanged() {
    if (initialising_ || !limitSlider || !prodTile) return;
    const float v = std::nearbyint(limitSlider->Value());
    const float m = std::nearbyint(limitSlider->MaxValue());
    const int32_t limit = v == m ? -1 : maxStack * static_cast<int32_t>(v);
    prodTile->SetProductionLimit(resource, limit);
    RefreshLimitText();
}

void LimitSliderUI::RefreshLimitText() {
    if (!limitTextValue) return;
    const int32_t limit = prodTile ? prodTile->getProductionLimit(resource) : -1;
    limitTextValue->SetText(limit == -1 ? TranslationHandler::Translate("production_limit_max") : std::to_string(limit));
}

}  // namespace velmora
