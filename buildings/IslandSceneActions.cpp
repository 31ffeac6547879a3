/*
 * Passes each actions object to ClearActive as it is destroyed.
 */
#include "buildings/IslandSceneActions.h"

namespace velmora {

IslandSceneActions::~IslandSceneActions() { ClearActive(this); }

}  // namespace velmora
