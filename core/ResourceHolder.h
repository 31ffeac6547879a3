#pragma once
// The player's currencies, gold and guild tickets. Values are doubles and may go negative; every
// read as a whole number is capped at two billion and truncated toward zero, and every change is
// announced on the "resources" channel so the counters on screen follow.
#include <array>
#include <cstdint>

#include "core/Resource.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class ResourceHolder {
public:
    enum RESOURCE_TYPE : int32_t { GOLD = 0, GUILD_TICKET = 1, AMOUNT = 2 };

    static constexpr const char* RESOURCE_CHANNEL = "resources";
    static constexpr const char* RESOURCE_MESSAGE_KEY = "resource";
    static constexpr int32_t RES_TYPE_KEY = 0;
    static constexpr int32_t RES_CHANGE_VALUE_KEY = 1;
    static constexpr int32_t RES_NEW_TOTAL_VALUE_KEY = 2;

    // A debt deeper than this in a save file is taken as a damaged value (see Load).
    static constexpr double LOAD_DEBT_LIMIT = -100000.0;

    ResourceHolder() = default;

    // Both currencies back to 0, without a message.
    void Reset();

    // The value capped at 2,000,000,000 and truncated toward zero; values below the int32 range
    // give the lowest int32.
    int32_t GetValue(RESOURCE_TYPE kind) const;
    // Adds the change (no limits on the stored value) and announces it, also a change of 0.
    void ChangeResourceBy(RESOURCE_TYPE kind, int32_t change);
    void ChangeMoneyBy(int32_t change) { ChangeResourceBy(GOLD, change); }
    // Gold only: true when amount is at most the gold, the gold counted as at most 2e9.
    bool HasMoney(double amount) const;

    void Save(engine::BinaryWriter& writer) const;
    // Gold always; guild tickets from version 6 (0 before). A value read below -100,000 becomes
    // 100,000, which rescues saves whose gold was wrecked by an old overflow.
    void Load(engine::BinaryReader& reader, int32_t version);

    static constexpr int32_t GUILD_TICKETS_VERSION = 6;

    std::array<Resource, AMOUNT> gameResources{};

private:
    void Announce(RESOURCE_TYPE kind, int32_t change) const;
};

}  // namespace velmora
