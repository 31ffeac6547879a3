/*
 * Offers iron ingots and glass as switchable recipes and hands the same list to the daily crafting
 * and to the list of goods produced.
 */
#include "world/records/ForgeTileStruct.h"

#include "core/GameSkills.h"

namespace velmora {

// The ingot function captures this, so the list must not outlive the tile. When the skill test
// passes it yields buildingLevel + 1, so 3 at level 2, and otherwise 0.
std::vector<ProductionTileStruct::WorkshopRecipe> ForgeTileStruct::Recipes() const {
    return {
        {"res_iron_ingot", ingotProductionOn, [this] { return SkillTestPasses(GameSkills::BLACKSMITHY_SKILL_ID) ? buildingLevel + 1 : 0; }},
        {"res_glass", glassProductionOn, [] { return SkillTestPasses(GameSkills::GLASSMAKER_SKILL_ID) ? 1 : 0; }},
    };
}

void ForgeTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    ingotProductionOn = reader.ReadBool();
    glassProductionOn = reader.ReadBool();
}

void ForgeTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(ingotProductionOn);
    writer.WriteBool(glassProductionOn);
}

void ForgeTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> ForgeTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
