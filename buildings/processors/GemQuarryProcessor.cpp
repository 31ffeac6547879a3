/*
 * Registers the gem quarry under its tile key; its behaviour comes from GathererProcessor.
 */
#include "buildings/processors/GemQuarryProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_gem_quarry"}, BuildingProcessorFactory::Make<GemQuarryProcessor>};
}

}  // namespace velmora
