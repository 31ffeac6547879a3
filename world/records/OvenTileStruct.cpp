/*
 * Runs a workshop with two recipes, each with its own switch. The daily crafting and the list of
 * goods both start from Recipes().
 */
#include "world/records/OvenTileStruct.h"

#include "core/GameSkills.h"

namespace velmora {

std::vector<ProductionTileStruct::WorkshopRecipe> OvenTileStruct::Recipes() const {
    // With the baker's test passed, bread at level 2 gets a bonus of 2 x 2 + 2 = 6, otherwise 0.
    // The function holds this oven's pointer, so the list must not outlive the oven.
    return {
        {"res_brick", brickProductionOn, nullptr},
        {"res_bread", breadProductionOn, [this] { return SkillTestPasses(GameSkills::BAKER_SKILL_ID) ? 2 * buildingLevel + 2 : 0; }},
    };
}

void OvenTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    brickProductionOn = reader.ReadBool();
    breadProductionOn = reader.ReadBool();
}

void OvenTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(brickProductionOn);
    writer.WriteBool(breadProductionOn);
}

void OvenTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> OvenTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
