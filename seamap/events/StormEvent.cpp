/*
 * Slows the window's sailing when the ship enters and hands out batteries through the inherited
 * timer. `speedApplied` and `slowedWindow_` record the slow-down, and RestoreSpeed uses them to
 * undo it from whichever exit path comes first.
 */
#include "seamap/events/StormEvent.h"

#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "seamap/MapWindow.h"
#include "seamap/events/HarvestEffects.h"
#include "ui/MusicHolder.h"

namespace velmora {

StormEvent::StormEvent() {
    necessaryAddon = ShipData::SHIP_ADDON::LIGHTNING_CATCHER;
    module_wearoff_per_piece = 0.02f;
}

void StormEvent::Init(MapWindow* mapWindow, EventInteraction removal) {
    MapRandomEvent::Init(mapWindow, RandomEventType::Storm, std::move(removal));
}

bool StormEvent::CanDraw() const {
    MapWindow* mapWindow = Window();
    const ShipData* ship = mapWindow ? mapWindow->PlayerShip() : nullptr;
    return ship && ship->hasAddon(necessaryAddon, false);
}

void StormEvent::OnEventEnabled() {
    if (finished) return;
    MapWindow* mapWindow = Window();
    // Without the flag a second entry would slow the ship again, taking a factor of 1 to 0.25 and
    // then to 0.0625.
    if (!speedApplied && mapWindow) {
        mapWindow->sailing.speedFactor *= SLOW_FACTOR;
        speedApplied = true;
        // Remembered apart from `window`, which a later Init may replace.
        slowedWindow_ = mapWindow;
    }
    HarvestEffects::Notice("storm_slowed_down", false);
    if (MusicHolder* clips = MusicHolder::instance())
        HarvestEffects::PlayThrottled(clips->mapEventStorm, lastStormSound, SOUND_INTERVAL);
    if (CanDraw()) activeBtn = PlaceInteractionButton(Progress());
}

void StormEvent::RestoreSpeed() {
    if (!speedApplied) return;
    speedApplied = false;
    // Dividing leaves other influences on the factor in place: 0.5 became 0.125 and returns to
    // 0.5.
    if (MapWindow* slowed = slowedWindow_.Get()) slowed->sailing.speedFactor /= SLOW_FACTOR;
    slowedWindow_.Reset();
}

void StormEvent::InteractStart() { interacting = CanDraw(); }

void StormEvent::GivePiece(ShipData& ship) {
    HarvestEffects::FlyToShip(*this, BATTERY_KEY);
    // What does not fit in the hold is lost to the storm.
    ship.mainShipContainer.Add(BATTERY_KEY, 1, ResourceLoader::GetMaxStackSize(BATTERY_KEY));
}

void StormEvent::OnEventDisabled() {
    interacting = false;
    // A finished storm has already restored the speed through Emptied.
    if (!finished && speedApplied) {
        engine::Log::Info("Event disabled, increasing speed");
        RestoreSpeed();
    }
    HideInteractionButton();
}

}  // namespace velmora
