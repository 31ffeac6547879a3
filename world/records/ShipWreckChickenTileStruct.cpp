/*
 * Moves the island's chicken on by one day at a time: it grows while it waits in the growing
 * stage, and once grown it turns wheat and time into eggs. Wheat comes in through ProvideWheat, up
 * to its cap.
 */
#include "world/records/ShipWreckChickenTileStruct.h"

#include "core/TranslationHandler.h"
#include "world/records/HoldDelivery.h"

namespace velmora {

void ShipWreckChickenTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // The saved order differs from the order of the fields in the class: growth comes last. Keep
    // it matched to Save.
    status = reader.ReadInt16();
    chickenStage = reader.ReadInt16();
    wheatStored = reader.ReadInt32();
    eggsStored = reader.ReadInt32();
    eggCompletion = reader.ReadInt32();
    chickenGrowth = reader.ReadInt32();
}

void ShipWreckChickenTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteInt16(status);
    writer.WriteInt16(chickenStage);
    writer.WriteInt32(wheatStored);
    writer.WriteInt32(eggsStored);
    writer.WriteInt32(eggCompletion);
    writer.WriteInt32(chickenGrowth);
}

int32_t ShipWreckChickenTileStruct::ProvideWheat(ResourceContainer& hold) {
    return HoldDelivery::Take(hold, "res_wheat", wheatStored, MAX_WHEAT);
}

void ShipWreckChickenTileStruct::NewDay(int32_t /*dayNum*/) {
    if (status == WAITING_FOR_CHICKEN) {
        if (chickenStage != GROWING) return;
        chickenGrowth += 1;
        // Growth from 0 reaches the limit on the fifteenth day; laying starts the day after, as
        // this branch ends here.
        if (chickenGrowth >= MAX_CHICKEN_GROWTH) {
            status = CHICKEN;
            SendMapMessage(TranslationHandler::Translate("chicken_grew_up"));
        }
    } else if (status == CHICKEN) {
        LayEggs();
    }
}

void ShipWreckChickenTileStruct::LayEggs() {
    // With a full nest no wheat is eaten and the progress stands still.
    if (eggsStored >= MAX_EGGS_STORED) return;
    // A fed hen needs 30 / 6 = 5 days for an egg, a hungry one 30 / 3 = 10.
    if (eggCompletion < EGG_COMPLETION_FILL) {
        if (wheatStored > 0) {
            wheatStored -= 1;
            eggCompletion += FED_EGG_GROWTH;
        } else {
            eggCompletion += HUNGRY_EGG_GROWTH;
        }
        if (eggCompletion < EGG_COMPLETION_FILL) return;
    }
    eggsStored += 1;
    // Any surplus is dropped: 27 + 6 = 33 starts again from 0, not 3.
    eggCompletion = 0;
    SendMapMessage(TranslationHandler::Translate("new_egg_laid"));
}

}  // namespace velmora
