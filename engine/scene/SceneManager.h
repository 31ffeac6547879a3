#pragma once
// Scenes by name: each is a builder function registered at start-up that creates the scene's
// objects. Loading a scene tears the current one down first (OnDisable, then OnDestroy of all its
// objects, except those kept with DontDestroyOnLoad), tells the scene-unloaded listeners, then
// builds the new one; all creation hooks of the new scene run before any of its Start calls.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;
    using SceneListener = std::function<void(const std::string& sceneName)>;

    // Registering a name again replaces its builder.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Forgets a registered scene (tests that stand a scene in for one not built, and take it
    // away again); nothing for an unknown name. A loaded scene stays loaded.
    static void UnregisterScene(const std::string& name);

    // Loads now when called between frames (tests, start-up); called during a frame, a scene
    // or prefab build, or a creation hook, the switch happens at the end of the (next) frame,
    // after its destruction stage, so no hook is cut short. Background loads still waiting are
    // dropped (done and failed): they belong to the scene this load replaces.
    // false (and logged) for an unknown name.
    static bool LoadScene(const std::string& name);
    // Starts a background load; see AsyncOperation. An unknown name gives a failed operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The build list: scene numbers in the order given (the first scene shown is number 0).
    // Replaces any earlier list; names need not be registered yet.
    static void SetBuildList(std::vector<std::string> names);
    // The scene of that number; empty when the list has none.
    static std::string SceneNameByBuildIndex(int buildIndex);
    // A background load by scene number; a number outside the list gives a failed operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Name of the scene last loaded; empty before the first load.
    static const std::string& ActiveSceneName();

    // Keeps the object's root (and so the object) across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    // First / every component of type T on objects active in the hierarchy (or on any object),
    // in creation order; components pending destruction are left out.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    static std::vector<GameObject*> GetRootObjects();

    static int AddSceneUnloadedListener(SceneListener listener);
    static void RemoveSceneUnloadedListener(int id);
    // Told after a scene's objects are built and awake.
    static int AddSceneLoadedListener(SceneListener listener);
    static void RemoveSceneLoadedListener(int id);

    // Destroys every object, kept ones included, now; forgets the active scene and pending
    // loads. Used when quitting and between tests. Registered scenes stay.
    static void UnloadAll();

    // Frame loop only: marks whether a frame is running, and performs the scene switches due at
    // the end of the frame.
    static void SetInFrame(bool inFrame);
    static void ProcessPendingLoads();

private:
    // Takes the background loads still waiting off the queue and ends them (done and failed).
    static void DropPendingBackgroundLoads();
    static bool Matches(const Component* c, bool includeInactive) {
        return c && !c->IsDestroyPending() && (includeInactive || c->GetGameObject()->IsActiveInHierarchy());
    }
};

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    static_assert(std::is_base_of_v<Component, T>, "FindObjectOfType looks for a Component type");
    for (Component* c : World::Get().Components()) {
        if (!Matches(c, includeInactive)) continue;
        if (auto* typed = dynamic_cast<T*>(c)) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    static_assert(std::is_base_of_v<Component, T>, "FindObjectOfType looks for a Component type");
    std::vector<T*> found;
    for (Component* c : World::Get().Components()) {
        if (!Matches(c, includeInactive)) continue;
        if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    }
    return found;
}

}  // namespace engine
