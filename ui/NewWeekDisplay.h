#pragma once
// The weekly summary of expenses: crew salaries, ship, base and caravan upkeep, their total and
// the gold left after paying. Game time stops while it stands; the week's upkeep is paid when
// the player closes it, exactly once.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
}

namespace velmora {

class GamepadMultiRowMenu;

class NewWeekDisplay : public engine::Component {
public:
    using OnActionTaken = std::function<void()>;

    static NewWeekDisplay* current();

    void Show(OnActionTaken onCloseCallback, int32_t crewSalariesValue, int32_t shipMaintenance,
              int32_t baseMaintenance, int32_t caravanMaintenance);
    void Close();
    // Pays the week: the caravans' fuel count starts again and the gold drops by the total.
    static void ConsumeCosts(int32_t maintenanceTotal);

    // The amounts as the summary writes them: "-120", and "0" for nothing.
    static std::string CostText(int32_t amount);

    bool ActionTaken() const { return actionTaken; }
    int32_t TotalCost() const { return totalCost; }

    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::Label> crewSalaries;
    engine::Handle<engine::Label> maintenanceFees;
    engine::Handle<engine::Label> baseMaintenanceFees;
    engine::Handle<engine::Label> caravanMaintenanceFees;
    engine::Handle<engine::Label> totalExpenses;
    engine::Handle<engine::Label> remainingBalance;
    OnActionTaken onCloseCallback;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static inline engine::Handle<NewWeekDisplay> current_;
    bool actionTaken = false;
    int32_t totalCost = 0;
};

}  // namespace velmora
