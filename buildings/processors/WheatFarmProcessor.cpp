/*
 * Registers WheatFarmProcessor with the building factory under the key velmora_wheat_farm during
 * static initialisation.
 */
#include "buildings/processors/WheatFarmProcessor.h"

#include "buildings/BuildingProcessorFactory.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{"velmora_wheat_farm"}, BuildingProcessorFactory::Make<WheatFarmProcessor>};
}

}  // namespace velmora
