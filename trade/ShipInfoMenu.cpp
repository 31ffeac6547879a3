/*
 * Shows a ship's fuel, consumption and module slots in a sliding strip and keeps its open state in
 * the session preferences. Start subscribes to the fuel and crew channels and reopens the strip if
 * it was left open; Receive then answers messages with a full Refresh or the lighter
 * RefreshModules. Show and Close begin a Slide, and isOpen_ changes only when that slide
 * completes. The side panels go through toggle methods that also write the preferences, so Close
 * and the end of an opening slide must write the remembered values back.
 */
#include "trade/ShipInfoMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "trade/ExistingPartButton.h"
#include "trade/HumanDisplayUI.h"
#include "trade/ResourceContainerUI.h"
#include "trade/WaterDisplayUI.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/hud/UILookup.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The right click of the hold window marks or unmarks the good, as in the exchange screen.
void ToggleMark(ResourceContainerUI* window, int32_t slotIndex, int32_t) {
    GameSession* session = ActiveSession::Get();
    if (!session || !window || !window->currentContainer) return;
    const ResourceContainer::StoredItem* item = window->currentContainer->GetItemAt(slotIndex);
    if (!item) return;
    // Marks are stored by item key and not by slot index. The first click on a good adds its key,
    // and the next click finds the key and removes it.
    const std::string key = item->key;
    auto& marked = session->markedItems;
    auto it = std::find(marked.begin(), marked.end(), key);
    if (it == marked.end())
        marked.push_back(key);
    else
        marked.erase(it);
    window->RefreshSlots();
}

}  // namespace

std::string ShipInfoMenu::FuelText(const ShipData& ship) {
    return OneDecimal(ship.currentFuel) + " / " + OneDecimal(ship.maxFuel);
}

// Null while no session is active; the strip then still works but remembers nothing.
SessionPreferences* ShipInfoMenu::Preferences() {
    GameSession* session = ActiveSession::Get();
    return session ? &session->preferences : nullptr;
}

ShipData* ShipInfoMenu::PlayerShip() {
    GameSession* session = ActiveSession::Get();
    return session ? session->getPlayerShip() : nullptr;
}

void ShipInfoMenu::Start() {
    isOpen_ = false;
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        bus->AddListener(ShipData::FUEL_CHANNEL, this);
        bus->AddListener(ShipData::CREW_CHANNEL, this);
    }
    // Show accepts a null ship: the strip slides in, but Refresh returns early and leaves the
    // contents as they are.
    if (SessionPreferences* prefs = Preferences(); prefs && prefs->bottomShipMenuOpen) Show(PlayerShip());
}

// The slide's completion callback captures a bare this, so the tween has to be stopped before the
// component goes away.
void ShipInfoMenu::OnDestroy() { slide_.Kill(false); }

bool ShipInfoMenu::StorageShown() const { return storage && storage->GetGameObject()->IsActiveSelf(); }

bool ShipInfoMenu::CrewShown() const { return humanDisplay && humanDisplay->GetGameObject()->IsActiveSelf(); }

void ShipInfoMenu::SetToggleSprite(const engine::SpritePtr& sprite) {
    if (!toggleButtonImage) return;
    if (auto* image = dynamic_cast<engine::Image*>(toggleButtonImage->TargetGraphic())) image->SetSprite(sprite);
}

// Starts the move and leaves the state change to the done callback. Any slide still running is
// dropped first, so two of them never pull the strip in different directions.
void ShipInfoMenu::Slide(float toY, bool opening) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    slide_.Kill(false);
    auto done = [this, opening] {
        SessionPreferences* prefs = Preferences();
        if (opening) {
            actionTaken = false;
            isOpen_ = true;
            if (prefs) prefs->bottomShipMenuOpen = true;
            SetToggleSprite(closeMenuSprite);
            if (!prefs) return;
            // Toggling a side panel clears or sets its preference: put the remembered value back
            // so a panel that was open stays remembered as open.
            if (prefs->bottomShipCrewOpen) {
                ToggleHumanDisplay();
                prefs->bottomShipCrewOpen = true;
            }
            // Comes after the crew panel, so if both preferences are set the hold wins:
            // ToggleStorage closes a crew panel that is on screen.
            if (prefs->bottomShipStorageOpen) {
                ToggleStorage();
                prefs->bottomShipStorageOpen = true;
            }
        } else {
            // Both flags drop together at the end of the slide. Until then Show is refused because
            // isOpen_ is still true, and Close because closing is set.
            isOpen_ = false;
            closing = false;
            if (prefs) prefs->bottomShipMenuOpen = false;
        }
    };
    // With no rectangle to move, the state still has to change, so the completion step runs
    // directly.
    if (!rect) {
        done();
        return;
    }
    slide_ = engine::UiTween::AnchorPosY(*rect, toY, SLIDE_TIME);
    slide_.SetEase(opening ? engine::Ease::InSine : engine::Ease::OutSine)
        .SetLifetime(GetGameObject()->Lifetime())
        .OnComplete(done);
}

void ShipInfoMenu::Show(ShipData* ship) {
    // isOpen_ is still false while the strip slides in, so a second call in that time passes this
    // check and starts the slide again.
    if (isOpen_) return;
    GetGameObject()->SetActive(true);
    inputHandler = 0;
    activeShip = ship;
    actionTaken = true;
    Refresh();
    Slide(0.0f, true);
}

// Side panels are closed before the strip moves. Toggling one clears its preference, so the value
// is set back to true and the next opening restores the panel.
void ShipInfoMenu::Close() {
    if (!isOpen_ || closing) return;
    closing = true;
    SetToggleSprite(openMenuSprite);
    SessionPreferences* prefs = Preferences();
    if (StorageShown()) {
        ToggleStorage();
        if (prefs) prefs->bottomShipStorageOpen = true;
    }
    if (CrewShown()) {
        ToggleHumanDisplay();
        if (prefs) prefs->bottomShipCrewOpen = true;
    }
    Slide(HIDDEN_POS_Y, false);
}

void ShipInfoMenu::Toggle() {
    if (isOpen_) {
        Close();
        SetToggleSprite(openMenuSprite);
    } else {
        Show(PlayerShip());
        // Changes the button at once, whereas Slide sets this sprite only when the movement has
        // finished.
        SetToggleSprite(closeMenuSprite);
    }
}

// These flags limit only the gamepad shortcuts in Update. ToggleStorage and ToggleHumanDisplay do
// not check them when called directly.
void ShipInfoMenu::SetMode(bool storageAllowed, bool crewAllowed) {
    canOpenStorage = storageAllowed;
    canOpenCrew = crewAllowed;
}

// Opening needs both the panel and an active ship; closing needs only a visible panel. Either way
// Refresh runs at the end.
void ShipInfoMenu::ToggleStorage() {
    SessionPreferences* prefs = Preferences();
    if (StorageShown()) {
        storage->GetGameObject()->SetActive(false);
        if (prefs) prefs->bottomShipStorageOpen = false;
    } else if (storage && activeShip) {
        if (prefs) prefs->bottomShipStorageOpen = true;
        storage->GetGameObject()->SetActive(true);
        GameSession* session = ActiveSession::Get();
        // The window gets the session's own list of marked goods, the same one that ToggleMark
        // edits, or null without a session.
        storage->Init(TranslationHandler::Translate("ship_storage_alternative"), &activeShip->mainShipContainer,
                      ResourceLoader::activeLoader, session ? &session->markedItems : nullptr, -1, nullptr,
                      ToggleMark, nullptr, nullptr, nullptr, nullptr, false, false, false, 2.0f, false);
        if (waterBarrel) {
            const ShipData* player = PlayerShip();
            waterBarrel->GetGameObject()->SetActive(player &&
                                                    player->hasAddon(ShipData::SHIP_ADDON::WATER_BARREL, false));
        }
        // The crew panel is visible here, so the nested call takes its closing branch, which does
        // not call back. ToggleHumanDisplay relies on the same rule in the other direction.
        if (CrewShown()) ToggleHumanDisplay();
    }
    Refresh();
}

void ShipInfoMenu::ToggleHumanDisplay() {
    SessionPreferences* prefs = Preferences();
    if (CrewShown()) {
        if (prefs) prefs->bottomShipCrewOpen = false;
        humanDisplay->GetGameObject()->SetActive(false);
    } else if (humanDisplay && activeShip) {
        if (prefs) prefs->bottomShipCrewOpen = true;
        humanDisplay->Init(*activeShip);
        if (StorageShown()) ToggleStorage();
    }
    Refresh();
}

void ShipInfoMenu::Refresh() {
    if (!activeShip) return;
    if (fuelIndicatorExplanation) fuelIndicatorExplanation->SetText(FuelText(*activeShip));
    if (fuelConsumptionExplanation) {
        GameSession* session = ActiveSession::Get();
        fuelConsumptionExplanation->SetText(
            OneDecimal(activeShip->getFuelConsumptionPerSecond(session ? &session->captain : nullptr)));
    }
    if (CrewShown()) humanDisplay->Init(*activeShip);
    // Emptied before the icons go back to the pool, so RefreshModules cannot reach a returned
    // icon. If there is no container the list stays empty and RefreshModules has nothing to do.
    shipSlots.clear();
    if (!UpgradeInfosContainer) return;
    for (ExistingPartButton* icon : UpgradeInfosContainer->GetGameObject()->GetComponentsInChildren<ExistingPartButton>())
        VelmoraPoolManager::Return(icon->GetGameObject());
    const UILookup* lookup = UILookup::instance;
    // addonSlotAmount may exceed the stored slots. With an amount of 4 and two stored entries,
    // icons 0 and 1 read their entries and icons 2 and 3 use a default slot.
    for (int32_t i = 0; i < activeShip->addonSlotAmount; ++i) {
        auto* icon = VelmoraPoolManager::Create<ExistingPartButton>(slotPrefab, {}, 0.0f);
        if (!icon) continue;
        icon->GetTransform()->SetParent(UpgradeInfosContainer, false);
        icon->GetTransform()->SetAsLastSibling();
        icon->GetTransform()->SetLocalScale(upgradeInfosScale);
        shipSlots.push_back(icon);
        const ShipData::ShipAddonSlot slot = static_cast<size_t>(i) < activeShip->addonSlots.size()
                                                 ? activeShip->addonSlots[static_cast<size_t>(i)]
                                                 : ShipData::ShipAddonSlot{};
        if (slot.addon != ShipData::SHIP_ADDON::NONE)
            icon->Init(lookup ? lookup->GetModuleIcon(slot.addon) : nullptr, activeShip, i,
                       ExistingPartButton::OPERATION_MODE::SHIP_INFO_PANEL, slot.durability);
        else
            icon->Init(nullptr, activeShip, i, ExistingPartButton::OPERATION_MODE::SHIP_INFO_PANEL, -1.0f);
    }
}

// Updates wear on the existing icons without rebuilding them. The count is the smallest of the
// three sizes, and a negative slot amount is raised to 0 first, since the cast to size_t would
// turn it into a huge number.
void ShipInfoMenu::RefreshModules() {
    if (!activeShip) return;
    const size_t count = std::min({static_cast<size_t>(std::max(activeShip->addonSlotAmount, 0)),
                                   activeShip->addonSlots.size(), shipSlots.size()});
    for (size_t i = 0; i < count; ++i) {
        const float durability = activeShip->addonSlots[i].durability;
        // The threshold is the smallest positive float, so practically any change in wear counts,
        // while an unchanged icon is left alone.
        if (std::fabs(durability - shipSlots[i]->ShownFill()) > std::numeric_limits<float>::denorm_min())
            shipSlots[i]->ChangeFill(durability);
    }
}

// Module usage only needs new fill levels, so it skips the rebuild that the fuel, purchase and
// crew messages cause. Other keys are ignored.
void ShipInfoMenu::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key == ShipData::FUEL_MESSAGE_KEY || message.key == ShipData::MODULE_PURCHASE_KEY ||
        message.key == ShipData::CREW_MESSAGE_KEY)
        Refresh();
    else if (message.key == ShipData::MODULE_USAGE_KEY)
        RefreshModules();
}

// Combines the caller's permission flag with the number of open windows and the closing state.
// Without a menu manager the count is taken as 0.
bool ShipInfoMenu::SidePanelsAllowed(bool flag) const {
    const MenuManager* menus = MenuManager::currentManager();
    const int open = menus ? menus->CountOpen() : 0;
    return flag && open <= maxOpenedWindowAmount && !closing;
}

void ShipInfoMenu::Update() {
    if (!isOpen_ || closing) return;
    // Another window's own shoulder buttons must not reach the panel beneath it.
    const MenuManager* menus = MenuManager::currentManager();
    if (menus && menus->CountOpen() > maxOpenedWindowAmount) return;
    const std::string r1 = PlayerInputAxes::GetR1SpecialName();
    const std::string l1 = PlayerInputAxes::GetL1SpecialName();
    const std::string l2 = PlayerInputAxes::GetL2SpecialName();
    // Each shoulder button is ignored while the other is held, so pressing R1 and L1 together
    // neither closes the strip nor toggles the hold. The else chain allows one action per frame.
    if (engine::Input::GetButtonDown(r1) && !engine::Input::GetButton(l1))
        Close();
    else if (SidePanelsAllowed(canOpenStorage) && engine::Input::GetButtonDown(l1) && !engine::Input::GetButton(r1))
        ToggleStorage();
    else if (SidePanelsAllowed(canOpenCrew) && engine::Input::GetButtonDown(l2))
        ToggleHumanDisplay();
}

}  // namespace velmora
