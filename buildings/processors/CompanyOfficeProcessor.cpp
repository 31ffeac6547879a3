/*
 * Shows the caravan office's menu and card from the ShippingOfficeTileStruct behind the tile. The
 * menu leads to the caravan list once at least one ship slot is taken; until then two labels point
 * the player to the shipwright. The menu, the click and the card each cast the tile for
 * themselves, so a record of another class gets the labels, a click without effect and no card.
 */
#include "buildings/processors/CompanyOfficeProcessor.h"

#include <string>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/info/CompanyOfficeDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/TranslationHandler.h"
#include "ui/UiText.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_caravan_office"},
                                                          BuildingProcessorFactory::Make<CompanyOfficeProcessor>};

}  // namespace

InfoCardTemplate CompanyOfficeProcessor::cardTemplate{InfoCardLayouts::COMPANY_OFFICE};

CompanyOfficeProcessor::CompanyOfficeProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList CompanyOfficeProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    const auto* office = dynamic_cast<const ShippingOfficeTileStruct*>(tile);
    // All slots free means no ship is assigned: with 3 slots, 3 free gives the labels and 2 free
    // gives the button.
    if (!office || office->GetFreeShipSlots() == office->GetMaxShips()) {
        list.options.push_back(EverydayRows::Label(EverydayRows::Text("no_ships_assigned")));
        list.options.push_back(EverydayRows::Label(EverydayRows::Text("buy_ships_at_shipwright")));
    } else {
        list.options.push_back(EverydayRows::Button(EverydayRows::Icon::STORE, EverydayRows::Text("navigate_caravans"),
                                                     [this] { StartNavigation(); }));
    }
    return list;
}

// The fleet list opens over the panel, which stays open beneath it.
void CompanyOfficeProcessor::StartNavigation() {
    auto* office = dynamic_cast<ShippingOfficeTileStruct*>(tile);
    // The scene is looked up at the time of the click, not when the row was built, and may be
    // null.
    IslandSceneActions* scene = IslandSceneActions::Active();
    if (office && scene) scene->OpenCaravanList(*office);
}

engine::GameObject* CompanyOfficeProcessor::getDescriptor() {
    const auto* office = dynamic_cast<const ShippingOfficeTileStruct*>(tile);
    if (!office) return nullptr;
    // The lambda captures the local office by reference, so it has to run before this method
    // returns.
    return cardTemplate.Fill<CompanyOfficeDisplay>([&](CompanyOfficeDisplay& card) {
        card.Init(FormatTitle(*office),
                  UiText::Format(TranslationHandler::Translate("ships_stored"),
                                 {std::to_string(office->availableShipList.size()), std::to_string(office->GetMaxShips())}),
                  UiText::Format(TranslationHandler::Translate("ships_unused"), {std::to_string(office->GetUnusedShips())}));
    });
}

}  // namespace velmora
