/*
 * Switches scenes by name: a switch destroys the current objects, tells the unload listeners, runs
 * the new builder and tells the load listeners. A plain load runs at once when nothing is in
 * progress; otherwise it joins the queue that background loads use, which ProcessPendingLoads
 * works through in order. All of this shares one state object, and the frame loop has to keep its
 * in-frame flag right through SetInFrame, because that flag helps decide between switching and
 * queueing.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <map>
#include <string>
#include <vector>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/BuildScope.h"

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene made during a frame
};

struct Listener {
    int id;
    SceneManager::SceneListener callback;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    std::vector<std::string> buildList;
    std::string activeScene;
    std::deque<PendingLoad> pending;
    std::vector<Listener> unloadedListeners;
    std::vector<Listener> loadedListeners;
    // One counter serves both lists, so an id from one never matches an entry in the other.
    int nextListenerId = 1;
    bool inFrame = false;
    // True while PerformLoad tears down and builds, which makes a LoadScene from that code queue
    // instead of nesting.
    bool loading = false;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void Notify(const std::vector<Listener>& listeners, const std::string& sceneName) {
    // A listener may remove itself; call over a copy.
    const std::vector<Listener> copy = listeners;
    // A listener removed during this round is still called, and one added waits for the next
    // round.
    for (const auto& l : copy) {
        if (l.callback) l.callback(sceneName);
    }
}

int AddListener(std::vector<Listener>& list, SceneManager::SceneListener callback) {
    const int id = State().nextListenerId++;
    list.push_back({id, std::move(callback)});
    return id;
}

void RemoveListener(std::vector<Listener>& list, int id) {
    std::erase_if(list, [id](const Listener& l) { return l.id == id; });
}

void PerformLoad(const std::string& name) {
    SceneState& s = State();
    s.loading = true;
    // false spares the objects kept with DontDestroyOnLoad; UnloadAll passes true to take them
    // too.
    World::Get().DestroyAll(false);
    // The active name changes before the unload listeners run: they receive the old name while
    // ActiveSceneName already gives the new one. The first load has no previous name, so they are
    // not called.
    const std::string previous = std::exchange(s.activeScene, name);
    if (!previous.empty()) Notify(s.unloadedListeners, previous);
    auto builder = s.scenes[name];  // a copy: the builder may register scenes itself
    {
        BuildScope scope;
        if (builder) builder();
    }
    // Cleared before the loaded listeners are told, so this flag does not make a LoadScene from
    // one of them wait.
    s.loading = false;
    Notify(s.loadedListeners, name);
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { State().scenes[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return State().scenes.count(name) > 0; }

void SceneManager::UnregisterScene(const std::string& name) { State().scenes.erase(name); }

bool SceneManager::LoadScene(const std::string& name) {
    SceneState& s = State();
    // Checked before anything is dropped, so an unknown name leaves the waiting background loads
    // alone.
    if (!HasScene(name)) {
        Log::Error("SceneManager.LoadScene: no scene named \"" + name + "\"");
        return false;
    }
    // Never in the middle of a frame, a load, a build or a hook: the caller's objects must
    // survive until it returns.
    DropPendingBackgroundLoads();
    if (s.inFrame || s.loading || World::Get().IsBusy()) {
        // Returning true here means accepted, not loaded: the old scene stays active until the
        // queue is worked off.
        s.pending.push_back({name, nullptr});
        return true;
    }
    PerformLoad(name);
    // Loads asked for by the new scene's own creation hooks follow straight away.
    while (!s.pending.empty() && !s.pending.front().operation) {
        // Copied because pop_front destroys the string PerformLoad would refer to. If the hooks
        // queue plain B and then background C, B loads here and C stays for ProcessPendingLoads.
        const std::string next = s.pending.front().name;
        s.pending.pop_front();
        PerformLoad(next);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>(name);
    if (!HasScene(name)) {
        Log::Error("SceneManager.LoadSceneAsync: no scene named \"" + name + "\"");
        operation->Finish(true);
        return operation;
    }
    // Nothing is built here, even between frames.
    State().pending.push_back({name, operation});
    return operation;
}

// A plain load replaces the scene that asked for the background loads still waiting, so they are
// dropped: a held one would otherwise block every load behind it for good.
void SceneManager::DropPendingBackgroundLoads() {
    SceneState& s = State();
    std::vector<std::shared_ptr<AsyncOperation>> dropped;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->operation) {
            dropped.push_back(std::move(it->operation));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Finished after the walk, so nothing this sets off can invalidate the iterator above.
    for (auto& operation : dropped) operation->Finish(true);
}

void SceneManager::SetBuildList(std::vector<std::string> names) { State().buildList = std::move(names); }

std::string SceneManager::SceneNameByBuildIndex(int buildIndex) {
    const std::vector<std::string>& list = State().buildList;
    // With three names, 0 to 2 are valid; -1 and 3 give an empty string.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= list.size()) return {};
    return list[static_cast<size_t>(buildIndex)];
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = SceneNameByBuildIndex(buildIndex);
    // An empty name stored in the list is treated like a number outside it.
    if (name.empty()) {
        Log::Error("SceneManager.LoadSceneAsync: no scene number " + std::to_string(buildIndex) + " in the build list");
        auto operation = std::make_shared<AsyncOperation>("");
        operation->Finish(true);
        return operation;
    }
    return LoadSceneAsync(name);
}

void SceneManager::ProcessPendingLoads() {
    SceneState& s = State();
    // Loads queued by a scene built here are picked up by the same loop, so a chain of plain loads
    // ends within one call.
    while (!s.pending.empty()) {
        PendingLoad& front = s.pending.front();
        if (!front.operation) {
            const std::string name = front.name;
            s.pending.pop_front();
            PerformLoad(name);
            continue;
        }
        auto operation = front.operation;
        // A held operation rests at 0.9 until activation is allowed.
        if (operation->progress_ < 0.9f) operation->progress_ = 0.9f;
        // A held load blocks the ones queued behind it.
        if (!operation->allowSceneActivation_) return;
        const std::string name = front.name;
        // Popped before loading: a LoadScene from the new scene's hooks drops the background loads
        // still queued, and would end this one as failed if it were among them.
        s.pending.pop_front();
        PerformLoad(name);
        operation->Finish(false);
    }
}

const std::string& SceneManager::ActiveSceneName() { return State().activeScene; }

void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (go) World::Get().MoveToDontDestroyOnLoad(go);
}

std::vector<GameObject*> SceneManager::GetRootObjects() {
    std::vector<GameObject*> roots;
    for (Transform* t : World::Get().SceneRoots()) roots.push_back(t->GetGameObject());
    return roots;
}

int SceneManager::AddSceneUnloadedListener(SceneListener listener) {
    return AddListener(State().unloadedListeners, std::move(listener));
}
void SceneManager::RemoveSceneUnloadedListener(int id) { RemoveListener(State().unloadedListeners, id); }
int SceneManager::AddSceneLoadedListener(SceneListener listener) {
    return AddListener(State().loadedListeners, std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) { RemoveListener(State().loadedListeners, id); }

// Unlike a switch, this tells no unload listeners.
void SceneManager::UnloadAll() {
    SceneState& s = State();
    auto pending = std::move(s.pending);
    // A moved-from deque has unspecified contents, hence the explicit clear.
    s.pending.clear();
    for (auto& p : pending) {
        if (p.operation) p.operation->Finish(true);
    }
    World::Get().DestroyAll(true);
    s.activeScene.clear();
}

void SceneManager::SetInFrame(bool inFrame) { State().inFrame = inFrame; }

}  // namespace engine
