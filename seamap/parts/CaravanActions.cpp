/*
 * Carries out a caravan's work at one route point and answers whether it may leave. ActAtPoint
 * picks the operation from the point's type; the operation looks up a building record on the
 * point's island and moves goods, gold or water between that record, the session and the ship.
 * Nothing is kept here between calls: progress lives in the records, the hold and the point
 * itself. The two sells stamp the point's lastDayChecked so that repeated steps on one day do not
 * sell again, while topping up compares the order with what is aboard and can be repeated at any
 * step.
 */
#include "seamap/parts/CaravanActions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/Economy.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora {

namespace {

using StoredItem = ResourceContainer::StoredItem;

// Null both when no map is active and when the id names no island, so callers need one check for
// either case.
IslandMapStruct* IslandOf(const ShipRoute::RoutePoint& point) {
    GameMap* map = ActiveSession::Map();
    return map ? map->GetIslandWithId(point.targetIslandId) : nullptr;
}

// Looks at the first tile of the type and no further. A tile whose record is of another class
// gives nullptr from the cast, which callers treat like a missing building.
template <class Record>
Record* RecordOn(const ShipRoute::RoutePoint& point, const char* key) {
    IslandMapStruct* island = IslandOf(point);
    return island ? dynamic_cast<Record*>(island->GetFirstTileWithType(key, false)) : nullptr;
}

// The storage's goods, else the mansion's; nullptr when the island has neither.
ResourceContainer* StoreOf(const ShipRoute::RoutePoint& point) {
    // The storage wins even when it is full or empty; goods do not spill over into the mansion.
    // The pointer leads into the record's own inventory, so it is borrowed and must not outlive
    // the record.
    if (auto* storage = RecordOn<StorageTileStruct>(point, IslandTileStruct::STORAGE_IDENTIFICATOR))
        return &storage->inventory;
    if (auto* mansion = RecordOn<MansionTileStruct>(point, IslandTileStruct::MANSION_IDENTIFICATOR))
        return &mansion->inventory;
    return nullptr;
}

// The stacks of a point's goods list that name a good.
template <class F>
void ForEachListed(const ShipRoute::RoutePoint& point, F&& f) {
    // A good listed in two stacks is visited twice, so callbacks have to cope with repeats. A
    // point without a goods list visits nothing.
    const ResourceContainer* goods = point.Goods();
    if (!goods) return;
    for (const auto& slot : goods->getRawItems())
        if (slot && slot->amount > 0 && !slot->key.empty()) f(*slot);
}

// True as well for an empty or absent list, which is why a SELL point that names no goods does not
// hold the caravan once its daily try is made.
bool NoListedGoodLeft(const ResourceContainer& hold, const ShipRoute::RoutePoint& point) {
    bool none = true;
    ForEachListed(point, [&](const StoredItem& item) { none = none && !hold.hasItem(item.key); });
    return none;
}

int32_t StackLimit(std::string_view key) { return ResourceLoader::GetMaxStackSize(key); }

// Gives 0 when no catalogue is active or the good is not in it, so a bazaar sale of such a good
// brings no gold.
int32_t BasePrice(const std::string& key) {
    const ResourceLoader* catalogue = ResourceLoader::activeLoader;
    const ResourceLoader::Resource* entry = catalogue ? catalogue->GetResource(key) : nullptr;
    return entry ? entry->basePriceBronzeCoins : 0;
}

void MissingBuilding(const char* operation, const ShipRoute::RoutePoint& point, const char* what) {
    engine::Log::Warning(std::string("CaravanActions.") + operation + " - no " + what + " on island " +
                         std::to_string(point.targetIslandId) + ", sailing on");
}

}  // namespace

// Counts the free part of matching stacks, a full stack for each empty slot, and a full stack for
// each slot the capacity allows but the list does not have yet. With a limit of 50, capacity 4 and
// two list entries, one holding 30 of the good and one empty, that is 20 + 50 + 2 x 50 = 170. The
// sum is 64-bit and capped at the end, so large limits cannot overflow it.
int32_t CaravanActions::RoomFor(const ResourceContainer& container, std::string_view key, int32_t stackLimit) {
    if (stackLimit < 1) return 0;
    int64_t room = 0;
    for (const auto& slot : container.getRawItems()) {
        if (!slot) {
            room += stackLimit;
        } else if (ResourceContainer::SameKey(slot->key, key) && slot->amount < stackLimit) {
            room += stackLimit - slot->amount;
        }
    }
    const int64_t missing = static_cast<int64_t>(container.storageCapacity) -
                            static_cast<int64_t>(container.getRawItems().size());
    if (missing > 0) room += missing * stackLimit;
    return static_cast<int32_t>(std::min<int64_t>(room, INT32_MAX));
}

// Compares totals, not stacks: an order of 20 and 15 of one good asks for 35 on both visits. An
// empty order counts as held.
bool CaravanActions::HoldsOrder(const ResourceContainer& hold, const ResourceContainer& order) {
    for (const auto& slot : order.getRawItems()) {
        if (!slot || slot->amount <= 0 || slot->key.empty()) continue;
        if (!hold.hasAmount(slot->key, order.CountAmount(slot->key))) return false;
    }
    return true;
}

bool CaravanActions::CaravanSell(int32_t day, ShipData& ship, RoutePoint& trp, PointType pointType) {
    // The stamp is set before the post is looked up, so a day without a post or without sales is
    // used up too. Until the day changes, further calls return false, which keeps even a
    // SELL_DONT_WAIT point waiting if it was already tried that day.
    if (trp.lastDayChecked == day) return false;
    trp.lastDayChecked = day;
    GameSession* session = ActiveSession::Get();
    auto* post = RecordOn<TradePostTileStruct>(trp, IslandTileStruct::TRADEPOST_IDENTIFICATOR);
    ResourceContainer& hold = ship.mainShipContainer;
    if (post && session) {
        // A skilled captain with a discounted post could push the ratio below 0, which would pay
        // more than the goods are worth.
        const float tax = std::clamp(post->getTaxRatio(*session), 0.f, 1.f);
        int32_t total = 0;
        ForEachListed(trp, [&](const StoredItem& item) {
            const int32_t price = post->getPrice(item.key);
            if (price <= 0) return;
            // Read again for each good, because earlier sales have drawn on the same money. The
            // quantity is limited by the untaxed price: with 23 left, a price of 5 and a tax of
            // 0.2, at most 4 units go, worth 20; the post pays 16 and keeps 7 for the next good.
            const int32_t cash = std::max(post->moneyleft, 0);
            const int32_t sold = hold.RemoveItem(item.key, cash / price, false);
            if (sold < 1) return;
            const float value = static_cast<float>(static_cast<int64_t>(price) * sold);
            const auto proceeds = static_cast<int32_t>(std::nearbyint((1.f - tax) * value));
            post->moneyleft -= proceeds;
            session->resources.ChangeMoneyBy(proceeds);
            total += proceeds;
        });
        if (total != 0) post->MakeMoney(total, false);
    }
    if (pointType == PointType::SELL_DONT_WAIT) return true;
    // Goods the post could not pay for are still aboard, so a SELL point tries again on another
    // day.
    return NoListedGoodLeft(hold, trp);
}

// Sells whatever is in the hold, whatever the point's list says. The empty check comes before the
// day check, so a caravan with nothing to sell leaves at once, even on a day already tried.
bool CaravanActions::CaravanBazaarSell(int32_t day, ShipData& ship, RoutePoint& trp) {
    ResourceContainer& hold = ship.mainShipContainer;
    if (hold.IsEmpty()) return true;
    auto* market = RecordOn<MarketTileStruct>(trp, IslandTileStruct::MARKET_IDENTIFICATOR);
    GameSession* session = ActiveSession::Get();
    if (!market || !session) {
        MissingBuilding("CaravanBazaarSell", trp, "market");
        return true;
    }
    // Stamped after the market was found, unlike in CaravanSell, so a missing market does not use
    // up the day.
    if (trp.lastDayChecked == day) return false;
    trp.lastDayChecked = day;
    const int32_t customers = market->GetPeopleAmountAt(day);
    const float skill = session->captain.gameSkills.GetSkillEffect(GameSkills::MARKET_PRICE_SKILL_ID);
    int32_t total = 0;
    for (int32_t c = 0; c < customers && !hold.IsEmpty(); ++c) {
        const int32_t wanted = engine::Random::Range(1, 3);
        // Each customer draws one slot and may take less than wanted if the slot holds less; the
        // amount really taken is what gets priced below.
        const int32_t slot = hold.GetRandomItemIndex();
        if (slot < 0) break;
        const std::optional<StoredItem> taken = hold.RemoveAt(slot, wanted);
        if (!taken || taken->amount <= 0) continue;
        // Rounded twice, first per unit and then for the lot. A base price of 10 at a demand ratio
        // of 1.3 gives a unit price of 13; 3 units with a skill of 0.1 make 1.1 x 39 = 42.9, so
        // 43. The ratio has to be read before IncreaseSupply, or the customer's own purchase would
        // count in the price.
        const auto unit = static_cast<int32_t>(
            std::nearbyint(session->economy.GetDemandRatio(taken->key) * static_cast<float>(BasePrice(taken->key))));
        const auto value = static_cast<int32_t>(
            std::nearbyint((1.f + skill) * static_cast<float>(static_cast<int64_t>(unit) * taken->amount)));
        Economy::ReduceItemAmount(session->economy.averagePricingTablePlayer, taken->key, taken->amount);
        // Later customers of the same visit pay less for what the bazaar now has plenty of.
        session->economy.IncreaseSupply(taken->key, taken->amount);
        total += value;
    }
    if (total != 0) {
        session->resources.ChangeMoneyBy(total);
        market->MakeMoney(total, false);
    }
    return hold.IsEmpty();
}

// BUY clears out the post's stock of each listed good, whatever amount is listed; BUY_UP_TO buys
// the difference between the listed total and what is aboard. BUY leaves after one try, BUY_UP_TO
// when the order is complete.
bool CaravanActions::CaravanBuy(ShipData& ship, RoutePoint& trp, PointType purchaseType) {
    auto* post = RecordOn<TradePostTileStruct>(trp, IslandTileStruct::TRADEPOST_IDENTIFICATOR);
    GameSession* session = ActiveSession::Get();
    if (!post || !session) {
        MissingBuilding("CaravanBuy", trp, "trade post");
        return true;
    }
    ResourceContainer& hold = ship.mainShipContainer;
    const ResourceContainer* order = trp.Goods();
    int32_t total = 0;
    ForEachListed(trp, [&](const StoredItem& item) {
        const int32_t ordered = order->CountAmount(item.key);
        engine::Log::Info("Caravan: trying to buy " + item.key);
        const int32_t stock = post->tileItems.CountAmount(item.key);
        if (stock < 1) return;
        const int32_t price = post->getPrice(item.key);
        // Guards the division by price below.
        if (price <= 0) return;
        // Negative when more than the order is already aboard; the n < 1 check then skips the
        // good.
        const int32_t wanted = purchaseType == PointType::BUY ? stock : ordered - hold.CountAmount(item.key);
        // Read inside the loop, since each purchase lowers what the next good can be paid with.
        // With 100 gold, a price of 7, 20 wanted and room for 50, n is 14.
        const int32_t gold = session->resources.GetValue(ResourceHolder::GOLD);
        const int32_t limit = StackLimit(item.key);
        // As many as the gold pays for and the hold has room for: a hold that cannot take the
        // whole lot still takes what fits, so a topping-up caravan is not held at the post.
        const int32_t n = std::min({gold > 0 ? gold / price : 0, wanted, RoomFor(hold, item.key, limit)});
        if (n < 1) return;
        // Capped at n again so that neither the cost nor the load can exceed what was worked out
        // above.
        const int32_t bought = std::min(post->tileItems.RemoveItem(item.key, n, false), n);
        if (bought < 1) return;
        session->resources.ChangeMoneyBy(-bought * price);
        total += bought * price;
        hold.Add(item.key, bought, limit);
        post->ProduceResource(item.key, bought, -1, false);
    });
    if (total != 0) post->MakeMoney(-total, false);
    if (purchaseType == PointType::BUY || !order) return true;
    return HoldsOrder(hold, *order);
}

// LOAD takes each listed stack's amount on top of what is aboard and leaves after one try.
// LOAD_WAIT_FOR_X counts the hold against the listed total and stays until the order is held.
bool CaravanActions::CaravanTake(ShipData& ship, RoutePoint& trp) {
    ResourceContainer* source = StoreOf(trp);
    const ResourceContainer* order = trp.Goods();
    if (!source || !order) {
        MissingBuilding("CaravanTake", trp, "storage or mansion");
        return true;
    }
    ResourceContainer& hold = ship.mainShipContainer;
    const bool topUp = trp.pointType == PointType::LOAD_WAIT_FOR_X;
    ForEachListed(trp, [&](const StoredItem& item) {
        const int32_t limit = StackLimit(item.key);
        // Topping up is unharmed by repeated stacks: for a list of 10 and 5 the first visit may
        // load 15, and the second finds nothing left to fetch.
        const int32_t needed = topUp ? order->CountAmount(item.key) - hold.CountAmount(item.key) : item.amount;
        // As much as the hold has room for: a lot the hold cannot take whole still loads what fits, so a
        // nearly full caravan topping up is not held at the storage for ever.
        const int32_t wanted = std::min(needed, RoomFor(hold, item.key, limit));
        if (wanted <= 0) return;
        const int32_t taken = source->RemoveItem(item.key, wanted, false);
        if (taken > 0) hold.Add(item.key, taken, limit);
    });
    if (!topUp) return true;
    return HoldsOrder(hold, *order);
}

// Ignores the goods list and offers the whole hold to the store; without a store the hold is left
// as it is.
void CaravanActions::CaravanStore(ShipData& ship, RoutePoint& trp) {
    if (ResourceContainer* target = StoreOf(trp)) ship.mainShipContainer.MoveItemsIfPossible(*target);
}

void CaravanActions::CaravanStoreSpecific(ShipData& ship, RoutePoint& trp) {
    ResourceContainer* target = StoreOf(trp);
    if (!target) return;
    ResourceContainer& hold = ship.mainShipContainer;
    ForEachListed(trp, [&](const StoredItem& item) {
        const int32_t taken = hold.RemoveItem(item.key, item.amount, false);
        if (taken <= 0) return;
        const int32_t limit = StackLimit(item.key);
        // What the store refuses goes back to the hold, or it would be lost. With 20 taken out and
        // room for 12, the remaining 8 return.
        const ResourceContainer::AddRecord added = target->Add(item.key, taken, limit);
        if (added.notAdded > 0) hold.Add(item.key, added.notAdded, limit);
    });
}

// The inn's record decides how much it takes from the hold; a zero is not announced.
void CaravanActions::CaravanSupplyInn(ShipData& ship, RoutePoint& trp) {
    auto* inn = RecordOn<InnTileStruct>(trp, IslandTileStruct::INN_IDENTIFICATOR);
    if (!inn) return;
    const int32_t bread = inn->ProvideBread(ship.mainShipContainer);
    const int32_t juice = inn->ProvideJuice(ship.mainShipContainer);
    if (bread != 0) inn->ProduceResource("res_bread", bread, -1, false);
    if (juice != 0) inn->ProduceResource("res_apple_juice", juice, -1, false);
}

void CaravanActions::CaravanSupplyChicken(ShipData& ship, RoutePoint& trp) {
    auto* wreck = RecordOn<ShipWreckChickenTileStruct>(trp, IslandTileStruct::SHIPWRECK_IDENTIFICATOR);
    if (!wreck) return;
    const int32_t wheat = wreck->ProvideWheat(ship.mainShipContainer);
    if (wheat != 0) wreck->ProduceResource("res_wheat", wheat, -1, false);
}

void CaravanActions::CaravanTakeWater(ShipData& ship, RoutePoint& trp) {
    if (auto* tower = RecordOn<WaterTowerTileStruct>(trp, IslandTileStruct::WATER_TOWER_IDENTIFICATOR)) {
        // A caravan holding more than its barrels take (a smaller hold after a refit) takes none,
        // rather than pouring the difference into the tower.
        const int32_t room = std::max(ship.getMaxWaterStored() - ship.waterStored, 0);
        // With barrels for 40, 15 aboard and 20 in the tower, room is 25 and 20 are moved.
        const int32_t moved = std::min(room, std::max(tower->waterLeft, 0));
        tower->waterLeft -= moved;
        ship.waterStored += moved;
        // A tower settles the matter even when it is dry; the lake below is tried when the island
        // has no tower.
        return;
    }
    IslandMapStruct* island = IslandOf(trp);
    if (island && island->GetFirstTileWithType(IslandTileStruct::LAKE_FISH_IDENTIFICATOR, false))
        ship.waterStored = ship.getMaxWaterStored();
}

void CaravanActions::CaravanDeliverWater(ShipData& ship, RoutePoint& trp) {
    auto* tower = RecordOn<WaterTowerTileStruct>(trp, IslandTileStruct::WATER_TOWER_IDENTIFICATOR);
    if (!tower) return;
    const int32_t level = tower->buildingLevel + 1;
    // Building levels 0, 1 and 2 give capacities of 60, 240 and 540. At 240 with 200 in the tower,
    // a caravan carrying 100 delivers 40 and keeps 60.
    const int32_t capacity = 60 * level * level;
    // A tower already above its capacity takes nothing (it never gives water back to a caravan).
    const int32_t moved = std::min(std::max(ship.waterStored, 0), std::max(capacity - tower->waterLeft, 0));
    if (moved == 0) return;
    tower->waterLeft += moved;
    ship.waterStored -= moved;
}

// Called again in later steps while it returns false, so a waiting operation has to tolerate
// repeats.
bool CaravanActions::ActAtPoint(int32_t day, ShipData& ship, RoutePoint& point) {
    switch (point.pointType) {
        case PointType::LOAD:
            CaravanTake(ship, point);
            return true;
        case PointType::UNLOAD:
            CaravanStore(ship, point);
            return true;
        case PointType::SELL:
        case PointType::SELL_DONT_WAIT:
            return CaravanSell(day, ship, point, point.pointType);
        case PointType::BUY:
            CaravanBuy(ship, point, PointType::BUY);
            return true;
        case PointType::WAIT:
            // Holds the caravan until the session's day equals the point's day; arriving on that
            // very day means no wait.
            return day == point.Day();
        case PointType::UNLOAD_BREAD_AND_JUICE:
            CaravanSupplyInn(ship, point);
            return true;
        case PointType::BAZAAR_SELL:
            return CaravanBazaarSell(day, ship, point);
        case PointType::UNLOAD_WHEAT:
            CaravanSupplyChicken(ship, point);
            return true;
        case PointType::TAKE_WATER:
            CaravanTakeWater(ship, point);
            return true;
        case PointType::DELIVER_WATER:
            CaravanDeliverWater(ship, point);
            return true;
        case PointType::BUY_UP_TO:
            return CaravanBuy(ship, point, PointType::BUY_UP_TO);
        case PointType::LOAD_WAIT_FOR_X:
            return CaravanTake(ship, point);
        case PointType::UNLOAD_SPECIFIC:
            CaravanStoreSpecific(ship, point);
            return true;
    }
    // Reached by a type with no case above, which lets the caravan sail on instead of stranding
    // it.
    return true;
}

}  // namespace velmora
