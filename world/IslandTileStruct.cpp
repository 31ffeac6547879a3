/*
 * Implements what building records share: the base save block, default behaviour for kinds that
 * override nothing, and news posted on the island channel. A posting method leases a message kept
 * per thread, fills in its payload, sends it and gives it back when the lease leaves scope.
 * Because payload values survive from one post to the next, a method must put every index it
 * listed for its message, or listeners would see a value from an earlier post. Water bonus and
 * skill lookups go through ActiveSession and fall back to neutral values when there is no game.
 */
#include "world/IslandTileStruct.h"

#include <any>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/GameSession.h"
#include "core/MerchantCraftingRecipes.h"
#include "core/ObserverEngine.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora {

namespace {

// A day on a large map posts thousands of island messages, so each kind of message is built once
// (key and payload indexes in place) and refilled for every post instead of allocating a new
// payload each time. A listener that posts the same kind again while it is being delivered gets a
// message of its own, so nobody ever sees a payload change under them.
class ReusedMessage {
public:
    ReusedMessage(const char* key, std::initializer_list<int32_t> indexes) : message_(key) {
        // Map entries stay where they are, so each payload value is reached without a search.
        for (int32_t index : indexes) {
            // Indexing creates the map entry, so an index outside the direct range still gets its
            // slot up front and is merely looked up through the map later.
            std::any* value = &message_.data[index];
            if (index >= 0 && index < DIRECT) direct_[index] = value;
        }
    }

    // The right to fill and send the message for one scope. If a listener causes the same kind of
    // post during delivery, the inner lease finds busy_ set and works on a copy. When it ends it
    // leaves busy_ alone, since the outer lease still holds the shared message.
    class Lease {
    public:
        // spare_ is initialised before the body runs, so it is chosen by the busy_ state left by
        // earlier leases and not by the flag this one sets.
        explicit Lease(ReusedMessage& owner) : owner_(owner), spare_(owner.busy_ ? owner.Spare() : nullptr) {
            if (!spare_) owner_.busy_ = true;
        }
        // Releasing in the destructor also frees the message when a listener throws.
        ~Lease() {
            if (!spare_) owner_.busy_ = false;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        ObserverEngine::ObserverMessage& Get() { return spare_ ? *spare_ : owner_.message_; }
        template <class T>
        void Put(int32_t index, const T& value) {
            // A copy has its own map entries, while direct_ points into the shared message, so a
            // spare must be written through its own data.
            std::any& slot = spare_ ? spare_->data[index] : owner_.Value(index);
            // The pointer form of any_cast gives null for an empty slot or another type, so the
            // first post stores the value and later ones assign into it, letting a string reuse
            // its buffer. The slot holds exactly T, so listeners have to read a bool as bool and
            // an amount as int32_t.
            if (T* held = std::any_cast<T>(&slot)) {
                *held = value;
            } else {
                slot = value;
            }
        }

    private:
        ReusedMessage& owner_;
        std::unique_ptr<ObserverEngine::ObserverMessage> spare_;
    };

private:
    std::any& Value(int32_t index) {
        if (index >= 0 && index < DIRECT && direct_[index]) return *direct_[index];
        return message_.data[index];
    }
    std::unique_ptr<ObserverEngine::ObserverMessage> Spare() const {
        return std::make_unique<ObserverEngine::ObserverMessage>(message_);
    }

    // Payload indexes are small numbers: their values are found by index.
    static constexpr int32_t DIRECT = 8;
    ObserverEngine::ObserverMessage message_;
    // These point into message_.data, so a copied ReusedMessage would still refer to the
    // original's entries. The senders below keep theirs as thread_local variables and do not copy
    // them.
    std::any* direct_[DIRECT] = {};
    bool busy_ = false;
};

// Every island message names the record it comes from.
void FromRecord(ReusedMessage::Lease& lease, const IslandTileStruct& record) {
    lease.Put(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, record.islandId);
    lease.Put(IslandTileStruct::RESOURCE_PRODUCED_WHERE_TILE_KEY, record.tileId);
}

// Without a bus the message is dropped silently, and the caller is not told.
void Send(const ObserverEngine::ObserverMessage& message) {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(IslandTileStruct::ISLAND_CHANNEL, message);
}

}  // namespace

// tileId stays 0 until IslandMapStruct::AddTile assigns the position in the list; biome and
// peopleAssigned also start at 0.
IslandTileStruct::IslandTileStruct(std::string type, int32_t level, int32_t island, int32_t workers)
    : islandId(island), buildingType(std::move(type)), buildingLevel(level), peopleToOperate(workers) {}

void IslandTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    buildingType = reader.ReadString();
    if (saveVer < VERSION_MANSION_KEY && buildingType == MANSION_IDENTIFICATOR) buildingType = GEM_MINE_IDENTIFICATOR;
    buildingLevel = reader.ReadInt32();
    // Saves before version 9 have no biome field. Reading one anyway would consume peopleToOperate
    // and shift everything after it.
    biome = saveVer >= VERSION_BIOME ? reader.ReadInt32() : 0;
    peopleToOperate = reader.ReadInt32();
    peopleAssigned = reader.ReadInt32();
    const int32_t flagCount = reader.ReadCount(4);
    buildingFlags.clear();
    buildingFlags.reserve(static_cast<size_t>(flagCount));
    for (int32_t i = 0; i < flagCount; ++i) buildingFlags.push_back(reader.ReadInt32());
    islandId = reader.ReadInt32();
    tileId = reader.ReadInt32();
}

// Writes the fields in the order Load reads them, with biome always included, so the result can
// only be read back as version 9 or later.
void IslandTileStruct::Save(engine::BinaryWriter& writer) const {
    writer.WriteString(buildingType);
    writer.WriteInt32(buildingLevel);
    writer.WriteInt32(biome);
    writer.WriteInt32(peopleToOperate);
    writer.WriteInt32(peopleAssigned);
    writer.WriteInt32(static_cast<int32_t>(buildingFlags.size()));
    for (int32_t flag : buildingFlags) writer.WriteInt32(flag);
    writer.WriteInt32(islandId);
    writer.WriteInt32(tileId);
}

void IslandTileStruct::NewDay(int32_t /*dayNum*/) {}

void IslandTileStruct::NewMonth(int32_t /*monthNum*/) {}

std::vector<ResourceCostHint::ResourceCostRecord> IslandTileStruct::getGoodsProduced() const { return {}; }

void IslandTileStruct::Upgrade() { buildingLevel += 1; }

// Guilds get a key per biome, such as "velmora_tradeguild_2" for biome 2, while ship shops share
// one key. An empty string means the building has no faction key.
std::string IslandTileStruct::getFactionKey() const {
    if (buildingType == GUILD_IDENTIFICATOR) return std::string(GUILD_IDENTIFICATOR) + "_" + std::to_string(biome);
    if (buildingType == SHIP_SHOP_IDENTIFICATOR) return SHIP_SHOP_IDENTIFICATOR;
    return "";
}

void IslandTileStruct::ProduceResource(const std::string& key, int32_t amount, int32_t limit, bool addToStorage) const {
    if (addToStorage) {
        // Built on the first call in each thread, so busy_ is not shared between threads and needs
        // no lock.
        thread_local ReusedMessage produced(RESOURCE_PRODUCED_MESSAGE,
                                            {RESOURCE_NAME_KEY, RESOURCE_AMOUNT_KEY, RESOURCE_PRODUCED_WHERE_ISLAND_KEY,
                                             RESOURCE_PRODUCED_WHERE_TILE_KEY, RESOURCE_ADD_TO_STORAGE_KEY,
                                             RESOURCE_PRODUCTION_LIMIT});
        ReusedMessage::Lease lease(produced);
        FromRecord(lease, *this);
        lease.Put(RESOURCE_NAME_KEY, key);
        lease.Put(RESOURCE_AMOUNT_KEY, amount);
        lease.Put(RESOURCE_ADD_TO_STORAGE_KEY, true);
        lease.Put(RESOURCE_PRODUCTION_LIMIT, limit);
        Send(lease.Get());
        return;
    }
    // The display notice has its own key and therefore its own message; it carries neither the
    // storage flag nor the limit.
    thread_local ReusedMessage shown(RESOURCE_PRODUCED_MESSAGE_DISPLAY,
                                     {RESOURCE_NAME_KEY, RESOURCE_AMOUNT_KEY, RESOURCE_PRODUCED_WHERE_ISLAND_KEY,
                                      RESOURCE_PRODUCED_WHERE_TILE_KEY});
    ReusedMessage::Lease lease(shown);
    FromRecord(lease, *this);
    lease.Put(RESOURCE_NAME_KEY, key);
    lease.Put(RESOURCE_AMOUNT_KEY, amount);
    Send(lease.Get());
}

void IslandTileStruct::MakeMoney(int32_t amount, bool addToBalance) const {
    thread_local ReusedMessage money(MONEY_MADE_MESSAGE, {RESOURCE_AMOUNT_KEY, RESOURCE_PRODUCED_WHERE_ISLAND_KEY,
                                                          RESOURCE_PRODUCED_WHERE_TILE_KEY, RESOURCE_ADD_TO_STORAGE_KEY});
    ReusedMessage::Lease lease(money);
    FromRecord(lease, *this);
    lease.Put(RESOURCE_AMOUNT_KEY, amount);
    // Money messages reuse the storage index for the balance flag, so a listener must check the
    // message key before interpreting this value.
    lease.Put(RESOURCE_ADD_TO_STORAGE_KEY, addToBalance);
    Send(lease.Get());
}

void IslandTileStruct::SendMapMessage(const std::string& text) const {
    thread_local ReusedMessage shown(MAP_ISLAND_MESSAGE, {RESOURCE_PRODUCED_WHERE_ISLAND_KEY,
                                                          RESOURCE_PRODUCED_WHERE_TILE_KEY, MESSAGE_STRING_KEY});
    ReusedMessage::Lease lease(shown);
    FromRecord(lease, *this);
    lease.Put(MESSAGE_STRING_KEY, text);
    Send(lease.Get());
}

bool IslandTileStruct::HasFlag(int32_t flag) const {
    for (int32_t f : buildingFlags)
        if (f == flag) return true;
    return false;
}

// The bonus is a factor, so a missing map, island or tower gives 1 and leaves production
// unchanged. A tower reported as abandoned is skipped by the search.
float IslandTileStruct::getWaterBonus() const {
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) return 1.f;
    const auto* tower =
        RecordAs<const WaterTowerTileStruct>(island->GetFirstTileWithType(WATER_TOWER_IDENTIFICATOR, false));
    return tower ? tower->getBonus() : 1.f;
}

// The first result with the wanted key counts. For a recipe "a" that yields 2 of "a" and 1 of "b",
// an empty lookingForOutput gives 2, "b" gives 1 and "c" gives 0; an unknown recipe also gives 0.
int32_t IslandTileStruct::GetRecipeOutput(const std::string& recipeKey, const std::string& lookingForOutput) {
    const ItemCraft::Recipe* recipe = MerchantCraftingRecipes::GetRecipe(recipeKey);
    if (!recipe) return 0;
    const std::string& wanted = lookingForOutput.empty() ? recipeKey : lookingForOutput;
    for (const auto& result : recipe->results)
        if (result.key == wanted) return result.amount;
    return 0;
}

float IslandTileStruct::SkillEffect(int32_t skillId) {
    const GameSession* session = ActiveSession::Get();
    return session ? session->captain.gameSkills.GetSkillEffect(skillId) : 0.f;
}

bool IslandTileStruct::SkillTestPasses(int32_t skillId) {
    const GameSession* session = ActiveSession::Get();
    // The level is checked before drawing, so an unlearnt skill does not advance the random
    // sequence.
    if (!session || session->captain.gameSkills.GetSkillLevel(skillId) <= 0) return false;
    // The comparison is strict: with an effect of 0.25 a draw of 0.10 passes and a draw of 0.25
    // fails, and an effect of 0 cannot pass on a draw of 0.
    return engine::Random::Value() < session->captain.gameSkills.GetSkillEffect(skillId);
}

}  // namespace velmora
