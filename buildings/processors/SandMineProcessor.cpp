/*
 * Registers SandMineProcessor under "velmora_sand_digging" during static initialisation, before
 * any lookup at run time.
 */
#include "buildings/processors/SandMineProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_sand_digging"}, BuildingProcessorFactory::Make<SandMineProcessor>};
}

}  // namespace velmora
