#pragma once
// What every harvested piece of a sea event does around the rules: the notices, the sound of a
// piece landing, the piece flying from the event to the ship, and the wear on the module that
// gathered it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

#include "core/ShipData.h"

namespace velmora {

class MapRandomEvent;

class HarvestEffects {
public:
    // A one-line notice; with a module, its translated name fills the text's placeholder.
    static void Notice(const std::string& key, bool positive);
    static void ModuleNotice(const std::string& key, ShipData::SHIP_ADDON module);
    // The charge-up landing sound and one picture of the good flying into the ship.
    static void FlyToShip(MapRandomEvent& from, const std::string& goodKey);
    // Wears the first working module of that kind by `wear`; when that breaks it, says so. Either
    // way the ship panel hears that a module was used. True when the module broke.
    static bool WearModule(ShipData& ship, ShipData::SHIP_ADDON module, float wear);
    // Tells the ship panel that a module's wear changed.
    static void ModuleUsed();
    // Plays one of the clips unless one of them played less than `interval` seconds of real
    // time ago (lastPlayed is shared by every event of a kind).
    static void PlayThrottled(const std::vector<engine::AudioClipPtr>& clips, float& lastPlayed, float interval);
};

}  // namespace velmora
