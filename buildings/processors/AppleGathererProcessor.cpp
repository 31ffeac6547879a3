/*
 * Binds "velmora_apple_garden" to the gatherer; its behaviour comes from GathererProcessor.
 */
#include "buildings/processors/AppleGathererProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_apple_garden"}, BuildingProcessorFactory::Make<AppleGathererProcessor>};
}

}  // namespace velmora
