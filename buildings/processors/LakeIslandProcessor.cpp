/*
 * Shows a single row for the lake, chosen from the state of the player's ship, and fills the
 * ship's barrel when the button is clicked. getBuildingOptions picks the row while the menu is
 * built. TakeWater leaves its work to Rows::CloseThen and fetches the ship again there, so it does
 * not rely on what the menu saw.
 */
#include "buildings/processors/LakeIslandProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/TranslationHandler.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_lake_island"},
                                                          BuildingProcessorFactory::Make<LakeIslandProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

}  // namespace

InfoCardTemplate LakeIslandProcessor::cardTemplate{InfoCardLayouts::LAKE};

LakeIslandProcessor::LakeIslandProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList LakeIslandProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("lake_welcome_header"), tile);
    const ShipData* ship = Rows::PlayerShip();
    if (!ship) return list;
    // The three cases exclude each other: no barrel gives a label, a barrel with room the button,
    // a full one a label. With 3 of 10 stored the button shows, with 10 of 10 it does not.
    if (!ship->hasAddon(ShipData::SHIP_ADDON::WATER_BARREL, true))
        list.options.push_back(Rows::Label(Rows::Text("need_barrel_module_installed")));
    else if (ship->waterStored < ship->getMaxWaterStored())
        list.options.push_back(Rows::Button(Icon::WATER, Rows::Text("take_water"), [this] { TakeWater(); }));
    else
        list.options.push_back(Rows::Label(Rows::Text("water_barrel_full")));
    return list;
}

void LakeIslandProcessor::TakeWater() {
    Rows::CloseThen([] {
        ShipData* ship = Rows::PlayerShip();
        // Tested again because the ship or its water may have changed since the row was built;
        // with less than 1 needed, nothing moves.
        if (!ship || ship->getWaterNeeded() < 1) return;
        // The lake has no stock: it fills the barrel, the drops rising from the island's first building.
        Rows::MoveWater(*ship, ship->getWaterNeeded(), 0, Rows::DOCKED_SHIP);
    });
}

engine::GameObject* LakeIslandProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled("velmora_lake_island");
}

}  // namespace velmora
