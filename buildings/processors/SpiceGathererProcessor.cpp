/*
 * Registers the spice gatherer with the factory during static initialisation; its behaviour comes
 * from GathererProcessor.
 */
#include "buildings/processors/SpiceGathererProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_spice_gatherer"}, BuildingProcessorFactory::Make<SpiceGathererProcessor>};
}

}  // namespace velmora
