#pragma once
// One module slot of a ship drawn as an icon with a durability bar: in the bottom ship panel and
// in the module fitting row. The bar blends from red (worn out) to green (new); a change of wear
// flashes the bar in the direction of the change before it settles on its new colour.
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class ShipData;

class ExistingPartButton : public engine::Component {
public:
    enum class OPERATION_MODE : int32_t { UPGRADE_PANEL = 0, SHIP_INFO_PANEL = 1 };

    static constexpr float SLOT_FILL_TIME = 0.75f;

    // reduced + (increased - reduced) x fill (clamped to 0..1), component by component.
    static engine::Color BarColor(const engine::Color& reduced, const engine::Color& increased, float fill);

    // fill < 0 hides the bar and its frame (an empty slot or the fitting row's close button).
    void Init(engine::SpritePtr sprite, ShipData* ship, int32_t slotIdx, OPERATION_MODE mode, float fill);
    void ChangeFill(float newVal);
    void OnHover();
    void OnHoverOut();

    // The fill the bar shows now (mid-animation too).
    float ShownFill() const;
    bool IsAnimating() const;

    engine::Image* partImage = nullptr;
    ShipData* activeShip = nullptr;
    int32_t idx = 0;
    // Its parent is the bar's frame.
    engine::Image* barFill = nullptr;
    engine::Color reducedColor = engine::Color::FromBytes(236, 72, 107, 255);
    engine::Color increasedColor = engine::Color::FromBytes(72, 225, 107, 255);
    OPERATION_MODE currentOperationMode = OPERATION_MODE::SHIP_INFO_PANEL;

protected:
    void OnDestroy() override;

private:
    void ShowBar(bool shown);
};

}  // namespace velmora
