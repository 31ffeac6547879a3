/*
 * Sells modules for a ship in three steps: choose a slot, choose a module from a list, confirm in
 * a dialog. Show stores the ship and the offered modules and slides the window in; ChooseModule
 * records currentModuleSlot and opens the list; OnUpgradeRequest asks the question;
 * InstallConfirmed checks the conditions, takes the price and fills the recorded slot. The slot,
 * row and dialog callbacks hold handles, so a late one finds out that the window is gone. Close
 * sets actionTaken, which stops Update from reacting until the next Show.
 */
#include "trade/ShipModuleUpgradeMenu.h"

#include <algorithm>

#include "core/GameSession.h"
#include "core/ResourceCostHint.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTween.h"
#include "trade/ExistingPartButton.h"
#include "trade/ModuleTexts.h"
#include "trade/UpgradePartButton.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/PlayerInputAxes.h"
#include "ui/ToastPanel.h"
#include "ui/hud/UILookup.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

engine::SpritePtr ModuleIcon(ShipData::SHIP_ADDON kind) {
    return UILookup::instance ? UILookup::instance->GetModuleIcon(kind) : nullptr;
}

void ScaleIndicator(GamepadMultiRowMenu* menu, float scale) {
    if (!menu) return;
    if (engine::RectTransform* indicator = menu->selectionIndicator.Get())
        indicator->SetLocalScale({scale, scale, scale});
}

}  // namespace

// Starts at double size and halves both sides together until neither exceeds the limit, which
// keeps the proportions. With a limit of 200, for example, a 150 x 60 sprite starts at 300 x 120
// and ends at 150 x 60.
engine::Vector2 ShipModuleUpgradeMenu::ShipImageSize(engine::Vector2 spriteSize) {
    engine::Vector2 size{spriteSize.x * 2.0f, spriteSize.y * 2.0f};
    while (size.x > MAX_SHIP_IMAGE_SIDE || size.y > MAX_SHIP_IMAGE_SIDE) {
        size.x /= 2.0f;
        size.y /= 2.0f;
    }
    return size;
}

void ShipModuleUpgradeMenu::Notice(const char* key) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(TranslationHandler::Translate(key), false, false);
}

void ShipModuleUpgradeMenu::Show(ShipData* ship, const std::vector<ShipData::SHIP_ADDON>& addons) {
    GetGameObject()->SetActive(true);
    // Kept as a copy because the list is read later, when a slot is chosen, and not during this
    // call.
    availableAddons = addons;
    activeShip = ship;
    inputHandler = 0;
    actionTaken = false;
    // The selection marker is shrunk to nothing for the slide, and the callback passed to
    // OpenWithOverlay brings it back to full size.
    ScaleIndicator(slotMenu, 0.0f);
    // Runs before the window opens, so the slot buttons already exist when the menu is handed to
    // the manager.
    Refresh();
    // A local copy lets the callback capture the menu alone instead of this.
    GamepadMultiRowMenu* menu = slotMenu;
    MenuManager::OpenWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), RectOf(slotMenu), slotMenu, HiddenPos,
                                 [menu] { ScaleIndicator(menu, 1.0f); });
}

void ShipModuleUpgradeMenu::Refresh() {
    if (!activeShip || !slotMenu) return;
    for (const ShipSpriteData& entry : shipSprites) {
        // The first entry for the ship's type is used. If none matches, the image keeps its
        // previous sprite and size.
        if (entry.shipType != activeShip->shipType) continue;
        if (shipImage) {
            shipImage->SetSprite(entry.sprite);
            if (entry.sprite)
                if (engine::RectTransform* rect = RectOf(shipImage))
                    rect->SetSizeDelta(ShipImageSize({static_cast<float>(entry.sprite->Width()),
                                                      static_cast<float>(entry.sprite->Height())}));
        }
        break;
    }
    slotMenu->ClearButtons(true, true);
    const int32_t slots = std::max(activeShip->addonSlotAmount, 0);
    // Runs one step past the last slot on purpose. With three slots, i = 0 to 2 are slots at x =
    // 64, 150 and 236, and i = 3 is an extra button at x = 322 that ChooseModule treats as the way
    // out.
    for (int32_t i = 0; i <= slots; ++i) {
        engine::GameObject* copy = VelmoraPoolManager::Create(slotPrefab, {}, 0.0f);
        if (!copy) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
        if (rect) {
            rect->SetParent(slotMenu->GetTransform(), false);
            rect->SetAnchoredPosition({64.0f + 86.0f * static_cast<float>(i), 64.0f});
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        // All buttons go into row 0, so the column that the press callback passes as x serves as
        // the slot index.
        slotMenu->Add(copy->GetComponent<engine::Selectable>(), 0);
        if (auto* press = copy->GetComponent<MultirowMenuButton>()) {
            engine::Handle<ShipModuleUpgradeMenu> self(this);
            press->buttonPressed = [self](int x, int y) {
                if (ShipModuleUpgradeMenu* me = self.Get()) me->ChooseModule(x, y);
            };
        }
        auto* icon = copy->GetComponent<ExistingPartButton>();
        if (!icon) continue;
        const auto mode = ExistingPartButton::OPERATION_MODE::UPGRADE_PANEL;
        // The extra button has no slot behind it, so it gets the icon for NONE and must not read
        // addonSlots.
        if (i == slots) {
            icon->Init(ModuleIcon(ShipData::SHIP_ADDON::NONE), activeShip, i, mode, -1.0f);
            continue;
        }
        // A ship can have more slots than stored entries; the rest are drawn from a default slot.
        const ShipData::ShipAddonSlot slot = static_cast<size_t>(i) < activeShip->addonSlots.size()
                                                 ? activeShip->addonSlots[static_cast<size_t>(i)]
                                                 : ShipData::ShipAddonSlot{};
        if (slot.addon != ShipData::SHIP_ADDON::NONE)
            icon->Init(ModuleIcon(slot.addon), activeShip, i, mode, slot.durability);
        else
            icon->Init(nullptr, activeShip, i, mode, -1.0f);
    }
}

void ShipModuleUpgradeMenu::ChooseModule(int x, int) {
    // An x equal to addonSlotAmount is the extra button that Refresh adds after the slots. It
    // closes the window, as does any press without an active ship.
    if (!activeShip || x >= activeShip->addonSlotAmount) {
        Close();
        return;
    }
    // InstallConfirmed reads this value later, so it has to be set before the module list opens.
    currentModuleSlot = x;
    ShowUpgradeableModules();
}

bool ShipModuleUpgradeMenu::IsModuleListShown() const {
    return moduleMenu && moduleMenu->GetGameObject()->IsActiveSelf();
}

void ShipModuleUpgradeMenu::ShowUpgradeableModules() {
    if (!moduleMenu) return;
    // A list still open from an earlier slot choice is closed first and then opened afresh.
    MenuManager::AttemptClose(moduleMenu);
    MenuManager::AttemptOpen(moduleMenu, true);
    // The rows are built once per scene, from the first workshop's list. Counted as rows, not as
    // children: a cost hint shown over the list is parked among its children too.
    if (!moduleMenu->rows.empty()) return;
    // The pointer is static and can still refer to a button from before these rows existed, so it
    // is cleared before they are built.
    UpgradePartButton::activeButton = nullptr;
    for (size_t r = 0; r < availableAddons.size(); ++r) {
        engine::GameObject* copy = VelmoraPoolManager::Create(modulePrefab, {}, 0.0f);
        if (!copy) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform())) {
            rect->SetParent(moduleMenu->GetTransform(), false);
            // Rows run downwards in steps of 36: the first at y = -36, the second at -72, the
            // third at -108.
            rect->SetAnchoredPosition({16.0f, -36.0f - 36.0f * static_cast<float>(r)});
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        moduleMenu->Add(copy->GetComponent<engine::Selectable>(), static_cast<int>(r));
        if (auto* row = copy->GetComponent<UpgradePartButton>()) {
            engine::Handle<ShipModuleUpgradeMenu> self(this);
            row->Init(
                availableAddons[r],
                [self](ShipData::SHIP_ADDON kind) {
                    if (ShipModuleUpgradeMenu* me = self.Get()) me->OnUpgradeRequest(kind);
                },
                ModuleIcon(availableAddons[r]));
        }
    }
}

// The hint is hidden along with the list, as it may belong to one of the rows that disappear.
void ShipModuleUpgradeMenu::HideUpgradeableModules() {
    if (moduleMenu) MenuManager::AttemptClose(moduleMenu);
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

void ShipModuleUpgradeMenu::OnUpgradeRequest(ShipData::SHIP_ADDON addonType) {
    // The NONE row means leaving without buying: the list closes and no question is asked.
    if (addonType == ShipData::SHIP_ADDON::NONE) {
        HideUpgradeableModules();
        Refresh();
        return;
    }
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    engine::Handle<ShipModuleUpgradeMenu> self(this);
    dialog->Show(
        ModuleTexts::ConfirmText(addonType), TranslationHandler::Translate("yes"), TranslationHandler::Translate("no"),
        [self, addonType] {
            if (ShipModuleUpgradeMenu* me = self.Get()) me->InstallConfirmed(addonType);
        },
        nullptr, true);
}

// All checks come before the first change, so a refused purchase costs nothing. The ship is taken
// from the session again, since the window's state may be out of date once the dialog is answered.
void ShipModuleUpgradeMenu::InstallConfirmed(ShipData::SHIP_ADDON addonType) {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    const ShipData::ModulePurchaseRequirements* entry = ShipData::GetModuleRequirements(addonType);
    if (!ship || !entry) return;
    // A slot chosen for another ship, or one the ship no longer has, would install nowhere after
    // the price was taken.
    if (currentModuleSlot < 0 || currentModuleSlot >= ship->addonSlotAmount ||
        static_cast<size_t>(currentModuleSlot) >= ship->addonSlots.size())
        return;
    // The flag replaces only the price. The rule for unique modules below still applies, and the
    // flag is not used up if that rule refuses the purchase.
    const bool free = session->hasFlag(FREE_MODULE_FLAG);
    if (!free && !ResourceCostHint::CanAfford(entry->costs, session->resources, ship->mainShipContainer)) {
        Notice("cant_afford_upgrades");
        return;
    }
    if (entry->unique && ship->hasAddon(addonType, true)) {
        Notice("only_one_module_of_that_type_allowed");
        return;
    }
    if (free) {
        auto& flags = session->flagList;
        // Removes every copy of the flag, so it pays for one module even if it was listed more
        // than once.
        flags.erase(std::remove(flags.begin(), flags.end(), FREE_MODULE_FLAG), flags.end());
    } else {
        ResourceCostHint::Purchase(entry->costs, session->resources, ship->mainShipContainer);
    }
    if (MusicHandler* sound = MusicHandler::currentHandler())
        if (MusicHolder* clips = MusicHolder::instance())
            sound->PlayAudio(clips->purchaseDoneSound, 1.0f, 1.0f, 0.15f, true, false, false, false, 0.1f);
    // Comes after the uniqueness check, which would otherwise find the module just installed.
    ship->InstallAddon(currentModuleSlot, addonType);
    HideUpgradeableModules();
    Refresh();
}

// Input is switched off and actionTaken set before anything slides, so a second press cannot start
// another close. An open module list is closed first so that it does not outlast the window.
void ShipModuleUpgradeMenu::Close() {
    if (actionTaken) return;
    if (slotMenu) slotMenu->SetInteractable(false);
    actionTaken = true;
    if (IsModuleListShown()) HideUpgradeableModules();
    ScaleIndicator(slotMenu, 0.0f);
    MenuManager::CloseWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), RectOf(slotMenu), slotMenu, HiddenPos,
                                  nullptr, MenuManager::SLIDE_TIME, true, true);
}

void ShipModuleUpgradeMenu::Update() {
    if (actionTaken || !slotMenu) return;
    const MenuManager* menus = MenuManager::currentManager();
    // Only the window's own stack entries may close it: not the dialog above it.
    if (menus) {
        const MenuManager::Menu* top = menus->getCurrentMenu();
        if (top != slotMenu && top != moduleMenu) return;
    }
    // Also works while the module list is on top; Close then shuts the list and the window
    // together.
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
}

}  // namespace velmora
