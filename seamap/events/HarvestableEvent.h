#pragma once
// The sea events that are harvested piece by piece while held: storms (batteries) and crates
// (goods or scrap). Each holds `charge` pieces; every GatherTime() seconds of holding gives one,
// wearing the module the event needs, and once emptied the event is gone at once.
#include <cstdint>

#include "core/ShipData.h"
#include "engine/scene/Handle.h"
#include "seamap/events/EventInteractionButton.h"
#include "seamap/events/MapRandomEvent.h"

namespace velmora {

class HarvestableEvent : public MapRandomEvent {
public:
    void Interact() override;
    void InteractStop() override { interacting = false; }

    int32_t minCharge = 2;
    int32_t maxCharge = 4;
    int32_t charge = 0;
    ShipData::SHIP_ADDON necessaryAddon = ShipData::SHIP_ADDON::NONE;
    float module_wearoff_per_piece = 0.03f;
    // Kept from piece to piece, so letting go and holding again goes on with the piece begun.
    float lastInteract = 0.0f;
    bool interacting = false;
    engine::Handle<EventInteractionButton> activeBtn;

protected:
    virtual float GatherTime() const = 0;
    // One piece into the ship.
    virtual void GivePiece(ShipData& ship) = 0;
    // The last piece is out (before the event leaves).
    virtual void Emptied() {}

    void Refill() override;
    bool Harvesting() const override { return interacting; }
    // The bar's fill toward the next piece.
    float Progress() const { return GatherTime() > 0.0f ? lastInteract / GatherTime() : 1.0f; }
};

}  // namespace velmora
