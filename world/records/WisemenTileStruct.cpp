/*
 * Runs a shop whose stock is reset to fixed amounts when built and on each refresh day. Prices sit
 * apart in COSTS, and saving covers the stock, the money and the values that place the island on
 * its path.
 */
#include "world/records/WisemenTileStruct.h"

#include <utility>

#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

std::vector<ResourceCostHint::ResourceCostRecord> Gold(int32_t amount) {
    return {ResourceCostHint::ResourceCostRecord(amount, ResourceCostHint::ResourceCostRecord::resType::resource, "gold")};
}

}  // namespace

const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>> WisemenTileStruct::COSTS = {
    {"res_medicine", Gold(200)},
    {"res_gem", Gold(75)},
    {"res_brick", Gold(150)},
    {"res_lumber", Gold(60)},
};

WisemenTileStruct::WisemenTileStruct(std::string key, int32_t level, int32_t island, ResourceContainer stock,
                                     int32_t restockDay, float centerX, float centerY, float radiusX, float radiusY)
    : WanderingTileStruct(std::move(key), level, island, centerX, centerY, radiusX, radiusY),
      ownedItems(std::move(stock)),
      refreshDay(restockDay) {
    // Clears the stock passed in and puts the fixed goods in its place.
    Refresh(0.f, false);
}

void WisemenTileStruct::Refresh(float, bool) {
    ownedItems.Clear();
    // These four keys also appear in COSTS; a new good needs an entry in both to have stock and a
    // price. Money is not renewed here, unlike at a trade post.
    static const std::pair<const char*, int32_t> stock[] = {
        {"res_medicine", 5}, {"res_gem", 5}, {"res_brick", 6}, {"res_lumber", 20}};
    for (const auto& [key, amount] : stock) ownedItems.Add(key, amount, ResourceLoader::GetMaxStackSize(key));
}

void WisemenTileStruct::NewDay(int32_t dayNum) {
    // Other days leave both stock and map messages alone.
    if (dayNum != refreshDay) return;
    Refresh(SkillEffect(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID) + 1.f, false);
    // The upgrade skill is read like the trade post's, though the sages' stock ignores it.
    TradePostTileStruct::AnnounceNewStock(*this);
}

void WisemenTileStruct::Save(engine::BinaryWriter& writer) const {
    // Calls the island base directly, so the centre, radii and angle are written here, after the
    // shop's own fields. Load reads them in the same order.
    IslandTileStruct::Save(writer);
    ownedItems.Save(writer);
    writer.WriteInt32(refreshDay);
    writer.WriteInt32(moneyleft);
    writer.WriteFloat(centerPosX);
    writer.WriteFloat(centerPosY);
    writer.WriteFloat(rotationRadiusX);
    writer.WriteFloat(rotationRadiusY);
    writer.WriteFloat(angle);
}

void WisemenTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    ownedItems = ResourceContainer(reader, saveVer);
    refreshDay = reader.ReadInt32();
    moneyleft = reader.ReadInt32();
    centerPosX = reader.ReadFloat();
    centerPosY = reader.ReadFloat();
    rotationRadiusX = reader.ReadFloat();
    rotationRadiusY = reader.ReadFloat();
    angle = reader.ReadFloat();
}

}  // namespace velmora
