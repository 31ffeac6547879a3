#include "core/ResourceLoader.h"

#include <algorithm>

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
        r.icon = SpriteLookup::Resolve(ICON_FOLDER, r.resourceIconPath, iconLoader, "Failed to load resource:");
        // The first entry of a key wins; a repeated key in the data is a slip, not a new good.
        if (!resourceDictionary.try_emplace(r.resourceName, r).second) {
            engine::Log::Warning("ResourceLoader - duplicate good " + r.resourceName + " ignored");
        }
    }
    activeLoader = this;
}

ResourceLoader::~ResourceLoader() {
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
    auto it = resourceDictionary.find(key);
    return it == resourceDictionary.end() ? nullptr : &it->second;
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
        if (resourceDictionary.contains(r.resourceName) && std::find(keys.begin(), keys.end(), r.resourceName) == keys.end()) {
            keys.push_back(r.resourceName);
        }
    }
    return keys;
}

}  // namespace velmora
