#include "world/IslandTileStruct.h"

#include <utility>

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

// Every island message names the record it comes from.
ObserverEngine::ObserverMessage FromRecord(const char* key, const IslandTileStruct& record) {
    ObserverEngine::ObserverMessage message(key);
    message.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, record.islandId);
    message.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_TILE_KEY, record.tileId);
    return message;
}

void Send(const ObserverEngine::ObserverMessage& message) {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(IslandTileStruct::ISLAND_CHANNEL, message);
}

}  // namespace

IslandTileStruct::IslandTileStruct(std::string type, int32_t level, int32_t island, int32_t workers)
    : islandId(island), buildingType(std::move(type)), buildingLevel(level), peopleToOperate(workers) {}

void IslandTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    buildingType = reader.ReadString();
    if (saveVer < VERSION_MANSION_KEY && buildingType == MANSION_IDENTIFICATOR) buildingType = GEM_MINE_IDENTIFICATOR;
    buildingLevel = reader.ReadInt32();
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

std::string IslandTileStruct::getFactionKey() const {
    if (buildingType == GUILD_IDENTIFICATOR) return std::string(GUILD_IDENTIFICATOR) + "_" + std::to_string(biome);
    if (buildingType == SHIP_SHOP_IDENTIFICATOR) return SHIP_SHOP_IDENTIFICATOR;
    return "";
}

void IslandTileStruct::ProduceResource(const std::string& key, int32_t amount, int32_t limit, bool addToStorage) const {
    ObserverEngine::ObserverMessage message =
        FromRecord(addToStorage ? RESOURCE_PRODUCED_MESSAGE : RESOURCE_PRODUCED_MESSAGE_DISPLAY, *this);
    message.Set(RESOURCE_NAME_KEY, key);
    message.Set(RESOURCE_AMOUNT_KEY, amount);
    if (addToStorage) {
        message.Set(RESOURCE_ADD_TO_STORAGE_KEY, true);
        message.Set(RESOURCE_PRODUCTION_LIMIT, limit);
    }
    Send(message);
}

void IslandTileStruct::MakeMoney(int32_t amount, bool addToBalance) const {
    ObserverEngine::ObserverMessage message = FromRecord(MONEY_MADE_MESSAGE, *this);
    message.Set(RESOURCE_AMOUNT_KEY, amount);
    message.Set(RESOURCE_ADD_TO_STORAGE_KEY, addToBalance);
    Send(message);
}

void IslandTileStruct::SendMapMessage(const std::string& text) const {
    ObserverEngine::ObserverMessage message = FromRecord(MAP_ISLAND_MESSAGE, *this);
    message.Set(MESSAGE_STRING_KEY, text);
    Send(message);
}

bool IslandTileStruct::HasFlag(int32_t flag) const {
    for (int32_t f : buildingFlags)
        if (f == flag) return true;
    return false;
}

float IslandTileStruct::getWaterBonus() const {
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) return 1.f;
    const auto* tower =
        dynamic_cast<const WaterTowerTileStruct*>(island->GetFirstTileWithType(WATER_TOWER_IDENTIFICATOR, false));
    return tower ? tower->getBonus() : 1.f;
}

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
    if (!session || session->captain.gameSkills.GetSkillLevel(skillId) <= 0) return false;
    return engine::Random::Value() < session->captain.gameSkills.GetSkillEffect(skillId);
}

}  // namespace velmora
