/*
 * Describes two recipes by their goods and switches, and leaves both the daily crafting and the
 * list of goods produced to the shared recipe code, so the two work from the same list.
 */
#include "world/records/AlchemistTileStruct.h"

namespace velmora {

std::vector<ProductionTileStruct::WorkshopRecipe> AlchemistTileStruct::Recipes() const {
    return {
        {"res_medicine", medicineProductionOn, nullptr},
        {"res_apple_juice", appleJuiceProductionOn, nullptr},
    };
}

void AlchemistTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    // Juice comes before medicine here, the reverse of the recipe list; swapping the reads would
    // exchange the switches without an error.
    appleJuiceProductionOn = reader.ReadBool();
    medicineProductionOn = reader.ReadBool();
}

void AlchemistTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(appleJuiceProductionOn);
    writer.WriteBool(medicineProductionOn);
}

void AlchemistTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> AlchemistTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
