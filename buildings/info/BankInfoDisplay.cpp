/*
 * Fills the bank's card, writing the sum without its sign and letting the colour alone mark a
 * debt: -250 appears as 250 in DEBT_COLOR.
 */
#include "buildings/info/BankInfoDisplay.h"

#include <cmath>

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"

namespace velmora {

void BankInfoDisplay::Init(const std::string& headerText, const std::string& subheaderText, double goldAmount) {
    InfoCardParts::Write(header, TranslationHandler::Translate(headerText));
    InfoCardParts::Write(subheader, TranslationHandler::Translate(subheaderText));
    if (!goldValue) return;
    // Kept on the first filling only, since later the label may already be red.
    if (!templateColorKept) {
        templateColor = goldValue->GetColor();
        templateColorKept = true;
    }
    goldValue->SetText(InfoCardParts::Number(std::fabs(goldAmount)));
    goldValue->SetColor(goldAmount < 0.0 ? DEBT_COLOR : templateColor);
}

}  // namespace velmora
