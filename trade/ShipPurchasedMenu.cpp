/*
 * Offers three ways to settle a purchase: sell the old ship, send the new one to the caravan
 * office, or send the old one there. Show takes ownership of the new ship and remembers the price
 * without charging it. Each choice first passes BeginChoice, then lets ShipPurchase move gold and
 * ships in one go, and finally closes the window.
 */
#include "trade/ShipPurchasedMenu.h"

#include <string>
#include <utility>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/ShipPurchase.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

void Write(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Gives an empty name when the map, the office or its island can't be found, so the labels are
// still written.
std::string OfficeIslandName(const ShippingOfficeTileStruct* office) {
    GameMap* map = ShipPurchase::MapOf(UiSession::Active());
    IslandMapStruct* island = map && office ? map->GetIslandWithId(office->islandId) : nullptr;
    return island ? island->Name() : std::string();
}

}  // namespace

void ShipPurchasedMenu::Show(ShipData* old, std::unique_ptr<ShipData> bought, int32_t oldShipCost,
                             ShippingOfficeTileStruct* office, OnShipReplacement replaced, int32_t price,
                             std::function<bool()> pay) {
    payOnChoice = std::move(pay);
    oldShip = old;
    newShip = std::move(bought);
    oldShipPrice = oldShipCost;
    shippingOffice = office;
    onShipReplacement = std::move(replaced);
    pricePending = price;
    actionTaken = false;
    Write(sellOldShipLabel, UiText::Format(Tr("sell_old_ship"), {std::to_string(oldShipPrice)}));
    const std::string island = OfficeIslandName(office);
    Write(sendOffNewLabel, UiText::Format(Tr("keep_old_ship"), {island}));
    Write(sendOffOldLabel, UiText::Format(Tr("keep_new_ship"), {island}));
    GetGameObject()->SetActive(true);
    if (menu) menu->SetInteractable(true);
    MenuManager::OpenWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), menuContainer, menu, HiddenPos, nullptr);
}

// Lets one choice through per Show: success sets actionTaken, so a second press does nothing. On
// failure newShip is untouched and the window stays open for another try.
bool ShipPurchasedMenu::BeginChoice() {
    GameSession* session = UiSession::Active();
    if (actionTaken || !newShip || !session || !session->getPlayerShip()) return false;
    // payOnChoice is asked only once the gold covers the full price; without it the gold alone
    // decides.
    const bool paid = session->resources.GetValue(ResourceHolder::GOLD) >= pricePending && (!payOnChoice || payOnChoice());
    if (!paid) {
        if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr("cant_afford_ship"), false, false);
        return false;
    }
    actionTaken = true;
    return true;
}

void ShipPurchasedMenu::SellOldShip() {
    if (!BeginChoice()) return;
    // The trade-in counts only here, not in BeginChoice: at a price of 3400 and a trade-in of 1360
    // the player must hold 3400, though gold falls by just 2040.
    ShipPurchase::TradeIn(*UiSession::Active(), std::move(newShip), pricePending, oldShipPrice);
    if (onShipReplacement) onShipReplacement();
    Close();
}

void ShipPurchasedMenu::CaravanNewShip() {
    // The office is tested first, so a missing one neither calls payOnChoice nor uses up the
    // choice. onShipReplacement isn't called, because the player's ship stays the same.
    if (!shippingOffice || !BeginChoice()) return;
    ShipPurchase::KeepNewAtOffice(*UiSession::Active(), std::move(newShip), pricePending, *shippingOffice);
    Close();
}

void ShipPurchasedMenu::CaravanOldShip() {
    if (!shippingOffice || !BeginChoice()) return;
    ShipPurchase::KeepOldAtOffice(*UiSession::Active(), std::move(newShip), pricePending, *shippingOffice);
    // Called after the swap, so the callback already finds the new ship as the player's.
    if (onShipReplacement) onShipReplacement();
    Close();
}

// Moves no gold or ships itself; a ship not yet given away stays in newShip until the next Show
// replaces it.
void ShipPurchasedMenu::Close() {
    UiSounds::ButtonConfirm();
    if (menu) menu->SetInteractable(false);
    MenuManager::CloseWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), menuContainer, menu, HiddenPos, nullptr,
                                  MenuManager::SLIDE_TIME, true, true);
}

}  // namespace velmora
