/*
 * Handles one caravan entry, which stores the office and an index rather than a pointer to the
 * ship and looks the ship up again on each action. Init has to bind both before the buttons have
 * an effect. A sale takes two steps: OnClickSell asks in the modal dialog, and SellConfirmed pays,
 * removes the ship and tells the owner of the list. The three hints share hintMode, which records
 * the kind shown last.
 */
#include "trade/ShipFleetMenuButton.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/ContainerControls.h"
#include "ui/ModalMenu.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// Clamps each channel to 0..1 and scales it to a byte, so (1, 0.5, 0) becomes #ff8000. The clamp
// keeps every channel at two digits, which the fixed buffer relies on.
std::string Hex(const engine::Color& color) {
    const auto byte = [](float v) { return static_cast<int>(std::nearbyint(std::fmin(1.f, std::fmax(0.f, v)) * 255.f)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

}  // namespace

int32_t ShipFleetMenuButton::ResaleValue(const ShipData& ship) {
    // A price of 99 gives 39.6 and so sells for 40.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(ship.shipPrice) * RESALE_SHARE));
}

// Returns null for a missing office or an index outside the list. The result points into the
// office's list, so it must not be kept across a change to that list.
ShipData* ShipFleetMenuButton::Caravan() const {
    if (!shippingOffice || id < 0 || id >= static_cast<int32_t>(shippingOffice->availableShipList.size())) return nullptr;
    return &shippingOffice->availableShipList[static_cast<size_t>(id)];
}

// Entries come from a pool, so this overwrites what the previous use left behind, including the
// hint kind. It does not set exchangeScreen; the caller assigns that itself.
void ShipFleetMenuButton::Init(int32_t shipIndex, ShippingOfficeTileStruct* office, ActionCallback onSold,
                               CaravanRoutePlanner* map, engine::SpritePtr sprite, engine::Color color) {
    id = shipIndex;
    shippingOffice = office;
    sellCallback = std::move(onSold);
    mapWindow = map;
    hintMode = -1;
    const ShipData* caravan = Caravan();
    if (shipName && caravan)
        shipName->SetText("<color=" + Hex(color) + ">" + Tr(ShipData::ShipTypeToSizeString(caravan->shipType)) +
                          "</color>");
    if (shipImage) {
        shipImage->SetSprite(std::move(sprite));
        shipImage->SetColor(color);
    }
}

void ShipFleetMenuButton::OnClickSetRoutes() {
    ShipData* caravan = Caravan();
    if (!caravan) return;
    if (!mapWindow) {
        engine::Log::Warning("ShipFleetMenuButton.OnClickSetRoutes - no sea map to plan the route on");
        return;
    }
    mapWindow->PlanRoute(id, *caravan);
}

void ShipFleetMenuButton::OnClickSell() {
    const ShipData* caravan = Caravan();
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!caravan || !dialog) return;
    // The dialog can be answered after this entry is gone, hence the handle instead of a bare
    // this.
    const engine::Handle<ShipFleetMenuButton> self(this);
    dialog->Show(UiText::Format(Tr("sell_ship_message_confirm"), {Tr(ShipData::ShipTypeToSizeString(caravan->shipType)),
                                                                  std::to_string(ResaleValue(*caravan))}),
                 Tr("confirm_sale"), Tr("cancel_purchase"),
                 [self] {
                     if (self) self->SellConfirmed();
                 },
                 nullptr, true);
}

// Looks the caravan up again, because the list may have changed while the question was open.
// Without a ship or a session nothing is paid or removed.
void ShipFleetMenuButton::SellConfirmed() {
    const ShipData* caravan = Caravan();
    GameSession* session = UiSession::Active();
    if (!caravan || !session) return;
    // The caravan's goods go with it.
    session->resources.ChangeMoneyBy(ResaleValue(*caravan));
    // Must follow the payment: the price is read through caravan, which points into the list
    // changed here.
    shippingOffice->RemoveShip(id);
    if (sellCallback) {
        // Runs a copy because the callback rebuilds the list. That can return this entry to the
        // pool and let Init replace sellCallback while it is still executing.
        ActionCallback callback = sellCallback;
        callback();
    }
}

void ShipFleetMenuButton::OnClickStorage() {
    ShipData* caravan = Caravan();
    if (!caravan || !exchangeScreen) return;
    exchangeScreen->ViewSingleStorage(&caravan->mainShipContainer, {636.f, -200.f, 0.f},
                                      Tr("ship_storage_alternative"), nullptr);
}

// Records the kind only once a director and a target rectangle are found, so a failed attempt
// leaves hintMode as it was.
void ShipFleetMenuButton::ShowHint(int32_t kind, engine::Button* over, const char* header, const char* text) {
    EffectDirector* director = EffectDirector::activeDirector;
    auto* rect = over ? dynamic_cast<engine::RectTransform*>(over->GetTransform()) : nullptr;
    if (!director || !rect) return;
    hintMode = kind;
    const engine::Vector3 at = rect->Position();
    // Drawn after the entries beside it, so they do not cover the hint.
    GetTransform()->SetAsLastSibling();
    director->ShowHint(director->errorHint, rect, {at.x, at.y}, Tr(header), Tr(text), true, {0.5f, 0.f}, rect,
                       {0.f, 0.5f}, false, 1.f, false);
}

void ShipFleetMenuButton::ShowCaravanRouteHint() {
    ShowHint(CARAVAN_HINT, plotRouteButton, "navigate_caravan_header", "navigate_caravan_explanation");
}
void ShipFleetMenuButton::ShowSellHint() { ShowHint(SELL_HINT, sellButton, "sell_ship_header", "sell_ship_explanation"); }
void ShipFleetMenuButton::ShowStorageHint() {
    ShowHint(STORAGE_HINT, seeStorageButton, "ship_storage_alternative", "ship_storage_explanation");
}

void ShipFleetMenuButton::HideHint(int32_t kind) {
    // When the pointer moves from the route button to the sell button, the hide for kind 0 may
    // arrive after the show for kind 1. It no longer matches hintMode, so the newer hint stays.
    if (kind != hintMode) return;
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

}  // namespace velmora
