#pragma once
// A floating crate of goods or a heap of scrap. Held, it gives one piece every GATHER_TIME:
// a crate's good goes into the hold (a heavy crate needs a crane, which it wears), scrap mends
// the most damaged module. Emptied, it vanishes at once.
#include <string>

#include "seamap/events/HarvestableEvent.h"

namespace velmora {

class ResourceGatherEvent : public HarvestableEvent {
public:
    static constexpr const char* MODULE_REPAIR_RESOUCE = "res_scrap";

    void Init(MapWindow* mapWindow, EventInteraction removal);

    std::string GetInteractionName() const override { return "event_resource_crate"; }
    void OnEventEnabled() override;
    void OnEventDisabled() override;
    void InteractStart() override;

    bool IsScrap() const { return res_key == MODULE_REPAIR_RESOUCE; }

    std::string res_key = "res_wood";
    float GATHER_TIME = 0.5f;

protected:
    float GatherTime() const override { return GATHER_TIME; }
    void GivePiece(ShipData& ship) override;

private:
    // One piece of scrap: a repair, or the notice that nothing needs one (which ends the hold).
    void MendWithScrap(ShipData& ship);
};

}  // namespace velmora
