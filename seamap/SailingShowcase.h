#pragma once
// A generated 12 x 12 campaign at sea for screenshot runs: the sea scene itself, the ship on a
// drawn route from the capital, the fog cleared along the way it came:
//   velmora --screenshot sailing.png --scene seamap_sailing --frames 90
// and the same sea with the quick navigation list open on the known cities (seamap_quicknav).
namespace velmora {

class SailingShowcase {
public:
    static constexpr const char* kSceneName = "seamap_sailing";
    static constexpr const char* kQuickNavScene = "seamap_quicknav";
    static void Register();
};

}  // namespace velmora
