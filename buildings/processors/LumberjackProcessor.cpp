/*
 * Ties the key "velmora_lumberjack" to LumberjackProcessor through a namespace-scope object built
 * during static initialisation.
 */
#include "buildings/processors/LumberjackProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_lumberjack"}, BuildingProcessorFactory::Make<LumberjackProcessor>};
}

}  // namespace velmora
