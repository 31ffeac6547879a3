/*
 * Offers the exchange screen and a tax cut paid in guild tickets, or only a label when the post is
 * abandoned. The record's discountLevel is the state behind the tax cut: the price, the hint and
 * the presence of the row are worked out from it on each call, and ConfirmReduceTax is what raises
 * it. A click on the row leads to a yes/no dialog, and a yes leads to the purchase.
 */
#include "buildings/processors/TradePostProcessor.h"

#include <string>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/PriceDiscovery.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "ui/ModalMenu.h"
#include "ui/ToastPanel.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_tradepost"},
                                                          BuildingProcessorFactory::Make<TradePostProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

}  // namespace

InfoCardTemplate TradePostProcessor::cardTemplate{InfoCardLayouts::TRADE_POST};
InfoCardTemplate TradePostProcessor::abandonedTemplate{InfoCardLayouts::ABANDONED_TRADE_POST};

TradePostProcessor::TradePostProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    // Both cards are loaded here because which one is needed is decided only when getDescriptor
    // reads the tile.
    cardTemplate.Load();
    abandonedTemplate.Load();
}

std::vector<ResourceCostHint::ResourceCostRecord> TradePostProcessor::getUpgradeCost() const {
    const int32_t level = post() ? post()->discountLevel : 0;
    // Each step costs three tickets more than the last: 3 at level 0, 6 at level 1. A record of
    // another class counts as level 0.
    return {{3 * level + 3, ResourceCostHint::ResourceCostRecord::resType::resource, "guild_ticket"}};
}

BuildingProcessor::BuildingOptionList TradePostProcessor::getBuildingOptions() {
    const TradePostTileStruct* record = post();
    // Returns early, so an abandoned post offers neither trade nor tax cut.
    if (record && record->abandoned) {
        BuildingOptionList list(TranslationHandler::Translate("abandoned_tradepost"), tile);
        list.options.push_back(Rows::Label(Rows::Text("building_abandoned")));
        return list;
    }
    BuildingOptionList list(TranslationHandler::Translate("trade_post_welcome_header"), tile);
    list.options.push_back(Rows::Button(Icon::TRADE, Rows::Text("start_item_purchase"), [this] { StartTrade(); }));
    if (record && record->discountLevel < TradePostTileStruct::MAX_DISCOUNT_LEVEL)
        list.options.push_back(Rows::Button(Icon::REDUCE_TAX, Rows::Text("reduce_trade_post_tax"),
                                            [this] { ReduceTaxRate(); }, [this] { ReduceTaxRateHint(); }));
    return list;
}

void TradePostProcessor::StartTrade() {
    // The exchange screen opens from the island scene once the panel is gone.
    const int32_t tileId = tile ? tile->tileId : -1;
    Rows::CloseThen([tileId] {
        if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->OpenExchange(tileId, 0);
    });
}

void TradePostProcessor::ReduceTaxRate() {
    // Without a dialog the player cannot consent, so nothing is bought and the panel just closes.
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) {
        engine::Log::Warning("TradePostProcessor.ReduceTaxRate: no dialog to ask with");
        Rows::CloseNoCallback();
        return;
    }
    // The yes callback holds this, so the processor must live until the question is answered.
    dialog->Show(TranslationHandler::Translate("confirm_reduce_tax_rate"), TranslationHandler::Translate("button_yes"),
                 TranslationHandler::Translate("button_no"), [this] { ConfirmReduceTax(); }, nullptr, true);
}

void TradePostProcessor::ConfirmReduceTax() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    TradePostTileStruct* record = post();
    // Read once, before the level rises: going from level 0 costs 3 tickets, while a call after
    // the increment would return 6.
    const auto price = getUpgradeCost();
    // Level and funds are tested when the answer arrives, since the row was built from an earlier
    // state.
    if (session && ship && record && record->discountLevel < TradePostTileStruct::MAX_DISCOUNT_LEVEL &&
        ResourceCostHint::CanAfford(price, session->resources, ship->mainShipContainer)) {
        Rows::PlayPurchaseSound();
        ResourceCostHint::Purchase(price, session->resources, ship->mainShipContainer);
        ++record->discountLevel;
    } else if (StorySceneActions* scene = StorySceneActions::Active()) {
        // The same text answers every failed condition; the toast panel is used only when no story
        // scene is active.
        scene->ShowNotice(TranslationHandler::Translate("cant_afford_trade_post_upgrade"));
    } else if (ToastPanel* notice = ToastPanel::activeToastPanel()) {
        notice->Show(TranslationHandler::Translate("cant_afford_trade_post_upgrade"), false, false);
    }
    // Closes after a purchase and after a refusal alike, so rows built for the old level do not
    // stay on screen.
    Rows::CloseNoCallback();
}

void TradePostProcessor::ReduceTaxRateHint() {
    const int32_t level = post() ? post()->discountLevel : 0;
    const std::string header = Rows::Text("tax_hint", {std::to_string(level + 1)});
    // Describes the step about to be bought, not the one reached: level 0 shows step 1 with 15,
    // level 1 shows step 2 with 30.
    const std::string text = Rows::Text("reduce_tax_by", {std::to_string(15 * level + 15)});
    // The step's price beside the panel, as every priced row of the panel shows its price.
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->ShowCostHint(header, "", text, getUpgradeCost());
}

engine::GameObject* TradePostProcessor::getDescriptor() {
    // Asked of the tile before the cast, so an abandoned tile gets its card even if its record is
    // of another class.
    if (tile->IsAbandoned()) return abandonedTemplate.TakeLabelled("abandoned_tradepost");
    const TradePostTileStruct* record = post();
    if (!record) return nullptr;
    const GameSession* session = ActiveSession::Get();
    // Without a session nothing has been seen yet.
    static const PriceDiscovery nothingSeen;
    return cardTemplate.Fill<TradePostInfoDisplay>(
        [&](TradePostInfoDisplay& card) { card.Init(*record, session ? session->priceDiscovery : nothingSeen); });
}

}  // namespace velmora
