/*
 * Registers TeaGathererProcessor with the building factory under the key velmora_tea_gatherer
 * during static initialisation.
 */
#include "buildings/processors/TeaGathererProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_tea_gatherer"}, BuildingProcessorFactory::Make<TeaGathererProcessor>};
}

}  // namespace velmora
