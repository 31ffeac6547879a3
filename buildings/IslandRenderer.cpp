/*
 * Gives the interface's virtual destructor its single definition, outside the header.
 */
#include "buildings/IslandRenderer.h"

namespace velmora {

IslandRenderer::~IslandRenderer() = default;

}  // namespace velmora
