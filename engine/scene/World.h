#pragma once
// The one set of live scene objects and the rules that run their hooks. Game code talks to it
// through GameObject, Component, Transform and SceneManager; the frame loop drives its stages.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

class World {
public:
    static World& Get();

    GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void AttachComponent(GameObject* go, std::unique_ptr<Component> component);

    void SetActive(GameObject* go, bool active);
    void SetEnabled(Component* component, bool enabled);
    // Hierarchy bookkeeping for Transform::SetParent; false (and logged) for a cycle.
    bool Reparent(Transform* transform, Transform* parent);
    // The ordered list a transform sits in: its parent's children or its scene's roots.
    std::vector<Transform*>& SiblingList(Transform* transform);
    void MoveToDontDestroyOnLoad(GameObject* go);

    // While a build is open, creation hooks wait; closing the outermost build runs them in
    // creation order, so builders can add components in any order.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth_ > 0; }
    // Inside a build or a creation/enable/disable hook: the objects on the caller's stack must
    // not be torn down by a scene switch now.
    bool IsBusy() const { return buildDepth_ > 0 || hookDepth_ > 0; }

    void MarkForDestroy(GameObject* go);
    void MarkForDestroy(Component* component);
    void DestroyLater(Object* object, float delaySeconds);
    // End-of-frame destruction of everything marked (and of what their hooks mark).
    void ProcessDestroyQueue();
    // Tears down every object of the active scene now (and the kept ones too when asked).
    void DestroyAll(bool includeDontDestroyOnLoad);

    // Frame stages.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    // Every live component in creation order; slots of destroyed ones read nullptr until the
    // end of the destruction stage.
    const std::vector<Component*>& Components() const { return components_; }
    const std::vector<Transform*>& SceneRoots() const { return sceneRoots_; }
    const std::vector<Transform*>& KeptRoots() const { return keptRoots_; }
    size_t ObjectCount() const { return objects_.size(); }

    // Finds a transform by a path of names, starting among `candidates`.
    static Transform* FindPath(const std::vector<Transform*>& candidates, std::string_view path,
                               bool includeInactive);

private:
    World() = default;
    void Refresh(Component* component);
    void RefreshHooks(Component* component);
    void PropagateActivity(GameObject* go);
    void StopRoutines(Component* component);
    void DestroyComponentNow(Component* component);
    void TearDown(const std::vector<GameObject*>& roots);
    void TearDownHooks(const std::vector<GameObject*>& roots);
    void FreeSubtrees(const std::vector<GameObject*>& roots);
    void DestroyComponentHooks(Component* component);
    void Unregister(Component* component);
    void CompactComponents();
    void Broadcast(void (*call)(Component*, bool), bool value);
    void RunPass(void (Component::*hook)());

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    bool componentsHaveGaps_ = false;
    std::vector<Transform*> sceneRoots_;
    std::vector<Transform*> keptRoots_;
    int buildDepth_ = 0;
    int hookDepth_ = 0;
    std::vector<Handle<Component>> awaitingAwake_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    struct Timed {
        Handle<Object> target;
        double dueTime;
    };
    std::vector<Timed> timedDestroys_;
    int iterating_ = 0;
};

}  // namespace engine
