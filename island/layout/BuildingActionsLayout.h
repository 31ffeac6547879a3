#pragma once
// What a drawn building needs for the actions its menu hands to the island scene: the bazaar
// stall with its crate pile and customers' ways, the gathering site of a resource island and the
// singing carrot. (The trade post's component comes with its crates, among the displays.) Added to a building's template
// while it is built, with the building's walking line (the display at the origin).
#include <string>

#include "island/layout/WorkSitesLayout.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BuildingActionsLayout {
public:
    // Where the carrot stands on its island, from the building's origin.
    static constexpr float CARROT_X = 10.0f;

    // The good a resource site's crew gathers there; empty for a building that is no site.
    static std::string SiteGood(const std::string& buildingKey);
    static void Dress(engine::GameObject* building, const std::string& buildingKey, WorkSiteGround ground);
};

}  // namespace velmora
