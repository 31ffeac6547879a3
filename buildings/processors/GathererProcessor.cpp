#include "buildings/processors/GathererProcessor.h"

namespace velmora {

BuildingProcessor::BuildingOptionList GathererProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    // The panel turns this row into the slider of the good on the record; the key stays untranslated.
    list.options.emplace_back(BuildingOption::ICON_TYPE::RESOURCE_SLIDER, good_, nullptr, nullptr, false, true);
    return list;
}

}  // namespace velmora
