#pragma once
// The sea's events for screenshot runs: on a generated 12 x 12 campaign the ship has sailed into
// a storm and, with its lightning catcher, may hold to draw batteries; a crate, a heap of scrap
// and a gust drift nearby:
//   velmora --screenshot storm.png --scene seamap_storm --frames 60
namespace velmora {

class SeaEventsShowcase {
public:
    static constexpr const char* kSceneName = "seamap_storm";
    static void Register();
};

}  // namespace velmora
