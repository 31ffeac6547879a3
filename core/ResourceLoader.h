#pragma once
// The goods catalogue: every good's key, icon, stack limit and base price in bronze coins. The
// entries come from the data file assets/data/goods.xml. The catalogue that was made last is the
// active one; stack limits read 0 while none is alive.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SpriteLookup.h"

namespace velmora {

class ResourceLoader {
public:
    struct Resource {
        std::string resourceName;        // the goods key, "res_wood"
        std::string resourceIconPath;    // below "icons/resources/"
        int32_t maxStackSize = 0;
        int32_t basePriceBronzeCoins = 0;
        // The sprite name once loaded ("icons/resources/" + path); empty when it failed to load.
        std::string icon;
    };

    // Answers whether a sprite can be loaded; the renderer supplies it. Without one every icon
    // name is taken as loadable.
    using IconLoader = SpriteLookup::Loader;

    static constexpr int32_t UNKNOWN_STACK_SIZE = 999;
    static constexpr const char* ICON_FOLDER = "icons/resources/";

    // Loads every icon, fills the dictionary in entry order and becomes the active catalogue.
    explicit ResourceLoader(std::vector<Resource> entries, const IconLoader& iconLoader = {});
    ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // Reads catalogue entries from a goods data file; logs and returns what it could read.
    static std::vector<Resource> ReadCatalogueFile(const std::string& path);
    static std::vector<Resource> ReadCatalogueText(std::string_view xml);
    // The game's goods file under the asset folder.
    static std::string DefaultCataloguePath();

    // The entry of a key; nullptr when the catalogue lacks it.
    const Resource* GetResource(std::string_view key) const;
    // The entry's stack limit; 999 for a key the catalogue lacks.
    int32_t GetStackSize(std::string_view key) const;
    // The active catalogue's stack limit; 0 while no catalogue is alive.
    static int32_t GetMaxStackSize(std::string_view key);

    // A number that differs for different goods keys almost always and spreads them over its low
    // bits: searches for a key compare these and touch the strings only on a likely match.
    static uint64_t KeyPrint(std::string_view key);

    // Every key in the order of the data, for tables that list all goods.
    std::vector<std::string> Keys() const;

    // Looked up by any string form without building a std::string: stack limits are asked for
    // with every good a container takes.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Resource> defaultResources;
    std::unordered_map<std::string, Resource, KeyHash, std::equal_to<>> resourceDictionary;
    // Kept for the scene data's sake; nothing fills it.
    std::vector<std::string> possibleResources;

    static ResourceLoader* activeLoader;

private:
    // The dictionary's entries again in an open table found by a cheap print of the key: every
    // good a container takes or merges asks for its stack limit, thousands of times a day, and
    // hashing the key's bytes each time was a tenth of the world's tick.
    struct Slot {
        uint64_t print = 0;
        const Resource* resource = nullptr;
    };
    void IndexEntries();
    std::vector<Slot> slots_;
    size_t slotMask_ = 0;
};

}  // namespace velmora
