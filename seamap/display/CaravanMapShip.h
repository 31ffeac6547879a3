#pragma once
// A caravan's icon on the sea map: a click selects the caravan for its route editor, and the
// pointer over it lights its highlight.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace velmora {

class MapWindow;
class ShipData;

class CaravanMapShip : public engine::Component,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler,
                       public engine::PointerClickHandler {
public:
    void Init(ShipData* ship, MapWindow* w, int32_t colorIndex);
    void OnClick();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    ShipData* relevantShip = nullptr;
    engine::GameObject* highlight = nullptr;
    int32_t idx = 0;
    MapWindow* window = nullptr;
};

}  // namespace velmora
