/*
 * Shows the week's costs in a panel that slides in, and charges them once it has slid out. Show
 * fills the labels and keeps the total; Close hands that total to ConsumeCosts, restarts time and
 * then runs the caller's callback. actionTaken is true while either slide runs, which makes Close
 * ignore presses until the panel stands open.
 */
#include "ui/NewWeekDisplay.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/SlidePanel.h"
#include "ui/UiSession.h"

namespace velmora {

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

// Values beyond the int32 range stick at the nearer limit instead of wrapping round.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

NewWeekDisplay* NewWeekDisplay::current() {
    NewWeekDisplay* display = current_.Get();
    return display && !display->IsDestroyPending() ? display : nullptr;
}

void NewWeekDisplay::Awake() {
    current_ = this;
    GetGameObject()->SetActive(false);
}

// Widened before the sign flips, because the negative of -2147483648 does not fit in 32 bits.
std::string NewWeekDisplay::CostText(int32_t amount) { return std::to_string(-static_cast<int64_t>(amount)); }

void NewWeekDisplay::Show(OnActionTaken onClose, int32_t crewSalariesValue, int32_t shipMaintenance,
                          int32_t baseMaintenance, int32_t caravanMaintenance) {
    GetGameObject()->SetActive(true);
    actionTaken = true;
    // The first term is 64-bit, which makes the whole sum 64-bit, so large costs cannot overflow
    // before the clamp.
    totalCost = ClampToInt(int64_t{crewSalariesValue} + shipMaintenance + baseMaintenance + caravanMaintenance);
    GamepadMultiRowMenu* grid = menu.Get();
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<NewWeekDisplay> self(this);
    SlidePanel::Open(GetGameObject(), grid, SlidePanel::BELOW_SCREEN, [self] {
        NewWeekDisplay* display = self.Get();
        if (!display) return;
        SlidePanel::ShrinkFrame(display->menu.Get(), false);
        if (GamepadMultiRowMenu* g = display->menu.Get()) g->RefreshIndicator();
        display->actionTaken = false;
        // Show leaves the time scale alone until this point, so time stops only once the panel has
        // arrived.
        engine::Time::SetTimeScale(0.0f);
    });
    onCloseCallback = std::move(onClose);
    SetText(crewSalaries, CostText(crewSalariesValue));
    SetText(maintenanceFees, CostText(shipMaintenance));
    SetText(baseMaintenanceFees, CostText(baseMaintenance));
    SetText(caravanMaintenanceFees, CostText(caravanMaintenance));
    SetText(totalExpenses, CostText(totalCost));
    GameSession* session = UiSession::Active();
    const int64_t gold = session ? session->resources.GetValue(ResourceHolder::GOLD) : 0;
    // The balance may fall below zero: 100 gold against costs of 120 reads "-20".
    SetText(remainingBalance, std::to_string(gold - totalCost));
}

void NewWeekDisplay::Close() {
    // The close button stays live during the slide-out; without this a second press would slide
    // out again and charge the week's upkeep twice.
    if (actionTaken) return;
    GamepadMultiRowMenu* grid = menu.Get();
    if (grid) grid->SetInteractable(false);
    actionTaken = true;
    SlidePanel::ShrinkFrame(grid, true);
    engine::Handle<NewWeekDisplay> self(this);
    // Copied out so that the charge does not need the display: the week is paid and time restarts
    // even if the panel was destroyed during the slide.
    const int32_t total = totalCost;
    SlidePanel::Close(GetGameObject(), grid, SlidePanel::BELOW_SCREEN, [self, total] {
        ConsumeCosts(total);
        NewWeekDisplay* display = self.Get();
        if (display) display->actionTaken = false;
        engine::Time::SetTimeScale(1.0f);
        if (display && display->onCloseCallback) {
            // Runs from a copy, because the callback may call Show, which replaces onCloseCallback
            // while it would still be executing.
            OnActionTaken callback = display->onCloseCallback;
            callback();
        }
    });
}

void NewWeekDisplay::ConsumeCosts(int32_t maintenanceTotal) {
    GameSession* session = UiSession::Active();
    if (!session) return;
    session->caravanFuelConsumed = 0.0f;
    session->resources.ChangeMoneyBy(-maintenanceTotal);
}

// Time also runs again when the panel is disabled by some other route than Close.
void NewWeekDisplay::OnDisable() { engine::Time::SetTimeScale(1.0f); }

}  // namespace velmora
