#pragma once
// A node of the scene: a name, a tag and a layer, activity, a transform and components.
// Game objects are owned by the scene; code holds raw pointers for the moment or Handles for later.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class Transform;

class GameObject final : public Object {
public:
    // Where a new object goes: a parent transform, a parent object, or nullptr for a root of the
    // active scene.
    class ParentRef {
    public:
        ParentRef() : parent_(nullptr) {}
        ParentRef(std::nullptr_t) : parent_(nullptr) {}   // NOLINT: implicit on purpose
        ParentRef(Transform* parent) : parent_(parent) {}  // NOLINT
        ParentRef(GameObject* parent);                    // NOLINT
        Transform* Get() const { return parent_; }

    private:
        Transform* parent_;
    };

    ~GameObject() override;

    // A new active object with a plain Transform.
    static GameObject* Create(std::string name, ParentRef parent = {});
    // A new active object whose transform is a Transform subclass (e.g. the UI's rectangles).
    template <typename TTransform, typename... Args>
    static GameObject* Create(std::string name, ParentRef parent, Args&&... transformArgs);
    template <typename TTransform>
    static GameObject* Create(std::string name) {
        return Create<TTransform>(std::move(name), ParentRef{});
    }

    Transform* GetTransform() const { return transform_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // First component of type T (the transform included); components pending destruction are
    // skipped. nullptr when none.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first, in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then up through the parents.
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Kept across scene loads (set on its root by SceneManager::DontDestroyOnLoad).
    bool IsDontDestroyOnLoad() const;
    // Identity of the prefab this object is the root instance of; 0 for anything else.
    int32_t PrefabId() const { return prefabId_; }

    // An object by path of names from a root of a loaded scene ("Canvas/Panel/Button").
    // Without includeInactive, only objects active in the hierarchy are found.
    static GameObject* Find(std::string_view path, bool includeInactive = false);
    // First active object with the tag, and all of them.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Prefab;
    friend class Transform;

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    template <typename T, typename Visit>
    bool VisitInChildren(bool includeInactive, Visit&& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int32_t prefabId_ = 0;
    size_t storageIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;  // meaningful on roots
    bool destroyHooksDone_ = false;
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

namespace detail {
// Defined with the world; declared here so the templates below need no complete Transform
// (Transform.h includes this header through Component.h).
GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
const std::vector<Transform*>& ChildrenOf(const Transform* transform);
Transform* ParentOf(const Transform* transform);
GameObject* GameObjectOf(const Transform* transform);
}  // namespace detail

template <typename TTransform, typename... Args>
GameObject* GameObject::Create(std::string name, ParentRef parent, Args&&... transformArgs) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "an object's transform derives from Transform");
    return detail::CreateGameObject(std::move(name), parent.Get(),
                                    std::make_unique<TTransform>(std::forward<Args>(transformArgs)...));
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object's transform is chosen in GameObject::Create");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a Component type");
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a Component type");
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
}

template <typename T, typename Visit>
bool GameObject::VisitInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            if (visit(typed)) return true;
        }
    }
    for (Transform* child : detail::ChildrenOf(transform_)) {
        if (detail::GameObjectOf(child)->template VisitInChildren<T>(includeInactive, visit)) return true;
    }
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a Component type");
    T* found = nullptr;
    VisitInChildren<T>(includeInactive, [&](T* c) {
        found = c;
        return true;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a Component type");
    std::vector<T*> found;
    VisitInChildren<T>(includeInactive, [&](T* c) {
        found.push_back(c);
        return false;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a Component type");
    for (const Transform* t = transform_; t; t = detail::ParentOf(t)) {
        if (T* c = detail::GameObjectOf(t)->template GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/scene/Transform.h"
