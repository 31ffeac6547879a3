/*
 * Takes figures from the object pool and gets them ready for the island. Each public method goes
 * through TakeFigure, which clears leftovers and sets the draw order, and all but the pack
 * animal's then pass an optional path to StartWalk. Customers and pack animals first draw a random
 * template. A null figure, from the pool or for want of templates, is handed back to the caller.
 */
#include "island/CrewRenderer.h"

#include <string>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "island/CaptainFigure.h"
#include "island/Human.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

namespace {

void SetAnimationOn(engine::GameObject* figure, bool on) {
    if (auto* animation = figure->GetComponent<BasicAnimation>()) animation->SetEnabled(on);
}

}  // namespace

// A pooled figure may come back still walking or holding a crate, so both are ended before it is
// used again. An order is requested only for a figure with a Human, so others do not use up a
// number.
engine::GameObject* CrewRenderer::TakeFigure(const engine::Prefab& figureTemplate, engine::Vector3 position) {
    engine::GameObject* figure = VelmoraPoolManager::Create(figureTemplate, position, 0.0f);
    if (!figure) return nullptr;
    if (auto* follower = figure->GetComponent<WaypointFollower>()) follower->Stop();
    if (auto* human = figure->GetComponent<Human>()) {
        human->DropItem();
        human->SetDrawOrder(humanOrderingGenerator.RequestNewOrder());
    }
    return figure;
}

// Without a path, or on a figure with no follower, the callback is dropped and will not run.
// Callers must not wait for it in those cases.
void CrewRenderer::StartWalk(engine::GameObject* figure, const std::optional<WaypointList>& path,
                             WaypointFollower::OnLastWaypointCallback callback) {
    if (!path) return;
    auto* follower = figure->GetComponent<WaypointFollower>();
    if (!follower) {
        engine::Log::Warning("CrewRenderer.StartWalk: the figure \"" + figure->Name() + "\" cannot walk");
        return;
    }
    follower->SetEnabled(true);
    follower->Init(*path, WALK_SPEED, std::move(callback));
    // Set last, so a figure that cannot walk does not step on the spot.
    SetAnimationOn(figure, true);
}

// The result points into the given vector, so it holds only while that vector is unchanged. With
// three templates the draw is Range(0, 3), for the indexes 0 to 2; an empty list is turned away
// first because it has no valid index.
const engine::Prefab* CrewRenderer::PickTemplate(const std::vector<engine::Prefab>& templates, const char* kind) {
    if (templates.empty()) {
        engine::Log::Warning(std::string("CrewRenderer: no ") + kind + " templates");
        return nullptr;
    }
    return &templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(templates.size())))];
}

engine::GameObject* CrewRenderer::CreateHuman(const std::optional<WaypointList>& path, engine::Vector3 position,
                                              const std::optional<ResourceContainer::StoredItem>& goods,
                                              WaypointFollower::OnLastWaypointCallback callback) {
    engine::GameObject* figure = TakeFigure(crewTemplate, position);
    if (!figure) return nullptr;
    StartWalk(figure, path, std::move(callback));
    if (goods) {
        auto* human = figure->GetComponent<Human>();
        // The crate is placed relative to the starting position: a figure at y 10 gets its crate
        // at 13.5.
        engine::GameObject* crate =
            VelmoraPoolManager::Create(crateTemplate, position + engine::Vector3(0.0f, CRATE_HEIGHT, 0.0f), 0.0f);
        if (human) human->Take(Human::CarriedItem{*goods, crate});
    }
    return figure;
}

// CaptainFigure sets the position itself every frame, which would pull against the follower, so it
// is off during the walk. It stays off even when there is no path, until other code enables it.
engine::GameObject* CrewRenderer::CreateCaptain(engine::Vector3 position, const std::optional<WaypointList>& path,
                                                WaypointFollower::OnLastWaypointCallback callback) {
    engine::GameObject* figure = TakeFigure(captainTemplate, position);
    if (!figure) return nullptr;
    // Ashore the captain first walks; the stroll starts when the scene says so at the end.
    if (auto* stroll = figure->GetComponent<CaptainFigure>()) stroll->SetEnabled(false);
    StartWalk(figure, path, std::move(callback));
    return figure;
}

engine::GameObject* CrewRenderer::CreateCustomer(const std::optional<WaypointList>& path, engine::Vector3 position,
                                                 WaypointFollower::OnLastWaypointCallback callback) {
    const engine::Prefab* look = PickTemplate(customerTemplates, "customer");
    if (!look) return nullptr;
    engine::GameObject* figure = TakeFigure(*look, position);
    if (!figure) return nullptr;
    // Set both ways, because StartWalk leaves the animation alone when there is no path. A pooled
    // customer that walked in its last use would otherwise stand there with its legs moving.
    SetAnimationOn(figure, path.has_value());
    StartWalk(figure, path, std::move(callback));
    return figure;
}

// No walk is started, so the animation stays as the pool delivered it.
engine::GameObject* CrewRenderer::CreatePackAnimal(engine::Vector3 position) {
    const engine::Prefab* look = PickTemplate(packAnimalTemplates, "pack animal");
    if (!look) return nullptr;
    return TakeFigure(*look, position);
}

}  // namespace velmora
