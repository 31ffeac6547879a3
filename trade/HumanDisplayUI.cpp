/*
 * Shows the panel and writes a ship's three crew numbers into its labels.
 */
#include "trade/HumanDisplayUI.h"

#include <string>

#include "core/ShipData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace velmora {

void HumanDisplayUI::Init(const ShipData& ship) {
    GetGameObject()->SetActive(true);
    // Each label is optional; a missing one is skipped and the others are still written.
    if (crewOnBoard) crewOnBoard->SetText(std::to_string(ship.crew));
    if (crewNeeded) crewNeeded->SetText(std::to_string(ship.optimalCrew));
    if (crewMax) crewMax->SetText(std::to_string(ship.maxCrew));
}

}  // namespace velmora
