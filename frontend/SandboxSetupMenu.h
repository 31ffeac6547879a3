#pragma once
// The sandbox's options: starting ship, starting gold, upkeep multiplier, whether prices drift
// and whether fast-forward is free. The map size and the goal-less map settings come from the
// mode panel.
#include <array>
#include <cstdint>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/GameMap.h"

namespace engine {
class Label;
class Toggle;
}

namespace velmora {

class GamepadMultiRowMenu;
class ModeSetupMenu;

class SandboxSetupMenu : public engine::Component {
public:
    static constexpr std::array<int32_t, 4> MAINTENANCE_MULTIPLIER{0, 1, 2, 4};
    static constexpr std::array<int32_t, 4> GOLD_CHOICES{50, 150, 500, 1000};
    static constexpr std::array<ShipData::SHIP_TYPE, 5> POSSIBLE_SHIPS{
        ShipData::SHIP_TYPE::STARTER, ShipData::SHIP_TYPE::TINY, ShipData::SHIP_TYPE::VERY_SMOL,
        ShipData::SHIP_TYPE::SMOL, ShipData::SHIP_TYPE::MEDIUM};

    void NextShip() { SwapShip(1); }
    void NextGold() { SwapGold(1); }
    void NextMaintenance() { SwapMaintenance(1); }
    // The arrows that step back, for the pointer.
    void PreviousShip() { SwapShip(-1); }
    void PreviousGold() { SwapGold(-1); }
    void PreviousMaintenance() { SwapMaintenance(-1); }
    void SwapShip(int32_t d);
    void SwapGold(int32_t d);
    void SwapMaintenance(int32_t d);
    void OnLeft();
    void OnRight();
    void TogglePrices();
    void ToggleFF();
    void OnStablePricesToggle();
    void OnFFToggle();
    void ConfirmStart();
    void Cancel();
    void Refresh();

    // The options as chosen now.
    GameSession::SessionSettings ChosenSettings() const;

    engine::Handle<GamepadMultiRowMenu> menu;
    int32_t w = 0;
    int32_t h = 0;
    engine::Handle<engine::Label> shipText;
    engine::Handle<engine::Label> maintenanceText;
    engine::Handle<engine::Label> goldText;
    engine::Handle<ModeSetupMenu> modeMenu;
    GameMap::MapSettings mapSettings;
    engine::Handle<engine::Toggle> priceToggle;
    engine::Handle<engine::Toggle> freeFFToggle;
    int32_t maintenanceIdx = 1;
    int32_t goldIdx = 1;
    int32_t shipidx = 0;
    bool stablePrices = true;
    bool freeFF = false;

private:
    void Step(int32_t d);
    bool starting_ = false;
};

}  // namespace velmora
