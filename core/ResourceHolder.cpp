/*
 * Changes, reads, saves and announces the player's two currencies. ChangeResourceBy adds to the
 * stored double, then Announce reports the change with the new total, which GetValue has already
 * cut to an int32. Load starts from Reset, so a currency that the file lacks ends at 0, and it
 * does not call Announce.
 */
#include "core/ResourceHolder.h"

#include <cmath>
#include <limits>

#include "core/ObserverEngine.h"

namespace velmora {

namespace {

// AMOUNT is the number of kinds, so it is refused along with negative values; callers use the kind
// as an array index right after this test.
bool ValidKind(ResourceHolder::RESOURCE_TYPE kind) {
    return kind >= ResourceHolder::GOLD && kind < ResourceHolder::AMOUNT;
}

}  // namespace

void ResourceHolder::Reset() {
    for (Resource& r : gameResources) r.reset();
}

int32_t ResourceHolder::GetValue(RESOURCE_TYPE kind) const {
    if (!ValidKind(kind)) return 0;
    const double v = std::trunc(gameResources[static_cast<size_t>(kind)].GetVal());
    // Debt has no floor in the store, and casting a double outside the int32 range is undefined:
    // -3e9 reads as -2147483648.
    if (v < static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

void ResourceHolder::ChangeResourceBy(RESOURCE_TYPE kind, int32_t change) {
    if (!ValidKind(kind)) return;
    gameResources[static_cast<size_t>(kind)].increase(static_cast<double>(change));
    Announce(kind, change);
}

bool ResourceHolder::HasMoney(double amount) const { return amount <= gameResources[GOLD].GetVal(); }

void ResourceHolder::Save(engine::BinaryWriter& writer) const {
    gameResources[GOLD].Save(writer);
    gameResources[GUILD_TICKET].Save(writer);
}

void ResourceHolder::Load(engine::BinaryReader& reader, int32_t version) {
    Reset();
    for (int kind = GOLD; kind < AMOUNT; ++kind) {
        // An older file holds only the gold, so reading on would take the bytes that follow it for
        // tickets.
        if (kind == GUILD_TICKET && version < GUILD_TICKETS_VERSION) break;
        Resource& r = gameResources[static_cast<size_t>(kind)];
        r.Load(reader, version);
        if (r.GetVal() < LOAD_DEBT_LIMIT) r.resourceValue = -LOAD_DEBT_LIMIT;
    }
}

void ResourceHolder::Announce(RESOURCE_TYPE kind, int32_t change) const {
    ObserverEngine::ObserverMessage msg(RESOURCE_MESSAGE_KEY);
    msg.data[RES_TYPE_KEY] = static_cast<int32_t>(kind);  // int32 so either reading works
    msg.data[RES_CHANGE_VALUE_KEY] = change;
    msg.data[RES_NEW_TOTAL_VALUE_KEY] = GetValue(kind);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(RESOURCE_CHANNEL, msg);
}

}  // namespace velmora
