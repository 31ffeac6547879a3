/*
 * Implements the non-template side of game objects. Creation, attaching and activation are handed
 * to the world, while lookups by path or tag walk the world's roots and component list.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

// A null object gives a null parent, the same as asking for a root.
GameObject::ParentRef::ParentRef(GameObject* parent) : parent_(parent ? parent->GetTransform() : nullptr) {}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, ParentRef parent) {
    return World::Get().CreateGameObject(std::move(name), parent.Get(), std::make_unique<Transform>());
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    World::Get().AttachComponent(this, std::move(component));
}

void GameObject::SetActive(bool active) { World::Get().SetActive(this, active); }

// Only the root's flag counts, so the answer for a child changes if it is moved under another
// root.
bool GameObject::IsDontDestroyOnLoad() const {
    const Transform* t = transform_;
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject()->dontDestroyOnLoad_;
}

GameObject* GameObject::Find(std::string_view path, bool includeInactive) {
    World& world = World::Get();
    Transform* found = World::FindPath(world.SceneRoots(), path, includeInactive);
    // Kept objects are searched second, so a scene object wins when both have the same path.
    if (!found) found = World::FindPath(world.KeptRoots(), path, includeInactive);
    return found ? found->GetGameObject() : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Component* c : World::Get().Components()) {
        // Skips empty slots and lets through only the entry that is its object's own transform, so
        // an object with five components is tested once rather than five times.
        if (!c || c != c->GetGameObject()->GetTransform()) continue;
        GameObject* go = c->GetGameObject();
        if (go->CompareTag(tag) && go->IsActiveInHierarchy() && !go->IsDestroyPending()) found.push_back(go);
    }
    return found;
}

// Applies the same tests as FindGameObjectsWithTag but stops at the first match, so with several
// tagged objects the order of the world's component list decides.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Component* c : World::Get().Components()) {
        if (!c || c != c->GetGameObject()->GetTransform()) continue;
        GameObject* go = c->GetGameObject();
        if (go->CompareTag(tag) && go->IsActiveInHierarchy() && !go->IsDestroyPending()) return go;
    }
    return nullptr;
}

}  // namespace engine
