/*
 * Writes the two texts and shows or hides the slider; a part that is not assigned is skipped.
 */
#include "ui/effects/BasicHint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace velmora {

void BasicHint::ShowHint(const std::string& header, const std::string& text, bool showQuantitySlider) {
    if (headerLabel) headerLabel->SetText(header);
    if (textLabel) textLabel->SetText(text);
    if (quantitySlider) quantitySlider->SetActive(showQuantitySlider);
}

}  // namespace velmora
