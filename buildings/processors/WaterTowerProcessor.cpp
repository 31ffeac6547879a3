/*
 * Shows the tower's store and moves water between it and the docked ship's barrel. Both actions
 * close the panel first, then look up the ship again and work out the amount from the state at
 * that moment. MoveWater takes the ship's share of the transfer as a signed amount, and the line
 * after it adjusts the tower to match.
 */
#include "buildings/processors/WaterTowerProcessor.h"

#include <algorithm>
#include <string>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/TranslationHandler.h"
#include "ui/hud/InfoPanels.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_watertower"},
                                                          BuildingProcessorFactory::Make<WaterTowerProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

}  // namespace

InfoCardTemplate WaterTowerProcessor::cardTemplate{InfoCardLayouts::WATER_TOWER};

WaterTowerProcessor::WaterTowerProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), waterTower(dynamic_cast<WaterTowerTileStruct*>(record)) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList WaterTowerProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    const ShipData* ship = Rows::PlayerShip();
    // Without a matching record or a ship the panel shows its title alone.
    if (!waterTower || !ship) return list;
    list.options.push_back(Rows::Label(
        Rows::Text("water_storage", {std::to_string(waterTower->waterLeft), std::to_string(waterTower->getMaxWater())}) +
        Rows::Text("water_per_day", {std::to_string(waterTower->getWaterPerDay())})));
    // A worn-out barrel still holds water.
    if (ship->hasAddon(ShipData::SHIP_ADDON::WATER_BARREL, true)) {
        // Giving needs room in the tower and water aboard, taking needs water in the tower, so a
        // half-full tower can show both rows.
        if (waterTower->waterLeft < waterTower->getMaxWater() && ship->waterStored > 0)
            list.options.push_back(Rows::Button(Icon::WATER, Rows::Text("store_water"), [this] { GiveWater(); }));
        if (waterTower->waterLeft > 0)
            list.options.push_back(Rows::Button(Icon::WATER, Rows::Text("take_water"), [this] { TakeWater(); }));
    } else {
        list.options.push_back(Rows::Label(Rows::Text("need_barrel_module_installed")));
    }
    return list;
}

// Tower and barrel always add up to what they held before.
void WaterTowerProcessor::TakeWater() {
    // A local copy lets the delayed callback hold the record and not the processor.
    WaterTowerTileStruct* tower = waterTower;
    Rows::CloseThen([tower] {
        ShipData* ship = Rows::PlayerShip();
        if (!tower || !ship) return;
        // With 30 needed and 12 left, 12 move. The lower bound of 0 keeps a negative figure from
        // reversing the transfer.
        const int32_t amount = std::max(0, std::min(ship->getWaterNeeded(), tower->waterLeft));
        Rows::MoveWater(*ship, amount, tower->tileId, Rows::DOCKED_SHIP);
        tower->waterLeft -= amount;
    });
}

void WaterTowerProcessor::GiveWater() {
    WaterTowerTileStruct* tower = waterTower;
    Rows::CloseThen([tower] {
        ShipData* ship = Rows::PlayerShip();
        if (!tower || !ship) return;
        // A tower holding 20 of 50 has room for 30, so a ship with 45 gives 30 and keeps 15.
        const int32_t amount = std::max(0, std::min(tower->getMaxWater() - tower->waterLeft, ship->waterStored));
        // Negative because the ship loses water; the two ids swap places so that the source still
        // comes first.
        Rows::MoveWater(*ship, -amount, Rows::DOCKED_SHIP, tower->tileId);
        tower->waterLeft += amount;
    });
}

engine::GameObject* WaterTowerProcessor::getDescriptor() {
    if (!waterTower) return nullptr;
    return cardTemplate.Fill<WaterTowerInfoDisplay>(
        [&](WaterTowerInfoDisplay& card) { card.Init(FormatTitle(*waterTower), *waterTower); });
}

}  // namespace velmora
