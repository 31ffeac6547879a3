#pragma once
// A storm at sea: it slows the ship to a quarter of its speed while the ship is inside, and a
// ship with a lightning catcher can draw batteries from it by holding, wearing the catcher a
// little with each one. Emptied, it vanishes at once.
//
// The slow-down comes off again exactly once, whichever way the storm goes: the ship sailing
// out, the storm emptied, or the storm deactivated or handed back to the pool with the ship
// still inside. A pooled storm never carries a slow-down into its next use.
#include <string>

#include "engine/scene/Handle.h"
#include "seamap/events/HarvestableEvent.h"

namespace velmora {

class StormEvent : public HarvestableEvent {
public:
    static constexpr float GATHER_TIME = 0.5f;
    static constexpr const char* BATTERY_KEY = "res_battery";

    StormEvent();
    void Init(MapWindow* mapWindow, EventInteraction removal);

    std::string GetInteractionName() const override { return "event_storm"; }
    void OnEventEnabled() override;
    void OnEventDisabled() override;
    void InteractStart() override;

    // Takes the storm's slow-down off the window it was put on, if it is in force.
    void RestoreSpeed();

    bool speedApplied = false;
    static inline float lastStormSound = -1.0e9f;
    float SLOW_FACTOR = 0.25f;

protected:
    float GatherTime() const override { return GATHER_TIME; }
    void GivePiece(ShipData& ship) override;
    void Emptied() override { RestoreSpeed(); }
    void Deactivated() override { RestoreSpeed(); }

private:
    bool CanDraw() const;

    engine::Handle<MapWindow> slowedWindow_;
};

}  // namespace velmora
