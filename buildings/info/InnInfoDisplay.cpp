/*
 * Writes the inn's name, supplies and standing into its labels, building the two supply lines from
 * translated patterns.
 */
#include "buildings/info/InnInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"
#include "ui/UiText.h"

namespace velmora {

void InnInfoDisplay::Init(const std::string& headerText, int32_t juiceRemains, int32_t breadRemains,
                          const std::string& repString) {
    InfoCardParts::Write(header, TranslationHandler::Translate(headerText));
    // The pattern's values are what is left, the maximum and the daily use, in that order: 14
    // breads give 14, 20 and 2.
    InfoCardParts::Write(breadLeft, UiText::Format(TranslationHandler::Translate("inn_bread_left"),
                                                   {std::to_string(breadRemains), std::to_string(MAX_SUPPLY),
                                                    std::to_string(BREAD_PER_DAY)}));
    InfoCardParts::Write(juiceLeft, UiText::Format(TranslationHandler::Translate("inn_juice_left"),
                                                   {std::to_string(juiceRemains), std::to_string(MAX_SUPPLY),
                                                    std::to_string(JUICE_PER_DAY)}));
    // Written as received, so the caller must pass text that is already translated.
    InfoCardParts::Write(reputation, repString);
}

}  // namespace velmora
