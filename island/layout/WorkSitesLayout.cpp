/*
 * Equips a building's display with the components, child objects and waypoint paths that its work
 * needs. The Add methods share one WaypointPathHolder per display: its default path serves walks
 * through, and its named paths lead to a work place or a trading spot. A gathering point and a
 * crate heap on the same display share the "visitLeft" path, so the gathering point has to be
 * added first. Prefabs for the carried piece and the world effects are registered once, on first
 * use, and handed out from function statics.
 */
#include "island/layout/WorkSitesLayout.h"

#include <algorithm>

#include "engine/assets/SpriteRegistry.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/work/CrateIsland.h"
#include "island/work/CrateStorage.h"
#include "island/work/Market.h"
#include "island/work/ResourceGatheringPoint.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Vector3;

// Over the figures and crates, like the other effects of the island.
constexpr int kEffectOrder = 30010;
constexpr float kPieceScale = 0.4f;

// Layout points are written in the display's own space, while waypoints are added in world space,
// so each point passes through here first.
Vector3 World(GameObject* display, Vector3 local) { return display->GetTransform()->TransformPoint(local); }

// The path becomes a child object of the display, and the order of the list is the order of its
// waypoints.
WaypointPath* NewPath(const std::string& name, GameObject* display, const std::vector<Vector3>& local) {
    auto* path = GameObject::Create(name, display)->AddComponent<WaypointPath>();
    for (const Vector3& point : local) path->AddWaypoint(World(display, point));
    return path;
}

// The first entry with this name and a live path wins; an entry whose path is gone is skipped, and
// nullptr means the caller has to make one.
WaypointPath* NamedPath(WaypointPathHolder& holder, const std::string& name) {
    for (const auto& entry : holder.possiblePaths)
        if (entry.name == name && entry.path) return entry.path.Get();
    return nullptr;
}

// A world effect that shows its frames once and goes back to the pool.
engine::Prefab OneShot(const std::string& name, std::vector<const char*> frames, float frameTime) {
    // The builder may run long after this call, so it captures its arguments by value. Only the
    // pointers in frames are copied, not the text, so they must be string literals or live as
    // long. The list must not be empty, because its first entry becomes the starting sprite.
    return engine::Prefab::Register(name, [name, frames, frameTime](engine::Transform* parent) {
        GameObject* effect = GameObject::Create(name, parent);
        auto* renderer = effect->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(frames.front()));
        renderer->SetSortingOrder(kEffectOrder);
        auto* animation = effect->AddComponent<BasicAnimation>();
        for (const char* frame : frames) animation->animationParts.push_back(engine::SpriteRegistry::Get(frame));
        animation->animTime = frameTime;
        animation->loop = false;
        animation->returnOnFinish = true;
        animation->spriteRenderer = renderer;
        return effect;
    });
}

}  // namespace

// Goods not named here, an empty string included, count as Harvest, so a new mined good needs its
// own entry to get the Stone sound and colour.
WorkSitesLayout::Site WorkSitesLayout::SiteOf(const std::string& good) {
    if (good == "res_wood") return Site::Wood;
    if (good == "res_stone" || good == "res_iron" || good == "res_gem") return Site::Stone;
    if (good == "res_sand") return Site::Sand;
    return Site::Harvest;
}

std::vector<const char*> WorkSitesLayout::SiteSounds(Site site) {
    switch (site) {
        case Site::Wood: return {"gather_chop"};
        case Site::Stone: return {"gather_pick"};
        case Site::Sand: return {"gather_dig"};
        case Site::Harvest: return {"gather_pluck"};
    }
    // Reached only by a value outside the enumerators; with an empty list AddGatheringPoint simply
    // adds no sounds.
    return {};
}

engine::Color WorkSitesLayout::SiteColor(Site site) {
    switch (site) {
        case Site::Wood: return engine::Color::FromBytes(0xb0, 0x7a, 0x4b);
        case Site::Stone: return engine::Color::FromBytes(0x8d, 0x7b, 0x6a);
        case Site::Sand: return engine::Color::FromBytes(0xe8, 0xd3, 0x9a);
        case Site::Harvest: return engine::Color::FromBytes(0x7f, 0xb5, 0x5b);
    }
    return engine::Color::White();
}

// Calling this again is harmless: an existing holder and default path are kept, even if the ground
// passed now differs. With the default ground a new path runs through (-52, -22), (0, -22) and
// (52, -22).
WaypointPathHolder* WorkSitesLayout::Paths(GameObject* display, Ground ground) {
    auto* holder = display->GetComponent<WaypointPathHolder>();
    if (!holder) holder = display->AddComponent<WaypointPathHolder>();
    if (!holder->path)
        holder->path = NewPath("Path", display,
                               {{-ground.halfWidth, ground.y, 0.0f}, {0.0f, ground.y, 0.0f}, {ground.halfWidth, ground.y, 0.0f}});
    return holder;
}

// Does not use Paths, because the default path here needs a waypoint at the pile that the pile
// itself can refer to. Any default path the holder had is replaced.
Market* WorkSitesLayout::AddMarketStall(GameObject* display, Ground ground) {
    auto* holder = display->GetComponent<WaypointPathHolder>();
    if (!holder) holder = display->AddComponent<WaypointPathHolder>();
    auto* pile = display->AddComponent<CrateStorage>();
    auto* stall = display->AddComponent<Market>();
    // Carriers walk past the pile on the stall's stretch of the walk and drop their crates there.
    const float pileX = ground.halfWidth * 0.75f;
    WaypointPath* walk = NewPath("Path", display, {{-ground.halfWidth, ground.y, 0.0f}});
    // With the default ground pileX is 52 * 0.75 = 39, so the walk runs from -52 over 39 to 52.
    // The middle waypoint must be added between the two ends, since the order of adding is the
    // order of walking.
    pile->activeWaypoint = walk->AddWaypoint(World(display, {pileX, ground.y, 0.0f}));
    walk->AddWaypoint(World(display, {ground.halfWidth, ground.y, 0.0f}));
    holder->path = walk;
    // The first crate position lies a little left of and above the drop point: (32, -8) with the
    // default ground.
    pile->baseCratePos = {pileX - 7.0f, ground.y + 14.0f, 0.0f};
    pile->cratesPerRow = 4;
    stall->crateStorage = pile;

    // Passers-by come from either side to the spot in front of the counter, and leave either way.
    const float outside = ground.halfWidth + 40.0f;
    // With the default ground the customers start at x = -92 or 92, which is 40 beyond the ends of
    // the carriers' walk.
    WaypointPath* left = NewPath("CustomersLeft", display, {{-outside, ground.y, 0.0f}, {-18.0f, ground.y, 0.0f}});
    Waypoint* spot = left->AddWaypoint(World(display, {0.0f, ground.y - 4.0f, 0.0f}));
    WaypointPath* right = NewPath("CustomersRight", display, {{outside, ground.y, 0.0f}, {18.0f, ground.y, 0.0f}});
    // The right path takes the very waypoint the left one ends at instead of a new one at the same
    // place, so both ways end at the single object that tradeWaypoint refers to.
    right->pathWaypoints.emplace_back(spot);
    holder->possiblePaths.push_back({std::string(Market::CUSTOMER_PATH) + "1", left});
    holder->possiblePaths.push_back({std::string(Market::CUSTOMER_PATH) + "2", right});
    stall->tradeWaypoint = spot;
    stall->pathHolder = holder;
    return stall;
}

// Must run before AddCrateHeap on the same display: it drops any earlier "visitLeft" entry, and a
// heap's pick-up waypoint on that path would no longer be on the registered visit.
ResourceGatheringPoint* WorkSitesLayout::AddGatheringPoint(GameObject* display, Site site, Ground ground) {
    WaypointPathHolder* holder = Paths(display, ground);
    auto* point = display->AddComponent<ResourceGatheringPoint>();
    // Workers walk in from the left to the work place and back; walks through keep to the
    // default path, so nobody passing by is put to work.
    WaypointPath* visit = NewPath("VisitPath", display, {{-ground.halfWidth, ground.y, 0.0f}});
    point->chopWaypoint = visit->AddWaypoint(World(display, {0.0f, ground.y - 4.0f, 0.0f}));
    // A visit the display had before ends nowhere in particular: the workers' one replaces it.
    auto& named = holder->possiblePaths;
    // Only the entry in the holder is removed; the old path object stays a child of the display.
    named.erase(std::remove_if(named.begin(), named.end(), [](const auto& entry) { return entry.name == VISIT_PATH; }),
                named.end());
    named.push_back({VISIT_PATH, visit});
    for (const char* recipe : SiteSounds(site)) point->gatheringSounds.push_back(engine::SfxLibrary::Shared().Get(recipe));
    point->gatheringParticleColor = SiteColor(site);
    point->pieceTemplate = GatheredPiece();
    return point;
}

CrateIsland* WorkSitesLayout::AddCrateHeap(GameObject* display, const std::vector<Vector3>& crates, Vector3 waypoint,
                                           Ground ground) {
    WaypointPathHolder* holder = Paths(display, ground);
    WaypointPath* visit = NamedPath(*holder, VISIT_PATH);
    // Without a gathering point there is no visit to join, so the heap makes one that ends in
    // front of the display, at (0, -26) with the default ground.
    if (!visit) {
        visit = NewPath("VisitPath", display, {{-ground.halfWidth, ground.y, 0.0f}, {0.0f, ground.y - 4.0f, 0.0f}});
        holder->possiblePaths.push_back({VISIT_PATH, visit});
    }
    auto* heap = display->AddComponent<CrateIsland>();
    // The pick-up comes before the work place, which stays the walk's turning point.
    Waypoint* pickUp = visit->AddWaypoint(World(display, waypoint));
    auto& points = visit->pathWaypoints;
    // AddWaypoint appends, so the pick-up first lands behind the work place: start, work, pick-up
    // becomes start, pick-up, work. A second heap turns start, A, work, B into start, A, B, work.
    // Only list entries trade places, so a chopWaypoint set earlier still refers to the work
    // place.
    if (points.size() >= 2) std::iter_swap(points.end() - 1, points.end() - 2);
    heap->activeWaypoint = pickUp;
    // Crates are children of the display, so their positions are used as given, without the
    // conversion that waypoints need. The heap lists them in the order of the input.
    for (size_t i = 0; i < crates.size(); ++i) {
        GameObject* crate = GameObject::Create("Crate" + std::to_string(i), display);
        crate->GetTransform()->SetLocalPosition(crates[i]);
        crate->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/figure_crate"))->SetSortingOrder(5);
        heap->crates.emplace_back(crate);
    }
    return heap;
}

engine::Prefab WorkSitesLayout::GatheredPiece() {
    // The static registers the prefab on the first call only; later calls return the same one.
    static const engine::Prefab prefab = engine::Prefab::Register("island/GatheredPiece", [](engine::Transform* parent) {
        // The carrier keeps its load at scale one, so the picture is scaled below it; the empty
        // renderer on top takes the carrier's drawing order.
        GameObject* piece = GameObject::Create("GatheredPiece", parent);
        piece->AddComponent<engine::SpriteRenderer>();
        GameObject* picture = GameObject::Create(ResourceGatheringPoint::PIECE_PICTURE, piece);
        picture->GetTransform()->SetLocalScale({kPieceScale, kPieceScale, 1.0f});
        picture->GetTransform()->SetLocalPosition({0.0f, 6.0f, 0.0f});
        picture->AddComponent<engine::SpriteRenderer>();
        return piece;
    });
    return prefab;
}

// All three prefabs are registered on the first call, whether or not the director needs them. An
// effect the director already has is kept.
void WorkSitesLayout::FillWorldEffects(EffectDirector& director) {
    static const engine::Prefab thinking = OneShot(
        "island/ThinkingBubble", {"island/effect_thinking_0", "island/effect_thinking_1", "island/effect_thinking_2"}, 0.5f);
    static const engine::Prefab yes = OneShot("island/YesEffect", {"island/effect_yes", "island/effect_yes"}, 0.4f);
    static const engine::Prefab no = OneShot("island/NoEffect", {"island/effect_no", "island/effect_no"}, 0.4f);
    if (!director.thinkingBubble.IsValid()) director.thinkingBubble = thinking;
    if (!director.yesEffect.IsValid()) director.yesEffect = yes;
    if (!director.noEffect.IsValid()) director.noEffect = no;
}

}  // namespace velmora
