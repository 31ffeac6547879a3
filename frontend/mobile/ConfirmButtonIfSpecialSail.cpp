/*
 * Chooses between two sail pictures from the player's ship in the active session. The choice is
 * made on enabling only, so sails changed while the button stays enabled show at the next
 * enabling.
 */
#include "frontend/mobile/ConfirmButtonIfSpecialSail.h"

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "world/ActiveSession.h"

namespace velmora {

void ConfirmButtonIfSpecialSail::OnEnable() {
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // Worn-out sails (below the working durability) show the plain picture.
    const bool special = ship && ship->hasAddon(ShipData::SHIP_ADDON::SAILS_2, false);
    // Without a session or a ship, special is false and the plain picture shows.
    if (engine::GameObject* picture = SpecialSail.Get()) picture->SetActive(special);
    if (engine::GameObject* picture = NormalSail.Get()) picture->SetActive(!special);
}

}  // namespace velmora
