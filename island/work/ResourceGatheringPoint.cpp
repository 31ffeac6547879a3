/*
 * Sends workers to a gathering site one after another and shows each bringing a piece back. Both
 * StartGathering variants call Begin, fill pieces_ with one entry per trip and book them through
 * Deliver; everything after that is display. Update then sends a worker per trip, the waypoint
 * callback stops it at the site, GivePiece hands it the front of pieces_, and ReturnCrew takes the
 * piece off again. gatherAmount counts the trips not yet sent and crewInUse the workers out.
 * CheckDone reports the end once both have run out.
 */
#include "island/work/ResourceGatheringPoint.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "island/CrewRenderer.h"
#include "island/Human.h"
#include "island/WaypointFollower.h"
#include "island/work/WorkSiteEffects.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

// Gives nullptr when there is no loader, the good is unknown or it has no icon.
engine::SpritePtr IconOf(const std::string& good) {
    const ResourceLoader::Resource* entry = ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(good) : nullptr;
    return entry && !entry->icon.empty() ? engine::SpriteRegistry::Find(entry->icon) : nullptr;
}

}  // namespace

// The callback stays installed for the component's whole life. Until Begin sets gatheringEnabled,
// GathererVisiting ignores whoever passes.
void ResourceGatheringPoint::Start() {
    if (Waypoint* point = chopWaypoint.Get())
        point->reachWaypointCallback = [this](engine::GameObject* walker) { GathererVisiting(walker); };
}

// Resets what both kinds of work share. Mode and gatherAmount are left to the callers, which have
// to call this before they fill pieces_, since it clears them.
void ResourceGatheringPoint::Begin(ResourceContainer* target, int32_t crew, CrewRenderer* renderer,
                                   const std::optional<WaypointList>& path, OnDoneCallback onDone) {
    targetContainer = target;
    assignedCrew = crew;
    crewRenderer = renderer;
    crewPath = path ? *path : WaypointList{};
    onDoneCb = std::move(onDone);
    crewInUse = 0;
    gatheringEnabled = true;
    // Not above the interval, so the first worker leaves on the second frame.
    timeSinceLastCrewSent = INTERVAL_BETWEEN_CREW_ASSIGNMENTS;
    pieces_.clear();
    workers_.clear();
}

void ResourceGatheringPoint::StartGathering(ResourceContainer* target, const ResourceContainer& sourceContainer,
                                            int32_t crew, CrewRenderer* renderer,
                                            const std::optional<WaypointList>& path, OnDoneCallback onDone) {
    Begin(target, crew, renderer, path, std::move(onDone));
    preDefinedGatherContainer = sourceContainer;
    // Read before the loop below empties the container. With 3 units of one good and 2 of another,
    // gatherAmount is 5 and pieces_ gets 5 entries of one unit each, in random order.
    gatherAmount = preDefinedGatherContainer.ItemAmount();
    resourceGatheringMode = GatherMode::FirstIslandSweep;
    // Each trip brings one unit of a find, picked among those left.
    for (int32_t slot = preDefinedGatherContainer.GetRandomItemIndex(); slot >= 0;
         slot = preDefinedGatherContainer.GetRandomItemIndex()) {
        if (std::optional<ResourceContainer::StoredItem> unit = preDefinedGatherContainer.RemoveAt(slot, 1))
            pieces_.push_back(*unit);
    }
    Deliver();
}

void ResourceGatheringPoint::StartGathering(ResourceContainer* target, int32_t crew, CrewRenderer* renderer,
                                            const std::optional<WaypointList>& path, const std::string& resource,
                                            int32_t amount, int32_t minPerPiece, int32_t maxPerPiece,
                                            OnDoneCallback onDone) {
    Begin(target, crew, renderer, path, std::move(onDone));
    resourceType = resource;
    gatherAmount = amount;
    amountPerPieceMin = minPerPiece;
    amountPerPieceMax = maxPerPiece;
    resourceGatheringMode = GatherMode::NaturalResources;
    for (int32_t trip = 0; trip < amount; ++trip) {
        // Range leaves out its upper bound, hence the + 1: from 2 to 4 gives 2, 3 or 4. When the
        // maximum is not above the minimum, each piece has the minimum and nothing is drawn.
        const int32_t units = amountPerPieceMax > amountPerPieceMin
                                  ? engine::Random::Range(amountPerPieceMin, amountPerPieceMax + 1)
                                  : amountPerPieceMin;
        pieces_.emplace_back(resource, units);
    }
    Deliver();
}

// Only reads pieces_: the entries stay queued so that the workers can show them. Without a target
// nothing is booked, but the walks still take place.
void ResourceGatheringPoint::Deliver() {
    if (!targetContainer) return;
    // What the hold has no room for is not kept.
    for (const ResourceContainer::StoredItem& piece : pieces_)
        if (piece.amount > 0) targetContainer->Add(piece.key, piece.amount, ResourceLoader::GetMaxStackSize(piece.key));
}

void ResourceGatheringPoint::Update() {
    // The mode stays set from StartGathering until CheckDone clears it, so a finished site does
    // nothing here.
    if (resourceGatheringMode == GatherMode::None) return;
    if (gatherAmount <= 0) {
        // Nothing (left) to send: done once everyone is back. Checked here rather than at the
        // start, so a site with nothing to gather still ends after the scene has closed its way
        // back to sea.
        CheckDone();
        return;
    }
    // Even a ship without crew gets its day's work done: the captain walks out.
    const int32_t workers = assignedCrew > 0 ? assignedCrew : 1;
    // The timer also runs while all workers are out. With a crew of 2 and 5 trips, the third trip
    // waits for a worker to return and then leaves at once if 3 seconds have passed since the last
    // start.
    if (timeSinceLastCrewSent > INTERVAL_BETWEEN_CREW_ASSIGNMENTS && crewInUse < workers) {
        timeSinceLastCrewSent = 0.0f;
        // Counts the trip when it starts, not when it ends. After the last start the branch above
        // takes over and waits for the workers still out.
        --gatherAmount;
        CrewRenderer* renderer = crewRenderer.Get();
        // The worker sets out without a load, because GathererVisiting takes an empty-handed
        // worker as one still to be put to work. The piece is handed over only at the site.
        engine::GameObject* worker =
            renderer ? renderer->CreateHuman(crewPath, WorkSiteEffects::WalkStart(crewPath), std::nullopt,
                                             [this](engine::GameObject* crewMan) { ReturnCrew(crewMan); })
                     : nullptr;
        if (worker) {
            ++crewInUse;
            workers_.emplace_back(worker);
        } else {
            // Nobody to show the trip: its piece is already in the hold.
            if (!pieces_.empty()) pieces_.pop_front();
            CheckDone();
        }
        return;
    }
    timeSinceLastCrewSent += engine::Time::DeltaTime();
}

void ResourceGatheringPoint::GathererVisiting(engine::GameObject* potentialGatherer) {
    if (!gatheringEnabled) return;
    auto* human = potentialGatherer->GetComponent<Human>();
    // A worker on the way back passes the site again with its piece; other crews passing by
    // are not put to work.
    if (!human || human->carriedItem) return;
    if (std::none_of(workers_.begin(), workers_.end(),
                     [potentialGatherer](const engine::Handle<engine::GameObject>& w) { return w.Get() == potentialGatherer; }))
        return;
    WorkSiteEffects::ThinkingBubble(potentialGatherer->GetTransform()->Position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    if (!gatheringSounds.empty()) {
        // The later bursts run from a timed sequence, so the figure is held by handle and looked
        // up again each time.
        engine::Handle<engine::GameObject> worker(potentialGatherer);
        auto effect = [this, worker] {
            if (engine::GameObject* figure = worker.Get()) PlayGatherEffect(figure);
        };
        effect();
        // Together with the direct call this makes three bursts, at 0, 0.625 and 1.25 seconds, all
        // within the 2.5 seconds the worker stands still. The sequence gets this component's
        // lifetime because its callbacks use the component.
        engine::TweenManager::NewSequence()
            .AppendInterval(WAIT_INTERVAL_QUARTER)
            .AppendCallback(effect)
            .AppendInterval(WAIT_INTERVAL_QUARTER)
            .AppendCallback(effect)
            .SetLifetime(Lifetime());
    }
    if (auto* walker = potentialGatherer->GetComponent<WaypointFollower>())
        walker->HoldUp(WAIT_INTERVAL, [this](engine::GameObject* worker) { GivePiece(worker); });
}

void ResourceGatheringPoint::GivePiece(engine::GameObject* worker) {
    // A worker who finds nothing left walks back empty-handed.
    if (pieces_.empty()) return;
    // Copied before pop_front, which destroys the element that front refers to. Workers get pieces
    // in the order in which they finish at the site.
    const ResourceContainer::StoredItem piece = pieces_.front();
    pieces_.pop_front();
    const engine::Vector3 above = worker->GetTransform()->Position() + engine::Vector3{0.0f, PIECE_HEIGHT, 0.0f};
    engine::GameObject* shown = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    if (pieceTemplate.IsValid()) {
        shown = VelmoraPoolManager::Create(pieceTemplate, above, 0.0f);
        // The good's picture is drawn by the child if the template has one, otherwise by the
        // piece's own renderer.
        engine::Transform* child = shown ? shown->GetTransform()->Find(PIECE_PICTURE) : nullptr;
        picture = child ? child->GetGameObject()->GetComponent<engine::SpriteRenderer>()
                        : (shown ? shown->GetComponent<engine::SpriteRenderer>() : nullptr);
        if (picture) picture->SetSprite(IconOf(piece.key));
    } else if (CrewRenderer* renderer = crewRenderer.Get()) {
        shown = VelmoraPoolManager::Create(renderer->crateTemplate, above, 0.0f);
    }
    // Has to come before the sorting below, which reads the layer and order the piece has once it
    // is carried. When picture and load are the same renderer there is nothing to copy.
    if (auto* human = worker->GetComponent<Human>()) human->Take(Human::CarriedItem{piece, shown});
    // The picture is drawn where the carrier put its load, in front of the carrier.
    if (auto* load = shown ? shown->GetComponent<engine::SpriteRenderer>() : nullptr; load && picture && picture != load) {
        picture->SetSortingLayerName(load->SortingLayerName());
        picture->SetSortingOrder(load->SortingOrder());
    }
}

void ResourceGatheringPoint::PlayGatherEffect(engine::GameObject* worker) {
    // Without sounds there is no particle burst either. The check also keeps the random index
    // below from being drawn out of an empty list.
    if (gatheringSounds.empty()) return;
    if (EffectDirector* director = EffectDirector::activeDirector)
        director->CreateResourceBurst(worker->GetTransform()->Position(), 1.0f, gatheringParticleColor);
    // Range leaves out its upper bound, so three clips give an index of 0, 1 or 2.
    const engine::AudioClipPtr& clip =
        gatheringSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(gatheringSounds.size())))];
    if (MusicHandler* handler = MusicHandler::currentHandler())
        handler->PlayAudio(clip, 1.0f, 1.0f, 0.5f, true, false, false, false, 0.1f);
}

void ResourceGatheringPoint::ReturnCrew(engine::GameObject* crewMan) {
    if (auto* walker = crewMan->GetComponent<WaypointFollower>()) walker->Stop();
    // Removed before the figure goes back to the pool; if the same object were handed out to
    // another crew while still listed, it would be put to work here.
    std::erase_if(workers_, [crewMan](const engine::Handle<engine::GameObject>& w) { return w.Get() == crewMan || !w; });
    --crewInUse;
    if (auto* human = crewMan->GetComponent<Human>()) {
        // Taking the item off leaves the pooled figure without a load. A figure reused with an old
        // one would be passed over by GathererVisiting as already on its way back.
        if (std::optional<Human::CarriedItem> item = human->TakeItem()) {
            // The piece has been in the hold since the work began; here it only arrives.
            if (EffectDirector* director = EffectDirector::activeDirector)
                director->CreateFlyingText("+" + std::to_string(item->itemData.amount), IconOf(item->itemData.key),
                                           WorkSiteEffects::InterfacePoint(crewMan->GetTransform()->Position()), false,
                                           2.0f, nullptr);
            if (MusicHolder* holder = MusicHolder::instance()) holder->PlayItemPlacedSound();
            if (engine::GameObject* shown = item->crateObject.Get()) VelmoraPoolManager::Return(shown);
        }
    }
    VelmoraPoolManager::Return(crewMan);
    CheckDone();
}

void ResourceGatheringPoint::CheckDone() {
    // Called after each return and on every frame once no trips are left, so it has to bear being
    // called too early. It goes on only with nobody out and nothing left to send.
    if (crewInUse > 0 || canGather()) return;
    if (resourceGatheringMode == GatherMode::None) return;
    if (GameSession* session = ActiveSession::Get()) session->captain.captainExp.GainExp(GATHERING_EXPERIENCE);
    // Cleared before the callback, so the end is reported once, and work started from within the
    // callback keeps the mode it sets.
    resourceGatheringMode = GatherMode::None;
    if (onDoneCb) onDoneCb();
}

}  // namespace velmora
