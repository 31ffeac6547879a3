#pragma once
// The scene data of the crew's work sites, added to a building's display while its template is
// built (the display at the origin, so local and world positions agree): the bazaar stall with its
// crate pile and customers' ways, the gathering sites with their work place, the crate heaps of
// explored islands, and the world effects they show (thinking bubbles, a customer's yes and no).
//
// The walking line runs in front of the display at ground.y. Every display gets a default path
// along it, left to right, which walks through it use; the stall's default path passes its crate
// pile, and a gathering site's "visitLeft" path ends at its work place.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrateIsland;
class EffectDirector;
class Market;
class ResourceGatheringPoint;
class WaypointPathHolder;

// Where a display's walking line runs.
struct WorkSiteGround {
    float y = -22.0f;         // the walking line, below the display's origin
    float halfWidth = 52.0f;  // from the display's middle to either end of its stretch
};

class WorkSitesLayout {
public:
    static constexpr const char* VISIT_PATH = "visitLeft";
    using Ground = WorkSiteGround;
    // How a site's work looks and sounds.
    enum class Site { Wood, Stone, Sand, Harvest };
    static Site SiteOf(const std::string& good);
    static std::vector<const char*> SiteSounds(Site site);
    static engine::Color SiteColor(Site site);

    // The display's path holder, made with its default path along the walking line when missing.
    static WaypointPathHolder* Paths(engine::GameObject* display, Ground ground);
    static Market* AddMarketStall(engine::GameObject* display, Ground ground = {});
    static ResourceGatheringPoint* AddGatheringPoint(engine::GameObject* display, Site site, Ground ground = {});
    // Crates lying at the local positions, picked up one by one at the waypoint, which joins the
    // display's "visitLeft" path before its end.
    static CrateIsland* AddCrateHeap(engine::GameObject* display, const std::vector<engine::Vector3>& crates,
                                     engine::Vector3 waypoint, Ground ground = {});

    // A carried piece, showing its good's picture.
    static engine::Prefab GatheredPiece();
    // The thinking bubble and the customers' yes and no, where the director has none yet.
    static void FillWorldEffects(EffectDirector& director);
};

}  // namespace velmora
