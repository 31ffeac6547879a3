/*
 * Fills one card in different ways depending on the state of a ShipWreckChickenTileStruct. Init
 * first handles the grown chicken, with its egg progress and stores, then the nest, where the
 * chicken stage picks the text and whether the bar is shown. ShowBar switches the bar and its
 * caption together.
 */
#include "buildings/info/ChickenInfoDisplay.h"

#include <string>

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UiText.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora {

namespace {
std::string Tr(const char* key) { return TranslationHandler::Translate(key); }
}  // namespace

void ChickenInfoDisplay::ShowBar(bool shown) {
    if (statusBar) statusBar->SetActive(shown);
    if (barStatus) barStatus->GetGameObject()->SetActive(shown);
}

void ChickenInfoDisplay::Init(const ShipWreckChickenTileStruct& tile) {
    using T = ShipWreckChickenTileStruct;
    if (tile.status == T::CHICKEN) {
        InfoCardParts::Write(header, Tr("chicken_chi"));
        // The bar is set in both directions, because an earlier filling of the same card may have
        // hidden it.
        ShowBar(true);
        if (wheatIcon) wheatIcon->SetEnabled(false);
        // The cast keeps the fraction: a completion at half of EGG_COMPLETION_FILL fills the bar
        // to 0.5.
        if (barFill) barFill->SetFillAmount(static_cast<float>(tile.eggCompletion) / T::EGG_COMPLETION_FILL);
        InfoCardParts::Write(barStatus, UiText::Format(Tr("egg_amount"), {std::to_string(tile.eggsStored)}));
        InfoCardParts::Write(wheatLeft, UiText::Format(Tr("wheat_left"), {std::to_string(tile.wheatStored),
                                                                          std::to_string(T::MAX_WHEAT), "1"}));
        return;
    }
    // Returning here leaves the header, bar and texts untouched.
    if (tile.status != T::WAITING_FOR_CHICKEN) return;  // the wreck itself keeps the template's card

    InfoCardParts::Write(header, Tr("chicken_nest"));
    if (wheatIcon) wheatIcon->SetEnabled(false);
    switch (tile.chickenStage) {
        case T::GROWING:
            ShowBar(true);
            InfoCardParts::Write(wheatLeft, Tr("hatching_in_progress"));
            // Growth is measured against its own maximum, so the bar is full when chickenGrowth
            // reaches MAX_CHICKEN_GROWTH.
            if (barFill) barFill->SetFillAmount(static_cast<float>(tile.chickenGrowth) / T::MAX_CHICKEN_GROWTH);
            InfoCardParts::Write(barStatus, Tr("growth"));
            break;
        case T::NEEDS_EGG:
            // Nothing is progressing while a delivery is awaited, so only the request is written.
            ShowBar(false);
            InfoCardParts::Write(wheatLeft, Tr("deliver_egg"));
            break;
        case T::NEEDS_WHEAT:
            ShowBar(false);
            InfoCardParts::Write(wheatLeft, UiText::Format(Tr("deliver_x_wheat_for_egg_prep"),
                                                           {std::to_string(WHEAT_FOR_EGG_PREP)}));
            break;
        // Another stage still gets the nest header and the hidden wheat icon set above.
        default:
            break;
    }
}

}  // namespace velmora
