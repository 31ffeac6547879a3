/*
 * Fills the card's three labels, passing each text through the translator first, and relies on
 * InfoCardParts::Write to skip a label the template lacks.
 */
#include "buildings/info/CompanyOfficeDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"

namespace velmora {

void CompanyOfficeDisplay::Init(const std::string& headerText, const std::string& caravans, const std::string& ships) {
    InfoCardParts::Write(header, TranslationHandler::Translate(headerText));
    InfoCardParts::Write(caravanAmount, TranslationHandler::Translate(caravans));
    InfoCardParts::Write(unusedShips, TranslationHandler::Translate(ships));
}

}  // namespace velmora
