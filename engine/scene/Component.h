#pragma once
// A piece of behaviour or data attached to a game object. Subclasses override the hooks they
// need; the scene calls them:
//   Awake        once, when the object is first active (for a scene or prefab being built: after
//                the whole build, so every sibling component already exists)
//   OnEnable     each time the component becomes enabled on an active object
//   Start        once, before the component's first Update (never in the frame stage it was added)
//   Update / LateUpdate   every frame while enabled on an active object
//   OnDisable    each time it stops being enabled-and-active, and before OnDestroy
//   OnDestroy    once, when destroyed (only if Awake ran)
// Components are made with GameObject::AddComponent; nothing of the object is reachable from the
// constructor, which is why setup that needs the object belongs in Awake.
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    // A component carries its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool IsEnabled() const { return enabled_; }
    // Disabling stops updates and calls OnDisable (when the object is active); routines keep
    // running, as they belong to the object's activity, not the component's.
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy, with OnEnable delivered.
    bool IsActiveAndEnabled() const { return enableDelivered_; }

    // Shortcuts to the object's components.
    template <typename T>
    T* GetComponent() const;

    // Runs a routine owned by this component: it stops when the component or its object is
    // destroyed, or the object is deactivated. On an inactive object it does not run at all
    // (logged) and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Sent to every component of both objects when two trigger colliders start or stop
    // overlapping; `other` is the collider on the other object.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

private:
    friend class World;
    friend class GameObject;
    friend class TriggerSystem;
    friend class RoutineRunner;

    GameObject* gameObject_ = nullptr;
    size_t listIndex_ = 0;     // slot in the world's component list
    int routineCount_ = 0;     // routines owned, so stopping them is free when there are none
    bool isTransform_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awaitingBuild_ = false;  // created inside a build; Awake waits for the build to end
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyHooksDone_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->template GetComponent<T>() : nullptr;
}

}  // namespace engine
