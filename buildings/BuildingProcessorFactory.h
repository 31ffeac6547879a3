#pragma once
// Makes the processor of a building record by its building key, and the record of a newly built
// building. Each processor class registers itself for its keys from its own source file, with a
// static BuildingProcessorFactory::Registration; keys whose class is not in the game yet give
// no processor.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class BuildingProcessorFactory {
public:
    using Interactor = BuildingProcessor::BuildingInteractor;
    using Creator = std::function<std::unique_ptr<Interactor>(IslandTileStruct* record)>;

    // Every building key a processor exists for in the finished game.
    static const std::vector<std::string>& PROCESSOR_KEYS();

    // A new processor for the record; nullptr (and a warning) for a key without one.
    static std::unique_ptr<Interactor> GetTileProcessor(IslandTileStruct* islandTile);
    // A new record at level 0 of the key's record class, a plain record for keys without one.
    // v is not used; the record id is set when the island adds it.
    static std::unique_ptr<IslandTileStruct> CreateTileStruct(const std::string& tileName, int32_t v, int32_t islandId);

    // Adds or replaces the processor class of a key.
    static void Register(const std::string& key, Creator creator);
    // Removes a key's class (tests).
    static void Unregister(const std::string& key);
    static bool IsRegistered(const std::string& key);

    // Registers a processor class for its keys when the program starts:
    //   static const BuildingProcessorFactory::Registration reg{{"velmora_forge"}, Make<ForgeProcessor>};
    struct Registration {
        Registration(std::initializer_list<const char*> keys, Creator creator);
    };
    template <class P>
    static std::unique_ptr<Interactor> Make(IslandTileStruct* record) {
        return std::make_unique<P>(record);
    }
};

}  // namespace velmora
