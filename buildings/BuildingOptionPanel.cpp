/*
 * A panel that is destroyed clears itself from the active slot.
 */
#include "buildings/BuildingOptionPanel.h"

namespace velmora {

BuildingOptionPanel::~BuildingOptionPanel() { ClearActive(this); }

}  // namespace velmora
