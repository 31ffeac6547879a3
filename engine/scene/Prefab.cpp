/*
 * Keeps one process-wide table from a name's hash to its builder, and makes copies by running that
 * builder inside a BuildScope. A Prefab holds just the hash and looks the table up on use, so a
 * replaced builder also applies to Prefab values handed out earlier.
 */
#include "engine/scene/Prefab.h"

#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct Entry {
    std::string name;
    Prefab::Builder builder;
};

// Built on first call, so a registration made during static initialisation finds the map ready.
std::unordered_map<int32_t, Entry>& Registry() {
    static std::unordered_map<int32_t, Entry> registry;
    return registry;
}

}  // namespace

int32_t Prefab::IdForName(const std::string& name) {
    // FNV-1a: the same in every run and on every platform, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) {
        hash ^= ch;
        hash *= 16777619u;
    }
    const auto id = static_cast<int32_t>(hash);
    // 0 marks an invalid prefab, so a name hashing to 0 gets 1.
    return id == 0 ? 1 : id;
}

Prefab Prefab::Register(const std::string& name, Builder builder) {
    const int32_t id = IdForName(name);
    auto& registry = Registry();
    auto it = registry.find(id);
    if (it != registry.end() && it->second.name != name) {
        Log::Error("Prefab.Register: \"" + name + "\" has the same identity as \"" + it->second.name + "\"");
        return Prefab();
    }
    registry[id] = Entry{name, std::move(builder)};
    return Prefab(id);
}

Prefab Prefab::Find(const std::string& name) {
    const int32_t id = IdForName(name);
    auto it = Registry().find(id);
    // The name is compared as well, since another name can own the same hash.
    return it != Registry().end() && it->second.name == name ? Prefab(id) : Prefab();
}

Prefab Prefab::FromId(int32_t id) { return Registry().count(id) ? Prefab(id) : Prefab(); }

Prefab Prefab::Of(const GameObject* instance) { return instance ? FromId(instance->PrefabId()) : Prefab(); }

const std::string& Prefab::Name() const {
    static const std::string none;
    auto it = Registry().find(id_);
    return it == Registry().end() ? none : it->second.name;
}

GameObject* Prefab::Instantiate(GameObject::ParentRef parent) const {
    auto it = Registry().find(id_);
    if (id_ == 0 || it == Registry().end()) {
        Log::Error("Prefab.Instantiate: not a registered prefab");
        return nullptr;
    }
    // Copies: the builder may register prefabs itself.
    const Builder builder = it->second.builder;
    const std::string name = it->second.name;
    GameObject* root = nullptr;
    {
        BuildScope scope;
        root = builder ? builder(parent.Get()) : nullptr;
        if (!root) {
            Log::Error("Prefab.Instantiate: \"" + name + "\" built nothing");
            return nullptr;
        }
        // Covers a builder that ignored its parent argument; false keeps the local values.
        if (root->GetTransform()->Parent() != parent.Get()) root->GetTransform()->SetParent(parent.Get(), false);
        // Set while the scope is still open, so creation hooks held back until it closes can
        // already ask which prefab this is.
        root->prefabId_ = id_;
    }
    return root;
}

}  // namespace engine
