#include "buildings/processors/GathererProcessor.h"

#include "buildings/layout/InfoCardLayouts.h"

namespace velmora {

InfoCardTemplate GathererProcessor::cardTemplate{InfoCardLayouts::GENERIC_PRODUCTION};

GathererProcessor::GathererProcessor(IslandTileStruct* buildingTile, std::string good)
    : BuildingProcessor(buildingTile), good_(std::move(good)) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList GathererProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    // The panel turns this row into the slider of the good on the record; the key stays untranslated.
    list.options.emplace_back(BuildingOption::ICON_TYPE::RESOURCE_SLIDER, good_, nullptr, nullptr, false, true);
    return list;
}

engine::GameObject* GathererProcessor::getDescriptor() { return ProductionCard(cardTemplate); }

}  // namespace velmora
