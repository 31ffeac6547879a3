/*
 * Serves both crates and scrap heaps, told apart by `res_key` alone. InteractStart decides whether
 * a hold may begin, and the inherited timer then calls GivePiece for each piece. A refused hold
 * shows a notice and hides the button.
 */
#include "seamap/events/ResourceGatherEvent.h"

#include "core/ResourceLoader.h"
#include "seamap/MapWindow.h"
#include "seamap/events/HarvestEffects.h"

namespace velmora {

namespace {

constexpr const char* kAllRepaired = "cant_gather_scrap_all_modules_fully_repaired";
// Scrap goes twice as far with a magnet pulling it in.
constexpr int32_t kMagnetScrap = 2;

}  // namespace

void ResourceGatherEvent::Init(MapWindow* mapWindow, EventInteraction removal) {
    MapRandomEvent::Init(mapWindow, RandomEventType::ResourceCrate, std::move(removal));
}

void ResourceGatherEvent::OnEventEnabled() {
    if (finished) return;
    // Progress carries over a piece begun earlier: 0.25 of 0.5 seconds reopens the bar half full.
    activeBtn = PlaceInteractionButton(Progress());
}

void ResourceGatherEvent::InteractStart() {
    MapWindow* mapWindow = Window();
    ShipData* ship = mapWindow ? mapWindow->PlayerShip() : nullptr;
    if (!ship) return;
    if (IsScrap()) {
        if (ship->ModuleNeedsRepairs()) {
            interacting = true;
        } else {
            HarvestEffects::Notice(kAllRepaired, false);
            // Also stops Confirm, which Update reads only while the button is shown.
            HideInteractionButton();
        }
        // Scrap skips the module and storage checks below, since it goes into repairs and takes no
        // room in the hold.
        return;
    }
    if (necessaryAddon != ShipData::SHIP_ADDON::NONE && !ship->hasAddon(necessaryAddon, false)) {
        HarvestEffects::ModuleNotice("module_missing", necessaryAddon);
        HideInteractionButton();
    } else if (ship->mainShipContainer.CanAddItem(res_key, 1, ResourceLoader::GetMaxStackSize(res_key))) {
        interacting = true;
    } else {
        HarvestEffects::Notice("cant_gather_ship_storage_full", false);
        HideInteractionButton();
    }
}

void ResourceGatherEvent::GivePiece(ShipData& ship) {
    if (IsScrap()) {
        MendWithScrap(ship);
        return;
    }
    HarvestEffects::FlyToShip(*this, res_key);
    ship.mainShipContainer.Add(res_key, 1, ResourceLoader::GetMaxStackSize(res_key));
}

void ResourceGatherEvent::MendWithScrap(ShipData& ship) {
    // Tested again for each piece, because an earlier piece of the same hold may have completed
    // the last repair.
    if (!ship.ModuleNeedsRepairs()) {
        HarvestEffects::Notice(kAllRepaired, false);
        interacting = false;
        return;
    }
    HarvestEffects::FlyToShip(*this, res_key);
    const int32_t scrap = ship.hasAddon(ShipData::SHIP_ADDON::SCRAP_MAGNET, false) ? kMagnetScrap : 1;
    if (ship.RestoreMostDamagedAddon(scrap)) {
        HarvestEffects::ModuleUsed();
    } else {
        HarvestEffects::Notice(kAllRepaired, false);
        interacting = false;
    }
}

// Ending the hold here means that sailing back in needs a fresh press, though `lastInteract` keeps
// the time already gathered.
void ResourceGatherEvent::OnEventDisabled() {
    interacting = false;
    HideInteractionButton();
}

}  // namespace velmora
