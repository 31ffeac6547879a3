/*
 * Refills an exchange panel whose labels, pictures and slots were wired beforehand. Init takes the
 * title and the renewal line from TradePostInfoDisplay, then walks the slots beside the post's
 * goods, and at the end picks one of two tax texts. Slots are switched on or off again at each
 * call, so one panel can serve post after post.
 */
#include "buildings/info/TradePostMapSceneInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "buildings/info/InfoDayDisplay.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/PriceDiscovery.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UiText.h"
#include "world/ActiveSession.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

// Levels 0 to 3 pick their own picture and everything else falls to the last one, so 4, 7 and also
// -1 give priceSprites[4] and the array is not read out of range.
engine::SpritePtr TradePostMapSceneInfoDisplay::getPricingSprite(int32_t index) const {
    if (index >= 0 && index <= 3) return priceSprites[static_cast<size_t>(index)];
    return priceSprites[4];
}

void TradePostMapSceneInfoDisplay::Init(const TradePostTileStruct& tile, const PriceDiscovery& pd,
                                        const GameSession* session) {
    InfoCardParts::Write(header, TranslationHandler::Translate(TradePostInfoDisplay::TitleKey(tile)));
    InfoCardParts::Write(newItemsOn, TradePostInfoDisplay::RefreshText(tile));

    for (size_t j = 0; j < itemDisplays.size(); ++j) {
        InfoDayDisplay* display = itemDisplays[j];
        if (!display) continue;
        // With three goods, slots 0 to 2 are filled and slot 3 onward is hidden.
        if (j >= tile.tradeableItems.size()) {
            display->GetGameObject()->SetActive(false);
            continue;
        }
        // Shown again: a panel reused for a post with more goods than the last one.
        display->GetGameObject()->SetActive(true);
        const TradePostTileStruct::ItemSaleRecord& sale = tile.tradeableItems[j];
        // The picture shows the believed level and the mark tells that it differs from the real
        // one: believed 2 with a real 3 gives priceSprites[2] with the mark on.
        const int32_t perceived = pd.GetPerceivedPriceIndex(sale.key, sale.priceIndex);
        display->Set(InfoCardParts::IconOf(sale.key));
        if (display->additionalPriceImage) display->additionalPriceImage->SetSprite(getPricingSprite(perceived));
        if (display->unknownPriceIndicator) display->unknownPriceIndicator->SetActive(perceived != sale.priceIndex);
    }

    if (!session) session = ActiveSession::Get();
    const int32_t optimisation =
        session ? session->captain.gameSkills.GetSkillLevel(GameSkills::OPTIMIZATION_SKILL_ID) : 0;
    // The reduced text needs a session to hand to getTaxRatio; without one the plain tax is
    // written even for a post with a discount.
    if (session && (optimisation > 0 || tile.discountLevel > 0)) {
        // The ratio is a fraction: 0.25 becomes 25 and stands beside the unreduced tile.incomeTax.
        const double ratio = static_cast<double>(tile.getTaxRatio(*session)) * 100.0;
        InfoCardParts::Write(taxDisplay, UiText::Format(TranslationHandler::Translate("income_tax_reduced"),
                                                        {InfoCardParts::Number(ratio), std::to_string(tile.incomeTax)}));
    } else {
        InfoCardParts::Write(taxDisplay, UiText::Format(TranslationHandler::Translate("income_tax"),
                                                        {std::to_string(tile.incomeTax)}));
    }
}

}  // namespace velmora
