#pragma once
// What building processors hand over to the island scene once the option panel has closed: the
// scene side of their actions. The island scene's root implements it and installs itself while
// it is loaded; processors find nothing (and do nothing) outside the island scene.
#include <cstdint>
#include <string>

#include "core/ResourceContainer.h"
#include "core/ShipData.h"

#include "buildings/SceneSlot.h"

namespace velmora {

class IslandSceneActions {
public:
    virtual ~IslandSceneActions();

    // The scouting sweep: crew walk to the record's building and carry the container's goods
    // aboard one unit per trip.
    virtual void GatherResourcesExploreIsland(int32_t islandTileIndex, int32_t shipIndex,
                                              ResourceContainer preDefinedResources) = 0;
    // A day's gathering at a resource site with the tool use already taken: the captain's
    // gatherer level is added to the trips, each trip brings minPerTrip to maxPerTrip units (both
    // included), the day's action is used up and a tool that broke in this use is reported.
    virtual void GatherResources(int32_t islandTileIndex, int32_t shipIndex, const std::string& resource,
                                 int32_t trips, int32_t minPerTrip, int32_t maxPerTrip,
                                 ShipData::ModuleUseResponse toolUse) = 0;
    // Sailors walk from the docked ship to the first drawn building with this key, 0.2 s apart.
    virtual void SendWorkers(const std::string& buildingKey, int32_t count) = 0;
    // Story scenes of scripted quests: a step done, and the quest over (after the panel closed).
    virtual void OnQuestStepProcessor(const std::string& specialIndex, int32_t step) = 0;
    virtual void OnQuestOverProcessor(const std::string& specialIndex) = 0;

    static IslandSceneActions* Active() { return SceneSlot<IslandSceneActions>::Get(); }
    static void SetActive(IslandSceneActions* scene) { SceneSlot<IslandSceneActions>::Set(scene); }
    static void ClearActive(const IslandSceneActions* scene) { SceneSlot<IslandSceneActions>::Clear(scene); }
};

}  // namespace velmora
