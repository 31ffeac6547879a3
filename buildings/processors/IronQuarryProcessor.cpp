/*
 * Ties the key "velmora_iron_quarry" to IronQuarryProcessor through a namespace-scope object built
 * during static initialisation.
 */
#include "buildings/processors/IronQuarryProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_iron_quarry"}, BuildingProcessorFactory::Make<IronQuarryProcessor>};
}

}  // namespace velmora
