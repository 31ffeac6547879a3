/*
 * Turns held time into pieces: Update calls Interact each frame while `interacting` is set, and
 * each full GatherTime pays out one piece.
 */
#include "seamap/events/HarvestableEvent.h"

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "seamap/MapWindow.h"
#include "seamap/events/EventInteractionButton.h"
#include "seamap/events/HarvestEffects.h"

namespace velmora {

// The upper bound is left out of the draw, hence the + 1: 2 and 4 give 2, 3 or 4 pieces.
void HarvestableEvent::Refill() { charge = engine::Random::Range(minCharge, maxCharge + 1); }

void HarvestableEvent::Interact() {
    if (finished) return;
    lastInteract += engine::Time::DeltaTime();
    if (EventInteractionButton* button = activeBtn.Get()) button->SetProgress(Progress());
    if (lastInteract < GatherTime()) return;
    lastInteract = 0.0f;
    --charge;
    MapWindow* mapWindow = Window();
    if (ShipData* ship = mapWindow ? mapWindow->PlayerShip() : nullptr) {
        GivePiece(*ship);
        if (necessaryAddon != ShipData::SHIP_ADDON::NONE &&
            HarvestEffects::WearModule(*ship, necessaryAddon, module_wearoff_per_piece))
            interacting = false;
    }
    if (charge <= 0) {
        finished = true;
        HideInteractionButton();
        Emptied();
        interacting = false;
        // Comes last because the callback may return this object to the pool.
        RemoveNow();
    }
}

}  // namespace velmora
