/*
 * Keeps the sandbox choices as indices into fixed lists plus two flags, and turns them into
 * session settings when the game starts. Arrow buttons and gamepad steps both end in the Swap
 * methods, which move an index and redraw the texts. The switches work the other way round:
 * flipping one changes only the switch, and its handler copies the new state into the flag. Once a
 * start has gone through, further starts and cancelling are ignored.
 */
#include "frontend/SandboxSetupMenu.h"

#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "frontend/GameStarter.h"
#include "frontend/ModeSetupMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

// One step round a list of n choices.
int32_t Wrap(int32_t index, size_t n) {
    // Signed on purpose: compared with an unsigned size, an index of -1 would count as huge and
    // wrap to 0 instead of the end. With five ships, 5 gives 0 and -1 gives 4. An overshoot lands
    // on the end of the list, not further round it, so callers step by one.
    const auto last = static_cast<int32_t>(n) - 1;
    if (index > last) return 0;
    if (index < 0) return last;
    return index;
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void SandboxSetupMenu::SwapShip(int32_t d) {
    shipidx = Wrap(shipidx + d, POSSIBLE_SHIPS.size());
    Refresh();
}

void SandboxSetupMenu::SwapGold(int32_t d) {
    goldIdx = Wrap(goldIdx + d, GOLD_CHOICES.size());
    Refresh();
}

void SandboxSetupMenu::SwapMaintenance(int32_t d) {
    maintenanceIdx = Wrap(maintenanceIdx + d, MAINTENANCE_MULTIPLIER.size());
    Refresh();
}

void SandboxSetupMenu::Step(int32_t d) {
    const GamepadMultiRowMenu* grid = menu.Get();
    // The case numbers are the grid's rows, so they must follow the order in which the rows are
    // laid out. Without a grid the row is -1 and nothing changes, as on any row past the third.
    switch (grid ? grid->GetYIndex() : -1) {
        case 0: SwapShip(d); break;
        case 1: SwapGold(d); break;
        case 2: SwapMaintenance(d); break;
        default: break;
    }
}

void SandboxSetupMenu::OnLeft() { Step(-1); }
void SandboxSetupMenu::OnRight() { Step(1); }

void SandboxSetupMenu::TogglePrices() {
    if (engine::Toggle* toggle = priceToggle.Get()) toggle->SetIsOn(!toggle->IsOn());
}

void SandboxSetupMenu::ToggleFF() {
    if (engine::Toggle* toggle = freeFFToggle.Get()) toggle->SetIsOn(!toggle->IsOn());
}

// The price switch says whether prices drift, so stable prices are its opposite.
void SandboxSetupMenu::OnStablePricesToggle() {
    if (const engine::Toggle* toggle = priceToggle.Get()) stablePrices = !toggle->IsOn();
}

void SandboxSetupMenu::OnFFToggle() {
    if (const engine::Toggle* toggle = freeFFToggle.Get()) freeFF = toggle->IsOn();
}

void SandboxSetupMenu::Refresh() {
    // The indices are used unchecked here and in ChosenSettings; Wrap keeps them in range, so code
    // that sets them directly must do the same.
    const std::string ship = TranslationHandler::Translate(
        ShipData::ShipTypeToSizeString(POSSIBLE_SHIPS[static_cast<size_t>(shipidx)]));
    SetText(shipText, UiText::Format(TranslationHandler::Translate("starting_ship"), {ship}));
    SetText(goldText, UiText::Format(TranslationHandler::Translate("starting_gold"),
                                     {std::to_string(GOLD_CHOICES[static_cast<size_t>(goldIdx)])}));
    SetText(maintenanceText,
            UiText::Format(TranslationHandler::Translate("maintenance_cost_multiplier"),
                           {std::to_string(MAINTENANCE_MULTIPLIER[static_cast<size_t>(maintenanceIdx)])}));
    // The switches show the choices kept from earlier in this scene.
    if (engine::Toggle* toggle = priceToggle.Get()) toggle->SetIsOnWithoutNotify(!stablePrices);
    if (engine::Toggle* toggle = freeFFToggle.Get()) toggle->SetIsOnWithoutNotify(freeFF);
}

GameSession::SessionSettings SandboxSetupMenu::ChosenSettings() const {
    return GameSession::SessionSettings(POSSIBLE_SHIPS[static_cast<size_t>(shipidx)],
                                        GOLD_CHOICES[static_cast<size_t>(goldIdx)], stablePrices,
                                        MAINTENANCE_MULTIPLIER[static_cast<size_t>(maintenanceIdx)], freeFF);
}

void SandboxSetupMenu::ConfirmStart() {
    ModeSetupMenu* mode = modeMenu.Get();
    Profile* profile = Profile::getInstance();
    if (starting_ || !mode || !profile) return;
    // Set only after all the checks, so a press that finds no mode panel or profile leaves the
    // menu usable. Nothing in this class clears it again, which makes a second press harmless.
    starting_ = true;
    MenuManager::AttemptClose(menu.Get());
    // The save slot and the tutorial choice live in the mode panel, while the map size and map
    // settings were put into this menu's own fields.
    GameStarter::StartSandboxGame(*profile, mode->activeGameIndex, w, h, mapSettings, ChosenSettings(),
                                  mode->replayTutorial);
    mode->StartLoading();
}

void SandboxSetupMenu::Cancel() {
    if (starting_) return;
    if (ModeSetupMenu* mode = modeMenu.Get()) mode->CloseSandbox();
}

}  // namespace velmora
