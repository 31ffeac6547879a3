/*
 * Works out what a ship costs and carries out the purchase on the session. Prices come from the
 * faction standing on the map, FindOffices looks for a berth, and MakeNewShip prepares the ship
 * that one of the three closing methods then takes over. Those closing methods change gold without
 * checking that there is enough, so callers must compare gold with the price first.
 */
#include "trade/ShipPurchase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

// Rounds to the nearest whole coin instead of cutting off: 1001 at 0.85 is 850.85 and gives 851.
int32_t Share(int32_t price, float share) {
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(price) * share));
}

}  // namespace

GameMap* ShipPurchase::MapOf(GameSession* session) {
    return session ? dynamic_cast<GameMap*>(session->currentMap.get()) : nullptr;
}

// Only levels 1 and 2 lower the price: 4000 becomes 3400 at level 1 and 2800 at level 2. Other
// levels, a missing faction or a null map give the full price.
int32_t ShipPurchase::DiscountedPrice(const ShipData& ship, const GameMap* map) {
    const FactionRelationship::Faction* shipwrights =
        map ? map->factions.availableFactions.Find(SHIPWRIGHTS_FACTION) : nullptr;
    if (!shipwrights) return ship.shipPrice;
    if (shipwrights->relationshipLevel == 1) return Share(ship.shipPrice, LEVEL_ONE_SHARE);
    if (shipwrights->relationshipLevel == 2) return Share(ship.shipPrice, LEVEL_TWO_SHARE);
    return ship.shipPrice;
}

// Rounds twice, first the discount and then the share: a 4000 ship at level 1 counts as 3400 and
// brings 1360.
int32_t ShipPurchase::TradeInValue(const ShipData& oldShip, const GameMap* map) {
    return Share(DiscountedPrice(oldShip, map), TRADE_IN_SHARE);
}

ShipPurchase::Offices ShipPurchase::FindOffices(GameMap* map) {
    Offices found;
    if (!map) return found;
    for (const auto& island : map->islands) {
        if (!island) continue;
        for (const auto& tile : island->tiles) {
            auto* office = dynamic_cast<ShippingOfficeTileStruct*>(tile.get());
            if (!office || tile->buildingType != CARAVAN_OFFICE) continue;
            found.any = true;
            // The search goes on after a match, so a later free office replaces an earlier one. A
            // full office sets only any, which lets callers tell "all full" from "none on the
            // map".
            if (office->GetFreeShipSlots() > 0) found.chosen = office;
        }
    }
    return found;
}

std::unique_ptr<ShipData> ShipPurchase::MakeNewShip(const ShipData& offered, const ShipData& current,
                                                    int32_t pricePaid) {
    auto ship = std::make_unique<ShipData>(offered.shipType, offered.mainShipContainer.storageCapacity,
                                           std::min(current.crew, offered.maxCrew), offered.optimalCrew,
                                           offered.maxCrew, offered.maintenanceCost, offered.maxFuel / 2.f,
                                           offered.maxFuel, offered.consumptionPerSecond, offered.addonSlotAmount,
                                           pricePaid, offered.shipSpeed);
    return ship;
}

bool ShipPurchase::LosesGoods(const ShipData& oldShip, const ShipData& newShip) {
    return !newShip.mainShipContainer.CanMoveAllItemsFrom(oldShip.mainShipContainer);
}

void ShipPurchase::TradeIn(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price, int32_t tradeIn) {
    ShipData* old = session.getPlayerShip();
    if (!newShip || !old) return;
    // Copied by value before the swap, because the old ship must not be read once SetPlayerShip
    // has replaced it.
    const std::vector<ShipData::ShipAddonSlot> modules = old->addonSlots;
    ShipData* fresh = newShip.get();
    session.SetPlayerShip(std::move(newShip), true);
    const size_t fit = std::min(modules.size(), fresh->addonSlots.size());
    for (size_t i = 0; i < fit; ++i) fresh->addonSlots[i] = modules[i];
    // Can be a gain: a trade-in of 1360 against a price of 1000 adds 360.
    session.resources.ChangeMoneyBy(tradeIn - price);
}

void ShipPurchase::KeepNewAtOffice(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price,
                                   ShippingOfficeTileStruct& office) {
    if (!newShip) return;
    session.resources.ChangeMoneyBy(-price);
    office.AddShip(std::move(*newShip));
}

void ShipPurchase::KeepOldAtOffice(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price,
                                   ShippingOfficeTileStruct& office) {
    ShipData* old = session.getPlayerShip();
    if (!newShip || !old) return;
    // The old ship sails on as a caravan, so what the new hold cannot take stays aboard it.
    old->mainShipContainer.MoveItemsIfPossible(newShip->mainShipContainer);
    // With four old slots and two new ones, slots 0 and 1 move over and 2 and 3 stay on the old
    // ship. Each moved slot is emptied so that no module exists twice.
    const size_t fit = std::min(old->addonSlots.size(), newShip->addonSlots.size());
    for (size_t i = 0; i < fit; ++i) {
        newShip->addonSlots[i] = old->addonSlots[i];
        old->addonSlots[i] = ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::NONE, 0.f);
    }
    newShip->mapPosition = old->mapPosition;
    // Copied after goods and modules have moved, so it holds just what stays behind, and before
    // SetPlayerShip replaces the original. The goods are already across, hence false here where
    // TradeIn passes true.
    ShipData kept(*old);
    session.resources.ChangeMoneyBy(-price);
    session.SetPlayerShip(std::move(newShip), false);
    office.AddShip(std::move(kept));
}

}  // namespace velmora
