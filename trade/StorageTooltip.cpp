/*
 * Writes the two texts of the info panel, skipping a label that is not assigned.
 */
#include "trade/StorageTooltip.h"

#include "engine/ui/Label.h"

namespace velmora {

void StorageTooltip::Set(const std::string& headerText, const std::string& additionalText) {
    if (header) header->SetText(headerText);
    if (additionalInfo) additionalInfo->SetText(additionalText);
}

}  // namespace velmora
