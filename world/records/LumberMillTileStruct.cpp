/*
 * Runs a workshop with a single recipe, lumber. Recipes() is built anew on each call, so the daily
 * crafting and the list of goods both follow the current switch.
 */
#include "world/records/LumberMillTileStruct.h"

namespace velmora {

std::vector<ProductionTileStruct::WorkshopRecipe> LumberMillTileStruct::Recipes() const {
    // The last entry is the bonus function, which lumber does without.
    return {
        {"res_lumber", lumberProductionTurnedOn, nullptr},
    };
}

void LumberMillTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    // The switch comes after the whole base block, as in Save.
    lumberProductionTurnedOn = reader.ReadBool();
}

void LumberMillTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(lumberProductionTurnedOn);
}

void LumberMillTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> LumberMillTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
