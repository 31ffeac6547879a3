/*
 * Builds one recipe list that both the daily crafting and the list of produced goods draw on, and
 * saves the two switches after the base fields.
 */
#include "world/records/ToolWorkshopTileStruct.h"

#include "core/GameSkills.h"

namespace velmora {

std::vector<ProductionTileStruct::WorkshopRecipe> ToolWorkshopTileStruct::Recipes() const {
    // Built anew on each call, so it reflects the switches as they stand. The bottle recipe's
    // function gives 1 only when the glassmaker skill test passes, else 0.
    return {
        {"res_bottle", bottleProductionOn, [] { return SkillTestPasses(GameSkills::GLASSMAKER_SKILL_ID) ? 1 : 0; }},
        {"res_gear", gearProductionOn, nullptr},
    };
}

void ToolWorkshopTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    bottleProductionOn = reader.ReadBool();
    gearProductionOn = reader.ReadBool();
}

void ToolWorkshopTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(bottleProductionOn);
    writer.WriteBool(gearProductionOn);
}

void ToolWorkshopTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> ToolWorkshopTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
