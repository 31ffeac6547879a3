#pragma once
// The price dialog of the bazaar stall: a slider from the lowest to the highest price the good
// may ask, the price it gives and a bar that shows how likely a customer is to buy at it. The
// dialog hands its choice to the opener and closes; it keeps nothing of its own.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class PriceSetter : public engine::Component {
public:
    // One stall slot's price: the slider's price and the chance that a customer buys at it.
    struct PriceSetting {
        std::string key;
        int32_t basePrice = 0;
        int32_t salePrice = 0;
        float percentage = 0.f;
        float salePercentage = 0.f;
        bool operator==(const PriceSetting&) const = default;
    };
    using PriceSelected = std::function<void(int32_t index, const PriceSetting& newSettings)>;

    // A customer never buys for sure, and always might.
    static constexpr float MIN_SALE_CHANCE = 0.1f;
    static constexpr float MAX_SALE_CHANCE = 0.95f;

    void Init(float basePercentage, int32_t minPrice, int32_t maxPrice, int32_t index, engine::SpritePtr iconImage,
              PriceSelected priceConfirmCallback, PriceSelected priceCancelCallback);
    // Bound to the slider.
    void ChangedValue(float newVal);
    static int32_t calculateNewPrice(int32_t minP, int32_t maxP, float percentage);
    // Bound to the confirm and cancel buttons; each runs its callback at most once per opening.
    void ValueConfirmed();
    void ValueCancelled();

    // The slider's position, 0 without a slider.
    float SliderPosition() const;

    engine::Label* valueText = nullptr;
    engine::Slider* priceSlider = nullptr;
    engine::Image* demandSlider = nullptr;
    engine::Image* resourceIcon = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    int32_t basePrice = 0;
    PriceSelected callback;
    PriceSelected cancelCallback;
    int32_t index = 0;
    int32_t minPrice = 0;
    int32_t maxPrice = 0;

private:
    void Finish();
    // Set by Init and cleared by the first answer, so a double press cannot store or return the
    // same goods twice.
    bool awaitingAnswer_ = false;
};

}  // namespace velmora
