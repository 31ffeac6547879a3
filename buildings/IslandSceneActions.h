#pragma once
// What building processors hand over to the island scene once the option panel has closed: the
// scene side of their actions. The island scene's root implements it and installs itself while
// it is loaded; processors find nothing (and do nothing) outside the island scene.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ShipData.h"
#include "core/Util.h"
#include "engine/math/Vector3.h"
#include "world/quests/Quest.h"

#include "buildings/SceneSlot.h"

namespace velmora {

class Mail;
class ShippingOfficeTileStruct;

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
    // New crew walk the other way: count random customer figures leave the drawn building of
    // this record one after another, WALKER_INTERVAL apart, follow the scene's connecting path to
    // the docked ship and go back to the pool at its last waypoint. A scene that draws no such
    // building sends nobody; the crew are aboard either way.
    static constexpr float WALKER_INTERVAL = 0.2f;
    virtual void SendWalkersToShip(int32_t islandTileIndex, int32_t count) {
        (void)islandTileIndex;
        (void)count;
    }
    // Story scenes of scripted quests: a step done, and the quest over (after the panel closed).
    virtual void OnQuestStepProcessor(const std::string& specialIndex, int32_t step) = 0;
    virtual void OnQuestOverProcessor(const std::string& specialIndex) = 0;

    // Shipyards, guild and post office.
    // The ship purchase menu for the player ship, selling the ships of the shop record.
    virtual void OpenShipStore(int32_t shopTileId) = 0;
    // The module menu for the player ship, fitting the listed kinds (NONE first).
    virtual void OpenShipUpgrade(int32_t workshopTileId, const std::vector<ShipData::SHIP_ADDON>& modules) = 0;
    // The donation screen: goods moved into the container are given away.
    virtual void OpenDonation(ResourceContainer container, int32_t mode) = 0;
    // The quest offer window. The caller keeps the quest alive until the window closes; accept
    // hands it to the session and says whether that worked.
    virtual void OfferQuest(const QuestGenerator::Quest& quest, std::function<bool()> accept) = 0;
    // Opens a letter in the letter popup and marks it read.
    virtual void ReceiveMail(const Mail& mail) = 0;
    // The tutorial dialogue with a portrait; onClose runs once it is dismissed.
    virtual void ShowTutorialDialog(const std::string& characterKey, const std::string& header,
                                    const std::string& text, const std::string& button,
                                    Util::VoidCallback onClose) = 0;
    // The popup showing an item the player has just been given.
    virtual void ShowItemGained(const std::string& pictureKey) = 0;
    // Switches the story workshop's scene display to its built look; false (logged by the scene)
    // when the display lacks its workshop component.
    virtual bool MarkOraWorkshopBuilt(int32_t workshopTileId) = 0;

    // Building icons.
    // Wakes the singing-carrot figure of the building drawn at that index.
    virtual void WakeUpCarrot(int32_t islandTileIndex) = 0;
    // Finishes the player ship's docking at once when it has not docked yet.
    virtual void StopDockingAnimation() = 0;

    // Trade post, bazaar and caravan office.
    // The post's exchange panel beside the exchange between ship shipIndex's hold and the trade
    // post record at this index of the island the player is at.
    virtual void OpenExchange(int32_t islandTileIndex, int32_t shipIndex) = 0;
    // The bazaar stall where ship shipIndex's crew sells to passers-by at this market.
    virtual void OpenTrade(int32_t islandTileIndex, int32_t shipIndex) = 0;
    // The office's fleet list, opened over the option panel.
    virtual void OpenCaravanList(ShippingOfficeTileStruct& office) = 0;
    // The scene's running activities ("TRADING" while a bazaar stall is open).
    virtual bool HasSceneFlag(const std::string& flag) const = 0;

    // Where things stand in the scene, for effects between them: points on the interface canvas
    // (a building's screen point), as the effect director's flights take them; none when not
    // drawn.
    virtual std::optional<engine::Vector3> BuildingPosition(int32_t islandTileIndex) const = 0;
    virtual std::optional<engine::Vector3> DockedShipPosition() const = 0;

    static IslandSceneActions* Active() { return SceneSlot<IslandSceneActions>::Get(); }
    static void SetActive(IslandSceneActions* scene) { SceneSlot<IslandSceneActions>::Set(scene); }
    static void ClearActive(const IslandSceneActions* scene) { SceneSlot<IslandSceneActions>::Clear(scene); }
};

}  // namespace velmora
