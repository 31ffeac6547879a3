/*
 * Spends the whole event on the ship's first touch, passing the boost drawn by Refill to the
 * window's sailing state and then removing itself without a fade.
 */
#include "seamap/events/WindEvent.h"

#include "engine/platform/Random.h"
#include "seamap/MapWindow.h"
#include "seamap/events/HarvestEffects.h"
#include "ui/MusicHolder.h"

namespace velmora {

void WindEvent::Init(MapWindow* mapWindow, EventInteraction removal) {
    MapRandomEvent::Init(mapWindow, RandomEventType::Wind, std::move(removal));
}

void WindEvent::Refill() { boost = engine::Random::Range(minBoost, maxBoost); }

void WindEvent::OnEventEnabled() {
    if (finished) return;
    // Set first, so another contact before the removal cannot add a second boost.
    finished = true;
    if (!tip_shown) {
        HarvestEffects::Notice("wind_speed_up", true);
        tip_shown = true;
    }
    if (MusicHolder* clips = MusicHolder::instance())
        HarvestEffects::PlayThrottled(clips->mapEventWind, lastWindSound, SOUND_INTERVAL);
    if (MapWindow* mapWindow = Window()) {
        mapWindow->sailing.bonusShipSpeedIncreasePercentage = boost;
        // Gusts of 0.4 and 0.5 touched together give a bonus of 0.5 and add 5 seconds.
        mapWindow->sailing.shipIcreasePercentageTime += BOOST_TIME;
    }
    RemoveNow();
}

}  // namespace velmora
