/*
 * Writes the translated name and the price, which is cut to the cards' number format, into the
 * card's two labels.
 */
#include "buildings/info/RefuelStationInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"

namespace velmora {

void RefuelStationInfoDisplay::Init(const std::string& headerText, double goldAmount) {
    InfoCardParts::Write(header, TranslationHandler::Translate(headerText));
    InfoCardParts::Write(goldValue, InfoCardParts::Number(goldAmount));
}

}  // namespace velmora
