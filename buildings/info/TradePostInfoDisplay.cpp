/*
 * Fills the trade post's card with its name, refresh day, money and one line for each good on
 * sale. The price word on a line comes from what the player is taken to know, not straight from
 * the sale record. Old lines return to the pool before new ones are taken, so a card can be filled
 * again.
 */
#include "buildings/info/TradePostInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "buildings/info/InfoDayDisplay.h"
#include "core/InGameTimer.h"
#include "core/PriceDiscovery.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiText.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

// Gives a translation key, not the finished word. Index 4 and anything outside 0 to 4, negatives
// included, gives the highest price.
std::string TradePostInfoDisplay::getPricingText(int32_t index) {
    switch (index) {
        case 0: return "pricing_cheap";
        case 1: return "pricing_below_normal";
        case 2: return "pricing_normal";
        case 3: return "pricing_expensive";
        default: return "pricing_very_expensive";
    }
}

std::string TradePostInfoDisplay::TitleKey(const TradePostTileStruct& tile) {
    return tile.IsAbandoned() ? "abandoned_tradepost" : "velmora_tradepost";
}

std::string TradePostInfoDisplay::RefreshText(const TradePostTileStruct& tile) {
    return UiText::Format(TranslationHandler::Translate("store_refresh_day"),
                          {InGameTimer::GetDayTextIcon(tile.refreshDay)});
}

void TradePostInfoDisplay::Init(const TradePostTileStruct& tile, const PriceDiscovery& pd) {
    InfoCardParts::Write(name, TranslationHandler::Translate(TitleKey(tile)));
    InfoCardParts::Write(newItemsOn, RefreshText(tile));

    Util::ReturnAllChildrenOfType<InfoDayDisplay>(GetTransform());
    // Sized by the number of goods, whether or not the pool yields a line for each.
    InfoCardParts::SetHeight(GetGameObject(),
                             LINE_HEIGHT * static_cast<float>(tile.tradeableItems.size()) + FIXED_HEIGHT);

    // The lines start below both texts, and a label the template lacks adds no height.
    const float top = (name ? InfoCardParts::HeightOf(name->GetGameObject()) : 0.0f) +
                      (newItemsOn ? InfoCardParts::HeightOf(newItemsOn->GetGameObject()) : 0.0f);
    for (size_t j = 0; j < tile.tradeableItems.size(); ++j) {
        const TradePostTileStruct::ItemSaleRecord& sale = tile.tradeableItems[j];
        InfoDayDisplay* line = InfoDayDisplay::TakeLine(lineTemplate, GetTransform(), {0, 0}, false);
        // The position comes from j, so a missing line leaves a gap and the others keep their
        // places.
        if (!line) continue;
        const float lineHeight = InfoCardParts::HeightOf(line->GetGameObject());
        if (auto* rect = InfoCardParts::RectOf(line->GetGameObject()))
            rect->SetAnchoredPosition({LINE_X, -(top + lineHeight * static_cast<float>(j))});
        line->Set(InfoCardParts::IconOf(sale.key));
        const int32_t perceived = pd.GetPerceivedPriceIndex(sale.key, sale.priceIndex);
        std::string word = TranslationHandler::Translate(getPricingText(perceived));
        // The mark shows that the perceived price is not the actual one: an index of 4 perceived
        // as 2 reads as the normal price with the mark behind it.
        if (perceived != sale.priceIndex) word += UNSURE_MARK;
        InfoCardParts::Write(InfoCardParts::FirstLabel(line->GetGameObject()), word);
    }
    InfoCardParts::Write(moneyLeft, std::to_string(tile.moneyleft));
}

}  // namespace velmora
