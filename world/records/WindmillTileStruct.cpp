/*
 * Lists flour and dye recipes with their switches for daily crafting and the produced goods list,
 * and saves the switches after the base fields.
 */
#include "world/records/WindmillTileStruct.h"

namespace velmora {

std::vector<ProductionTileStruct::WorkshopRecipe> WindmillTileStruct::Recipes() const {
    return {
        {"res_flour", flourProductionTurnedOn, nullptr},
        {"res_dyes", dyeProductionTurnedOn, nullptr},
    };
}

void WindmillTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    ProductionTileStruct::Load(reader, saveVer);
    flourProductionTurnedOn = reader.ReadBool();
    // The version check keeps Load from reading a value that older files lack, which would
    // misplace every read after it.
    dyeProductionTurnedOn = saveVer >= VERSION_DYES ? reader.ReadBool() : true;
}

void WindmillTileStruct::Save(engine::BinaryWriter& writer) const {
    ProductionTileStruct::Save(writer);
    writer.WriteBool(flourProductionTurnedOn);
    writer.WriteBool(dyeProductionTurnedOn);
}

void WindmillTileStruct::NewDay(int32_t /*dayNum*/) { CraftRecipes(Recipes()); }

std::vector<ResourceCostHint::ResourceCostRecord> WindmillTileStruct::getGoodsProduced() const { return RecipeGoods(Recipes()); }

}  // namespace velmora
