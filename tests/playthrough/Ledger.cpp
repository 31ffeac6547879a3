/*
 * Books each money and goods message it accepts as an entry, then checks those entries against the
 * live session. Messages come in through `Receive`, and changes read by the caller through
 * `BookGoods`; both end in `Book`, which stamps the current activity and day. Money and goods
 * share one list and are told apart by whether `good` is empty. `Breaks` follows the reported
 * totals of one currency, while `GoodsBreak` compares a fresh count of the containers with the
 * previous count plus what was booked since. A ledger has to exist before the changes it is to
 * explain, because its constructor takes the opening count.
 */
#include "tests/playthrough/Ledger.h"

#include <algorithm>
#include <cmath>

#include "core/InGameTimer.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "engine/scene/SceneManager.h"
#include "core/GameSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/StorageTileStruct.h"

namespace playthrough {

namespace {

// Flattens the timer into one day number, with four weeks to a month. With seven-day weeks, month
// 1, week 2, day 3 gives (1 * 4 + 2) * 7 + 3 = 45. Without a session the day is 0.
int32_t DaysPlayed() {
    // Never through the profile: a message sent while a profile is being made must not make
    // another.
    const velmora::GameSession* game = velmora::ActiveSession::Get();
    if (!game) return 0;
    const velmora::InGameTimer& t = game->timer;
    return (t.month * 4 + t.week) * t.daysInAWeek + t.day;
}

// Adds to what `goods` already holds, so one map can gather several containers and several slots
// of the same good. Empty slots leave no key behind.
void Count(const velmora::ResourceContainer& container, Ledger::Goods& goods) {
    for (const auto& slot : container.getRawItems())
        if (slot && !slot->key.empty() && slot->amount != 0) goods[slot->key] += slot->amount;
}

const velmora::GameMap* Map(const velmora::GameSession* game) {
    return game ? dynamic_cast<const velmora::GameMap*>(game->currentMap.get()) : nullptr;
}

// The storage record an island message names, when it is one of the player's.
const velmora::StorageTileStruct* PlayersStorage(int32_t island, int32_t tile) {
    const velmora::GameMap* map = Map(velmora::ActiveSession::Get());
    // The indices come out of a message, so both are checked against the current map before they
    // are used. A tile of another kind falls through to the cast, which gives nullptr as well.
    if (!map || island < 0 || island >= static_cast<int32_t>(map->islands.size())) return nullptr;
    const velmora::IslandMapStruct* isle = map->islands[static_cast<size_t>(island)].get();
    if (!isle || isle->ownership != velmora::IslandMapStruct::Ownership::ByPlayer || tile < 0 ||
        tile >= static_cast<int32_t>(isle->tiles.size()))
        return nullptr;
    return dynamic_cast<const velmora::StorageTileStruct*>(isle->tiles[static_cast<size_t>(tile)].get());
}

}  // namespace

Ledger::Ledger() {
    // Each scene has a bus of its own; the book joins it as the scene is made, before anything in
    // it can announce a change.
    listenerId_ = engine::SceneManager::AddSceneLoadedListener([this](const std::string&) { Follow(); });
    Follow();
    // The opening count: goods already in the holds and storages are the base of the first
    // `GoodsBreak` and need no entry.
    goodsCounted_ = PlayersGoods();
}

// The scene listener captured `this`, so it must be gone before the ledger is.
Ledger::~Ledger() { engine::SceneManager::RemoveSceneLoadedListener(listenerId_); }

void Ledger::Follow() {
    velmora::ObserverEngine* bus = velmora::ObserverEngine::instance();
    // Called once by the constructor and again at each scene load. The comparison keeps a bus that
    // is already followed from being joined a second time, which could book its messages twice.
    if (!bus || bus == followed_) return;
    bus->AddListener(velmora::ResourceHolder::RESOURCE_CHANNEL, this);
    bus->AddListener(velmora::IslandTileStruct::ISLAND_CHANNEL, this);
    bus->AddListener(velmora::ShipData::FUEL_CHANNEL, this);
    followed_ = bus;
}

void Ledger::Receive(const velmora::ObserverEngine::ObserverMessage& message) {
    if (closed_) return;
    using Tile = velmora::IslandTileStruct;
    Entry entry;
    // Money entries leave `good` empty and are the only ones that carry a total, which `Breaks`
    // needs to chain them.
    if (message.key == velmora::ResourceHolder::RESOURCE_MESSAGE_KEY) {
        entry.kind = message.Get<int32_t>(velmora::ResourceHolder::RES_TYPE_KEY);
        entry.change = message.Get<int32_t>(velmora::ResourceHolder::RES_CHANGE_VALUE_KEY);
        entry.total = message.Get<int32_t>(velmora::ResourceHolder::RES_NEW_TOTAL_VALUE_KEY);
    } else if (message.key == Tile::RESOURCE_PRODUCED_MESSAGE_DISPLAY) {
        // A storage tells what it took in of what its island made (after its limit); the
        // producers' own messages tell what they made, which a full storage may turn away.
        if (!PlayersStorage(message.Get<int32_t>(Tile::RESOURCE_PRODUCED_WHERE_ISLAND_KEY),
                            message.Get<int32_t>(Tile::RESOURCE_PRODUCED_WHERE_TILE_KEY)))
            return;
        entry.good = message.Get<std::string>(Tile::RESOURCE_NAME_KEY);
        entry.change = message.Get<int32_t>(Tile::RESOURCE_AMOUNT_KEY);
    } else if (message.key == velmora::ShipData::FUEL_MESSAGE_KEY &&
               message.Get<bool>(velmora::ShipData::FUEL_INSTANT_INDICATOR_REFILL)) {
        // An empty ship at sea charges its tank from the batteries in its hold, one unit of charge
        // a battery: the charge it announces is the batteries it burned.
        entry.good = velmora::ShipData::SHIP_BATTERY;
        // The charge is a float and goods are whole units, so it is rounded, not cut: 2.9999 books
        // -3 batteries where a plain cast would book -2.
        entry.change = -static_cast<int32_t>(std::nearbyint(message.Get<float>(velmora::ShipData::FUEL_CHANGE_VALUE_KEY)));
    } else {
        return;
    }
    Book(std::move(entry));
}

void Ledger::Book(Entry entry) {
    // Both stamps are taken at booking time, so `During` must be called before the play it names.
    // Entries booked earlier keep their old activity.
    entry.activity = activity_;
    entry.day = DaysPlayed();
    entries_.push_back(std::move(entry));
}

// Goes straight to `Book` without looking at `closed_`, which only stops messages. The entry's
// total stays 0, since goods are checked by counting.
void Ledger::BookGoods(const std::string& good, int32_t change) {
    if (change == 0) return;
    Entry entry;
    entry.good = good;
    entry.change = change;
    Book(std::move(entry));
}

Ledger::Goods Ledger::PlayersGoods() {
    Goods goods;
    const velmora::GameSession* game = velmora::ActiveSession::Get();
    if (!game) return goods;
    for (const auto& ship : game->ships)
        if (ship) Count(ship->mainShipContainer, goods);
    const velmora::GameMap* map = Map(game);
    if (!map) return goods;
    for (const auto& island : map->islands) {
        if (!island) continue;
        // Islands of other owners are still walked, because a caravan may be berthed there, but
        // their storages and mansions are skipped.
        const bool players = island->ownership == velmora::IslandMapStruct::Ownership::ByPlayer;
        for (const auto& tile : island->tiles) {
            // Caravans are the player's wherever their office stands.
            if (const auto* office = dynamic_cast<const velmora::ShippingOfficeTileStruct*>(tile.get()))
                for (const velmora::ShipData& caravan : office->availableShipList) Count(caravan.mainShipContainer, goods);
            if (!players) continue;
            if (const auto* storage = dynamic_cast<const velmora::StorageTileStruct*>(tile.get()))
                Count(storage->inventory, goods);
            if (const auto* mansion = dynamic_cast<const velmora::MansionTileStruct*>(tile.get()))
                Count(mansion->inventory, goods);
        }
    }
    return goods;
}

std::string Ledger::GoodsBreak() {
    Goods expected = goodsCounted_;
    // Only entries added since the last count are applied; the older ones are already contained in
    // `goodsCounted_`.
    for (size_t i = goodsCountedAt_; i < entries_.size(); ++i)
        if (!entries_[i].good.empty()) expected[entries_[i].good] += entries_[i].change;
    const Goods now = PlayersGoods();
    std::string broken;
    auto held = [](const Goods& goods, const std::string& key) {
        const auto it = goods.find(key);
        return it == goods.end() ? 0 : it->second;
    };
    // The union of both key sets. A good held now but never counted or booked would otherwise go
    // unreported, and so would one that has vanished. Only the keys matter here, so it is fine
    // that `insert` keeps the existing amounts.
    Goods keys = expected;
    keys.insert(now.begin(), now.end());
    for (const auto& [key, unused] : keys) {
        const int32_t was = held(goodsCounted_, key);
        const int32_t booked = held(expected, key) - was;
        const int32_t holds = held(now, key);
        if (was + booked != holds)
            broken += (broken.empty() ? "" : "; ") + key + ": " + std::to_string(was) + " counted, " +
                      (booked >= 0 ? "+" : "") + std::to_string(booked) + " booked, " + std::to_string(holds) +
                      " held";
    }
    // The new base is taken even after a break, so one unbooked change is reported once and does
    // not show up again in later counts.
    goodsCounted_ = now;
    goodsCountedAt_ = entries_.size();
    return broken;
}

int32_t Ledger::Sum(int32_t kind, const std::string& activity, size_t from) const {
    int32_t sum = 0;
    // Goods entries keep `kind` at 0, so without the test for an empty `good` they would be added
    // in whenever kind 0 is asked for.
    for (size_t i = from; i < entries_.size(); ++i)
        if (entries_[i].good.empty() && entries_[i].kind == kind && entries_[i].activity == activity)
            sum += entries_[i].change;
    return sum;
}

std::vector<Ledger::Entry> Ledger::Outside(const std::vector<std::string>& activities, size_t from) const {
    std::vector<Entry> out;
    // Looks at money and goods alike, and leaves out entries that changed nothing.
    for (size_t i = from; i < entries_.size(); ++i)
        if (entries_[i].change != 0 &&
            std::find(activities.begin(), activities.end(), entries_[i].activity) == activities.end())
            out.push_back(entries_[i]);
    return out;
}

std::string Ledger::Breaks(int32_t kind, int32_t start, int32_t now) const {
    int32_t total = start;
    for (const Entry& entry : entries_) {
        if (!entry.good.empty() || entry.kind != kind) continue;
        // From a start of 100, +20 must report 120 and a following -50 must report 70. A reported
        // 75 means some change between the two was never announced.
        if (entry.total != total + entry.change)
            return "after " + std::to_string(total) + ", " + Describe(entry) + " does not add up";
        total = entry.total;
    }
    // Catches a change made after the last entry, or any change at all when no entry of this kind
    // was booked.
    if (total != now) return "the book ends at " + std::to_string(total) + " but the session holds " + std::to_string(now);
    return "";
}

std::string Describe(const Ledger::Entry& entry) {
    if (!entry.good.empty()) {
        std::string text = entry.change >= 0 ? "+" : "";
        text += std::to_string(entry.change) + " " + entry.good + " on day " + std::to_string(entry.day) + " while " +
                entry.activity;
        return text;
    }
    // Reads like "gold +20 (to 120) on day 3 while trading". Any kind other than gold is worded as
    // tickets.
    return std::string(entry.kind == velmora::ResourceHolder::GOLD ? "gold " : "tickets ") +
           (entry.change >= 0 ? "+" : "") + std::to_string(entry.change) + " (to " + std::to_string(entry.total) +
           ") on day " + std::to_string(entry.day) + " while " + entry.activity;
}

}  // namespace playthrough
