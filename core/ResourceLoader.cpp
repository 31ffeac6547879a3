/*
 * Reads the goods data into entries and answers lookups of a good by its key. The constructor
 * resolves each icon, copies the entries into the dictionary, then builds a table of slots that
 * point into that dictionary; GetResource searches the slots only. The static GetMaxStackSize goes
 * through activeLoader, which the constructor sets and the destructor clears, so its answer
 * depends on which catalogue is alive.
 */
#include "core/ResourceLoader.h"

#include <algorithm>
#include <cstring>

#include "core/ResourceContainer.h"

#include "core/SpriteLookup.h"
#include "engine/io/XmlDocument.h"
#include "engine/platform/Log.h"

namespace velmora {

ResourceLoader* ResourceLoader::activeLoader = nullptr;

namespace {

std::vector<ResourceLoader::Resource> ReadEntries(const engine::XmlDocument& doc, std::string_view source) {
    std::vector<ResourceLoader::Resource> entries;
    if (!doc.Ok()) {
        engine::Log::Error("ResourceLoader.ReadCatalogue - cannot read " + std::string(source) + ": " + doc.Error());
        return entries;
    }
    for (pugi::xml_node good : doc.Root().children("good")) {
        ResourceLoader::Resource r;
        r.resourceName = good.attribute("key").as_string();
        if (r.resourceName.empty()) {
            engine::Log::Warning("ResourceLoader.ReadCatalogue - a good without a key in " + std::string(source));
            continue;
        }
        r.resourceIconPath = good.attribute("icon").as_string();
        // A missing attribute reads as 0 and the good is still kept, with a limit of 0; the 999 of
        // GetStackSize is for keys without an entry.
        r.maxStackSize = good.attribute("stack").as_int(0);
        r.basePriceBronzeCoins = good.attribute("price").as_int(0);
        entries.push_back(std::move(r));
    }
    return entries;
}

}  // namespace

ResourceLoader::ResourceLoader(std::vector<Resource> entries, const IconLoader& iconLoader)
    : defaultResources(std::move(entries)) {
    for (Resource& r : defaultResources) {
        // Must come before the insert, because the dictionary stores a copy of the entry and would
        // otherwise keep an empty icon.
        r.icon = SpriteLookup::Resolve(ICON_FOLDER, r.resourceIconPath, iconLoader, "Failed to load resource:");
        // The first entry of a key wins; a repeated key in the data is a slip, not a new good.
        if (!resourceDictionary.try_emplace(r.resourceName, r).second) {
            engine::Log::Warning("ResourceLoader - duplicate good " + r.resourceName + " ignored");
        }
    }
    IndexEntries();
    activeLoader = this;
}

uint64_t ResourceLoader::KeyPrint(std::string_view key) {
    // Goods keys are short ("res_apple_juice"): the first and last eight bytes and the length
    // tell them apart; longer or shorter keys mix every byte.
    const size_t n = key.size();
    uint64_t h = n * 0x9e3779b97f4a7c15ull;
    // Within these lengths the two eight-byte windows cover the whole key, overlapping when it is
    // shorter than 16: "res_apple_juice" has 15 bytes and gives "res_appl" and "le_juice". Below 8
    // bytes the copies would read outside the key.
    if (n >= 8 && n <= 16) {
        uint64_t a, b;
        std::memcpy(&a, key.data(), 8);
        std::memcpy(&b, key.data() + n - 8, 8);
        h ^= a * 0xc2b2ae3d27d4eb4full;
        h ^= (b ^ (h >> 29)) * 0x165667b19e3779f9ull;
    } else {
        for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
    }
    // Folds the high half into the low bits, since the slot index is taken from the low bits
    // alone.
    return h ^ (h >> 32);
}

// The size stays a power of two so that the mask can replace a modulo: 8 goods fit in 16 slots, 9
// goods need 32. Slots hold addresses of the dictionary's values, which survive a rehash, but an
// entry added later is not found until this runs again, and an erased one leaves its slot
// dangling.
void ResourceLoader::IndexEntries() {
    // At most half full, so a miss ends after a probe or two.
    size_t size = 16;
    while (size < 2 * resourceDictionary.size()) size *= 2;
    slots_.assign(size, Slot{});
    slotMask_ = size - 1;
    for (const auto& [key, resource] : resourceDictionary) {
        const uint64_t print = KeyPrint(key);
        size_t at = static_cast<size_t>(print) & slotMask_;
        while (slots_[at].resource) at = (at + 1) & slotMask_;
        slots_[at] = Slot{print, &resource};
    }
}

ResourceLoader::~ResourceLoader() {
    // An older catalogue that dies after a newer one was made must not switch the newer one off.
    if (activeLoader == this) activeLoader = nullptr;
}

std::vector<ResourceLoader::Resource> ResourceLoader::ReadCatalogueFile(const std::string& path) {
    return ReadEntries(engine::XmlDocument::FromFile(path), path);
}

std::vector<ResourceLoader::Resource> ResourceLoader::ReadCatalogueText(std::string_view xml) {
    return ReadEntries(engine::XmlDocument::FromMemory(xml), "catalogue text");
}

std::string ResourceLoader::DefaultCataloguePath() { return std::string(VELMORA_ASSET_DIR) + "/data/goods.xml"; }

const ResourceLoader::Resource* ResourceLoader::GetResource(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const uint64_t print = KeyPrint(key);
    // Ends at the first free slot, which exists because the table is at most half full. Equal
    // prints do not prove equal keys, so the name is compared too.
    for (size_t at = static_cast<size_t>(print) & slotMask_;; at = (at + 1) & slotMask_) {
        const Slot& slot = slots_[at];
        if (!slot.resource) return nullptr;
        if (slot.print == print && ResourceContainer::SameKey(slot.resource->resourceName, key)) return slot.resource;
    }
}

int32_t ResourceLoader::GetStackSize(std::string_view key) const {
    const Resource* r = GetResource(key);
    return r ? r->maxStackSize : UNKNOWN_STACK_SIZE;
}

int32_t ResourceLoader::GetMaxStackSize(std::string_view key) {
    return activeLoader ? activeLoader->GetStackSize(key) : 0;
}

std::vector<std::string> ResourceLoader::Keys() const {
    std::vector<std::string> keys;
    for (const Resource& r : defaultResources) {
        // defaultResources still holds repeated keys that the dictionary refused, so each key is
        // listed at its first place only.
        if (resourceDictionary.contains(r.resourceName) && std::find(keys.begin(), keys.end(), r.resourceName) == keys.end()) {
            keys.push_back(r.resourceName);
        }
    }
    return keys;
}

}  // namespace velmora
