#pragma once
// A template for objects: a registered builder that creates a fresh copy under a parent each
// time it is instantiated. Its identity is a stable number derived from its name (the same in
// every run), so pools can key on it; every instance's root remembers which prefab made it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {

class Prefab {
public:
    // Builds one copy under `parent` (nullptr: a root of the active scene) and returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;

    // Registering a name again replaces its builder and keeps its identity. Two names whose
    // identities collide cannot both be registered: the second gives an invalid prefab (logged).
    static Prefab Register(const std::string& name, Builder builder);
    // The registered prefab with this name or identity; invalid when there is none.
    static Prefab Find(const std::string& name);
    static Prefab FromId(int32_t id);
    // The prefab an instance root came from; invalid for other objects.
    static Prefab Of(const GameObject* instance);

    bool IsValid() const { return id_ != 0; }
    int32_t GetId() const { return id_; }
    const std::string& Name() const;

    // A new copy; its creation hooks run once the whole copy exists. nullptr (logged) when the
    // prefab is invalid or its builder made nothing.
    GameObject* Instantiate(GameObject::ParentRef parent = {}) const;

    friend bool operator==(const Prefab& a, const Prefab& b) { return a.id_ == b.id_; }

    // The identity a name gets (never 0).
    static int32_t IdForName(const std::string& name);

private:
    explicit Prefab(int32_t id) : id_(id) {}
    int32_t id_ = 0;
};

}  // namespace engine
