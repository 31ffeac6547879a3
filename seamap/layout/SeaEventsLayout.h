#pragma once
// The look of the sea events: the storm, the two gusts, the goods crates and the scrap heap the
// EventFactory hands out, and the hold-to-harvest button that hangs under the event the ship is
// in. Paths below the map: Events (the factory, its live events as children) and
// MapUi/EventInteract/{Progress/Fill,Caption}.
#include <string>

namespace velmora {

class MapWindow;

class SeaEventsLayout {
public:
    static constexpr const char* STORM = "seamap/event_storm";
    static constexpr const char* WIND_BREEZE = "seamap/event_wind_breeze";
    static constexpr const char* WIND_GALE = "seamap/event_wind_gale";
    static constexpr const char* SCRAP = "seamap/event_scrap";
    // A goods crate's template: "seamap/event_crate_" + the good's key without "res_".
    static std::string CrateTemplate(const std::string& goodKey);

    static void RegisterTemplates();
    // The factory's layer over the island icons and the interaction button among the map's
    // buttons, wired into the window.
    static void Build(MapWindow& window);
};

}  // namespace velmora
