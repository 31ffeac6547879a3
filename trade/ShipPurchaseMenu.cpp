/*
 * Shows the ships on sale one at a time and takes a purchase from the question to the reload. Show
 * copies the list and resets the state, the left and right steps change index, and Refresh redraws
 * from it. Buying goes through ConfirmPurchase, which asks, and ConfirmShipPurchase, which either
 * trades the old ship in at once or hands the new one to the choice window. actionTaken is the
 * shared lock: once a purchase or a close has begun, further input is ignored until the next Show.
 */
#include "trade/ShipPurchaseMenu.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "trade/ShipPurchase.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/ShipStatsDisplay.h"
#include "ui/Fader.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/PlayerInputAxes.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace

// Null when the list is empty or index lies outside it, which callers take as nothing to show or
// buy. The pointer leads into soldShips and is good only until Show replaces the list.
const ShipData* ShipPurchaseMenu::Shown() const {
    if (index < 0 || index >= static_cast<int32_t>(soldShips.size())) return nullptr;
    return &soldShips[static_cast<size_t>(index)];
}

int32_t ShipPurchaseMenu::getShipPriceFromStruct(const ShipData& ship) const {
    return ShipPurchase::DiscountedPrice(ship, ShipPurchase::MapOf(UiSession::Active()));
}

int32_t ShipPurchaseMenu::getShipPrice(int32_t /*idx*/) const {
    const ShipData* shown = Shown();
    return shown ? getShipPriceFromStruct(*shown) : 0;
}

void ShipPurchaseMenu::Show(ShipData* ship, const std::vector<ShipData>& ships) {
    index = 0;
    GetGameObject()->SetActive(true);
    soldShips = ships;
    inputHandler = 0;
    activeShip = ship;
    // Close and a finished purchase both leave this true, so without the reset a reopened shop
    // would refuse to buy or close.
    actionTaken = false;
    if (shipMenu) shipMenu->SetInteractable(true);
    // Needs index, soldShips and activeShip, so it comes after they are set.
    Refresh();
    MenuManager::OpenWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), RectOf(shipMenu), shipMenu, HiddenPos,
                                 nullptr);
}

// Picks the first picture entry of the ship's type and draws it at twice its pixel size, so 120 by
// 80 becomes 240 by 160. A type without an entry keeps the previous picture, while the stats are
// updated regardless.
void ShipPurchaseMenu::Refresh() {
    const ShipData* shown = Shown();
    if (!shown) return;
    for (const ShipSpriteData& entry : shipSprites) {
        if (entry.shipType != shown->shipType) continue;
        if (shipImage) {
            shipImage->SetSprite(entry.sprite);
            if (entry.sprite)
                if (engine::RectTransform* rect = RectOf(shipImage))
                    rect->SetSizeDelta({2.f * static_cast<float>(entry.sprite->Width()),
                                        2.f * static_cast<float>(entry.sprite->Height())});
        }
        break;
    }
    if (shipStatsDisplay) shipStatsDisplay->Set(*shown, activeShip, getShipPrice(index));
}

void ShipPurchaseMenu::GoLeft() {
    if (soldShips.empty()) return;
    // Wraps round: with three ships, left from 0 goes to 2. The check for an empty list above
    // keeps index from becoming -1.
    index = index == 0 ? static_cast<int32_t>(soldShips.size()) - 1 : index - 1;
    Refresh();
}

void ShipPurchaseMenu::GoRight() {
    if (soldShips.empty()) return;
    index = index + 1 >= static_cast<int32_t>(soldShips.size()) ? 0 : index + 1;
    Refresh();
}

std::string ShipPurchaseMenu::PurchaseQuestion() const {
    const ShipData* shown = Shown();
    if (!shown) return {};
    const ShipPurchase::Offices offices = ShipPurchase::FindOffices(ShipPurchase::MapOf(UiSession::Active()));
    // The warning about a missing berth appears only when offices exist and all are full. A map
    // with no office at all gets the plain question.
    const bool berth = offices.chosen || !offices.any;
    std::string text = UiText::Format(Tr(berth ? "purchase_ship_message" : "purchase_ship_message_warning_no_garage"),
                                      {std::to_string(getShipPrice(index))});
    // A smaller hold cannot take everything aboard the old ship.
    if (activeShip && ShipPurchase::LosesGoods(*activeShip, *shown)) text += " " + Tr("purchase_ship_goods_lost");
    return text;
}

// Checks the gold before asking, so a player who can't pay sees a notice instead of the question.
// Nothing is paid here; the dialog's yes leads to ConfirmShipPurchase.
void ShipPurchaseMenu::ConfirmPurchase() {
    GameSession* session = UiSession::Active();
    if (actionTaken || !session || !Shown()) return;
    const int32_t price = getShipPrice(index);
    if (session->resources.GetValue(ResourceHolder::GOLD) < price) {
        if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr("cant_afford_ship"), false, false);
        return;
    }
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    // The dialog may be answered after this menu is gone, so the callback holds a handle and tests
    // it instead of capturing this.
    const engine::Handle<ShipPurchaseMenu> self(this);
    dialog->Show(PurchaseQuestion(), Tr("confirm_purchase"), Tr("cancel_purchase"),
                 [self] {
                     if (self) self->ConfirmShipPurchase();
                 },
                 nullptr, true);
}

void ShipPurchaseMenu::ConfirmShipPurchase() {
    GameSession* session = UiSession::Active();
    const ShipData* shown = Shown();
    ShipData* current = session ? session->getPlayerShip() : nullptr;
    // State and gold are checked again because they may have changed while the question was open.
    // A failure here ends without a notice.
    if (actionTaken || !shown || !current) return;
    const int32_t price = getShipPrice(index);
    if (session->resources.GetValue(ResourceHolder::GOLD) < price) return;
    MusicHandler* player = MusicHandler::currentHandler();
    MusicHolder* clips = MusicHolder::instance();
    if (player && clips && clips->purchaseDoneSound)
        player->PlayAudio(clips->purchaseDoneSound, 1.f, 1.f, 0.15f, true, false, false, false, 0.1f);
    GameMap* map = ShipPurchase::MapOf(UiSession::Active());
    ShippingOfficeTileStruct* office = ShipPurchase::FindOffices(map).chosen;
    // The new ship and the trade-in value are both worked out from the current ship, so this must
    // come before TradeIn replaces it.
    std::unique_ptr<ShipData> bought = ShipPurchase::MakeNewShip(*shown, *current, price);
    const int32_t tradeIn = ShipPurchase::TradeInValue(*current, map);
    engine::RectTransform* fadeOver = canvas;
    // The choice window is used only if there is a free berth and the window is set; otherwise the
    // old ship is traded in straight away.
    if (office && purchasedShipMenu) {
        // Paid with the choice: until then the player keeps the old ship and the money.
        actionTaken = true;
        if (shipMenu) shipMenu->SetInteractable(false);
        // A std::function needs a callable that can be copied, which a captured unique_ptr would
        // prevent. The shared_ptr around it makes the lambda copyable while the ship keeps a
        // single owner, until the callback moves it into the choice window.
        auto offer = std::make_shared<std::unique_ptr<ShipData>>(std::move(bought));
        const engine::Handle<ShipPurchasedMenu> choice(purchasedShipMenu);
        MenuManager::CloseWithOverlay(
            menuOverlay ? menuOverlay : GetGameObject(), RectOf(shipMenu), shipMenu, HiddenPos,
            [choice, offer, tradeIn, office, price, fadeOver] {
                GameSession* now = UiSession::Active();
                // The session and the player's ship are looked up afresh, since this runs later
                // than the purchase itself. If one is missing, the offered ship is dropped and no
                // gold has been spent.
                if (!choice || !now || !now->getPlayerShip()) return;
                choice->Show(now->getPlayerShip(), std::move(*offer), tradeIn, office,
                             [fadeOver] { ReloadOnNewShipPurchase(fadeOver); }, price);
            },
            MenuManager::SLIDE_TIME, true, true);
    } else {
        actionTaken = true;
        ShipPurchase::TradeIn(*session, std::move(bought), price, tradeIn);
        ReloadOnNewShipPurchase(fadeOver);
    }
    AchievementWrapper::Complete(AchievementWrapper::AType::BOUGHT_A_SHIP);
}

// Does nothing once a purchase or an earlier close has begun, so the window can't be slid away
// twice.
void ShipPurchaseMenu::Close() {
    if (actionTaken) return;
    if (shipMenu) shipMenu->SetInteractable(false);
    actionTaken = true;
    MenuManager::CloseWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), RectOf(shipMenu), shipMenu, HiddenPos,
                                  nullptr, MenuManager::SLIDE_TIME, true, true);
}

void ShipPurchaseMenu::ReloadOnNewShipPurchase(engine::RectTransform* canvas) {
    auto reload = [] {
        // Time scale outlives a scene change, so it is put back to 1 to keep the island from
        // starting slowed or stopped.
        engine::Time::SetTimeScale(1.f);
        auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
        if (profile && profile->CanSave()) LoadingIndicator::Show(Tr("saving"), -1.f);
        engine::SceneManager::LoadScene(ISLAND_SCENE);
    };
    Fader* fader = Fader::Get();
    // The ships have already changed hands by now, so the scene must load even when there is
    // nothing to fade; only the fade is skipped.
    if (!fader || !canvas) {
        reload();
        return;
    }
    fader->SetColor(engine::Color{0.f, 0.f, 0.f, 1.f});
    fader->FadeNormalCallback(canvas, 0.f, 1.f, RELOAD_FADE_TIME, true, reload);
}

void ShipPurchaseMenu::Update() {
    if (actionTaken || !shipMenu) return;
    // The button closes the shop only while it is the current menu, so a press meant for a dialog
    // on top leaves it open. Without a menu manager this test is skipped.
    if (const MenuManager* menus = MenuManager::currentManager(); menus && menus->getCurrentMenu() != shipMenu) return;
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
}

}  // namespace velmora
