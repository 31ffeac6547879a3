/*
 * Builds module texts by looking up a kind's table entry and translating the keys stored there.
 */
#include "trade/ModuleTexts.h"

#include "core/TranslationHandler.h"
#include "ui/UiText.h"

namespace velmora {

std::string ModuleTexts::Name(ShipData::SHIP_ADDON kind) {
    const ShipData::ModulePurchaseRequirements* entry = ShipData::GetModuleRequirements(kind);
    return entry ? TranslationHandler::Translate(entry->name) : std::string{};
}

std::string ModuleTexts::InstallText(ShipData::SHIP_ADDON kind) {
    const ShipData::ModulePurchaseRequirements* entry = ShipData::GetModuleRequirements(kind);
    if (!entry) return {};
    // Name and description are themselves translation keys, so they are translated before being
    // put into the translated sentence.
    return UiText::Format(TranslationHandler::Translate("install_module"),
                          {TranslationHandler::Translate(entry->name), TranslationHandler::Translate(entry->GetDesc())});
}

std::string ModuleTexts::ConfirmText(ShipData::SHIP_ADDON kind) {
    // A kind without a table entry still yields the sentence, with an empty name in it.
    return UiText::Format(TranslationHandler::Translate("install_ship_module_confirm"), {Name(kind)});
}

}  // namespace velmora
