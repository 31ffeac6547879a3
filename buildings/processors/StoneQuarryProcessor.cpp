/*
 * Registers the stone quarry with the factory during static initialisation; its behaviour comes
 * from GathererProcessor.
 */
#include "buildings/processors/StoneQuarryProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_stone_quarry"}, BuildingProcessorFactory::Make<StoneQuarryProcessor>};
}

}  // namespace velmora
