#pragma once
// A gathering site on a building's display: the crew walks out from the docked ship in turns,
// works a moment at the site and carries one piece each back into the ship's hold, either a day's
// gathering of one good or the finds of an island explored for the first time.
//
// What the crew brings is decided, and put into the hold, when the work starts; each worker only
// shows its piece on the way. So the scene may end, or the game be saved, while the crew is out
// without losing or doubling anything.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "island/Waypoint.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrewRenderer;

class ResourceGatheringPoint : public engine::Component {
public:
    enum class GatherMode : int32_t { None = 0, NaturalResources = 1, FirstIslandSweep = 2 };
    using OnDoneCallback = std::function<void()>;

    static constexpr float INTERVAL_BETWEEN_CREW_ASSIGNMENTS = 3.0f;
    static constexpr float WAIT_INTERVAL = 2.5f;
    static constexpr float WAIT_INTERVAL_QUARTER = 0.625f;
    static constexpr double GATHERING_EXPERIENCE = 50.0;
    // A carried piece starts this far above the figure.
    static constexpr float PIECE_HEIGHT = 3.5f;
    // The child of a piece's object that shows the good, when it has one.
    static constexpr const char* PIECE_PICTURE = "Picture";

    // The finds of a first exploration: one trip per unit of the source, each bringing one unit.
    void StartGathering(ResourceContainer* target, const ResourceContainer& sourceContainer, int32_t crew,
                        CrewRenderer* renderer, const std::optional<WaypointList>& path, OnDoneCallback onDone);
    // A day's gathering: `amount` trips of one piece each of resource, amountPerPieceMin to
    // amountPerPieceMax units (both included).
    void StartGathering(ResourceContainer* target, int32_t crew, CrewRenderer* renderer,
                        const std::optional<WaypointList>& path, const std::string& resource, int32_t amount,
                        int32_t amountPerPieceMin, int32_t amountPerPieceMax, OnDoneCallback onDone);
    bool canGather() const { return resourceGatheringMode != GatherMode::None && gatherAmount > 0; }

    // The pieces still to be handed to workers at the site, in turn.
    const std::deque<ResourceContainer::StoredItem>& PiecesToCarry() const { return pieces_; }

    engine::Handle<Waypoint> chopWaypoint;
    // A piece shows its good's picture; with no template the crew's crate is carried.
    engine::Prefab pieceTemplate;
    std::vector<engine::AudioClipPtr> gatheringSounds;
    engine::Color gatheringParticleColor = engine::Color::White();
    bool gatheringEnabled = false;
    float timeSinceLastCrewSent = 0.0f;
    int32_t assignedCrew = 0;
    int32_t crewInUse = 0;
    engine::Handle<CrewRenderer> crewRenderer;
    WaypointList crewPath;
    ResourceContainer preDefinedGatherContainer{0};
    GatherMode resourceGatheringMode = GatherMode::None;
    ResourceContainer* targetContainer = nullptr;
    std::string resourceType;
    int32_t gatherAmount = 0;
    int32_t amountPerPieceMin = 0;
    int32_t amountPerPieceMax = 0;
    OnDoneCallback onDoneCb;

protected:
    void Start() override;
    void Update() override;

private:
    void Begin(ResourceContainer* target, int32_t crew, CrewRenderer* renderer, const std::optional<WaypointList>& path,
               OnDoneCallback onDone);
    // Puts the pieces decided for the trips into the target at once.
    void Deliver();
    void GathererVisiting(engine::GameObject* potentialGatherer);
    void GivePiece(engine::GameObject* worker);
    void PlayGatherEffect(engine::GameObject* worker);
    void ReturnCrew(engine::GameObject* crewMan);
    void CheckDone();

    std::deque<ResourceContainer::StoredItem> pieces_;
    // The workers out now: only they stop to work at the site.
    std::vector<engine::Handle<engine::GameObject>> workers_;
};

}  // namespace velmora
