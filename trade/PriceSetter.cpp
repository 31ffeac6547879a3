/*
 * Lets the player pick a sale price on a slider between two limits and reports the answer through
 * callbacks. Init stores the limits and opens the menu, ChangedValue redraws for a slider
 * position, and ValueConfirmed or ValueCancelled ends the round. The awaitingAnswer_ flag allows
 * one answer per Init.
 */
#include "trade/PriceSetter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"

namespace velmora {

void PriceSetter::Init(float basePercentage, int32_t lowest, int32_t highest, int32_t slotIndex,
                       engine::SpritePtr iconImage, PriceSelected priceConfirmCallback,
                       PriceSelected priceCancelCallback) {
    minPrice = lowest;
    maxPrice = highest;
    if (priceSlider) priceSlider->SetValueWithoutNotify(basePercentage);
    callback = std::move(priceConfirmCallback);
    cancelCallback = std::move(priceCancelCallback);
    index = slotIndex;
    basePrice = (lowest + highest) / 2;
    awaitingAnswer_ = true;
    // The slider was set without notifying, so the bar and price text are refreshed here, after
    // the limits they depend on.
    ChangedValue(basePercentage);
    if (menu) MenuManager::AttemptOpen(menu, false);
    if (resourceIcon) resourceIcon->SetSprite(std::move(iconImage));
}

void PriceSetter::ChangedValue(float newVal) {
    if (demandSlider) demandSlider->SetFillAmount(1.f - newVal);
    if (valueText) valueText->SetText(std::to_string(calculateNewPrice(minPrice, maxPrice, newVal)));
}

int32_t PriceSetter::calculateNewPrice(int32_t minP, int32_t maxP, float percentage) {
    // Halves round to even in the default rounding mode: from 10 to 20, 0.25 gives 2.5 and so 12,
    // while 0.75 gives 7.5 and so 18.
    return minP + static_cast<int32_t>(std::nearbyint(static_cast<float>(maxP - minP) * percentage));
}

float PriceSetter::SliderPosition() const { return priceSlider ? priceSlider->Value() : 0.f; }

void PriceSetter::ValueConfirmed() {
    if (!awaitingAnswer_) return;
    // Cleared before the callback, so a confirm or cancel raised during it or the close does
    // nothing.
    awaitingAnswer_ = false;
    if (callback) {
        const float position = SliderPosition();
        PriceSetting setting;
        setting.basePrice = basePrice;
        setting.salePrice = calculateNewPrice(minPrice, maxPrice, position);
        setting.percentage = position;
        // A higher price lowers the chance: position 0.3 gives 0.7 before the limits apply.
        setting.salePercentage = std::clamp(1.f - position, MIN_SALE_CHANCE, MAX_SALE_CHANCE);
        callback(index, setting);
    }
    Finish();
}

void PriceSetter::ValueCancelled() {
    if (!awaitingAnswer_) return;
    awaitingAnswer_ = false;
    // The setting passed here holds defaults, not the slider's position.
    if (cancelCallback) cancelCallback(index, PriceSetting{});
    Finish();
}

void PriceSetter::Finish() {
    if (menu) MenuManager::AttemptClose(menu);
}

}  // namespace velmora
