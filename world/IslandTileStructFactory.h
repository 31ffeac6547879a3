#pragma once
// Makes the record class a saved building record is read into, chosen by its building key. Kinds
// built elsewhere in the world (the trade post, the sages) plug their class in with Register, so
// the table here never has to know them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class IslandTileStructFactory {
public:
    // Makes an empty record, ready for Load.
    using Creator = std::function<std::unique_ptr<IslandTileStruct>()>;

    // The record for a key read from a file of that version; a plain record for keys without a class.
    static std::unique_ptr<IslandTileStruct> CreateForLoad(const std::string& key, int32_t saveVer);
    // Whether a record with this key names its island (the island then shows that name).
    static bool SetsSpecialIslandName(const std::string& key, int32_t saveVer);

    // Adds or replaces the class of a key. Call it once at start-up, before any save is read.
    static void Register(const std::string& key, Creator creator);
    static bool IsRegistered(const std::string& key);
};

}  // namespace velmora
