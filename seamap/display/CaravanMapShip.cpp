#include "seamap/display/CaravanMapShip.h"

#include "engine/scene/GameObject.h"
#include "seamap/MapWindow.h"

namespace velmora {

void CaravanMapShip::Init(ShipData* ship, MapWindow* w, int32_t colorIndex) {
    relevantShip = ship;
    window = w;
    idx = colorIndex;
    // A pooled icon may come back with the highlight of its last use still on.
    if (highlight) highlight->SetActive(false);
}

void CaravanMapShip::OnClick() {
    if (window && relevantShip) window->SetCaravanData(relevantShip, idx);
}

void CaravanMapShip::OnPointerEnter(engine::PointerEventData&) {
    if (highlight) highlight->SetActive(true);
}

void CaravanMapShip::OnPointerExit(engine::PointerEventData&) {
    if (highlight) highlight->SetActive(false);
}

void CaravanMapShip::OnPointerClick(engine::PointerEventData&) { OnClick(); }

}  // namespace velmora
