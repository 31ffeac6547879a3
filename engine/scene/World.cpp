/*
 * Owns the live game objects, keeps their hierarchy lists and delivers lifecycle hooks to their
 * components. Attaching, enabling, activating and reparenting lead to Refresh, which compares a
 * component's state with the hooks already delivered; Start waits in startQueue_ for RunStarts.
 * Marking for destruction only sets flags and queues a handle, and ProcessDestroyQueue later runs
 * the hooks and frees the memory. Hooks can call back into this code, so queues are moved out
 * before they are walked, and destroyed components leave null slots in components_ until no pass
 * is iterating.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return World::Get().CreateGameObject(std::move(name), parent, std::move(transform));
}
const std::vector<Transform*>& ChildrenOf(const Transform* transform) { return transform->Children(); }
Transform* ParentOf(const Transform* transform) { return transform->Parent(); }
GameObject* GameObjectOf(const Transform* transform) { return transform->GetGameObject(); }

}  // namespace detail

namespace {

GameObject* RootObject(Transform* t) {
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject();
}

// Pre-order walk of the subtrees, each object once even when roots nest.
std::vector<GameObject*> CollectSubtrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> out;
    std::unordered_set<GameObject*> seen;
    std::vector<GameObject*> stack;
    for (GameObject* root : roots) {
        stack.push_back(root);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            // A nested root met earlier is skipped. Parents precede children only within one
            // root's walk: roots {B, A} with B under A give B's subtree first, then A.
            if (!seen.insert(go).second) continue;
            out.push_back(go);
            const auto& children = go->GetTransform()->Children();
            // Pushed in reverse so the first child is popped first: for children X, Y the stack
            // gets Y, X, and X's whole subtree comes out before Y.
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->GetGameObject());
        }
    }
    return out;
}

void EraseValue(std::vector<Transform*>& list, Transform* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

World& World::Get() {
    // Never destroyed: objects still alive at exit must not be torn down after the services
    // their destructors might touch are gone.
    static World* world = new World();
    return *world;
}

// The object is stored, linked and given its activity before the transform is attached, because
// AttachComponent can run Awake and OnEnable before it returns. The parent hears of the new child
// last.
GameObject* World::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->storageIndex_ = objects_.size();
    objects_.push_back(std::move(owned));

    Transform* t = transform.get();
    t->isTransform_ = true;
    go->transform_ = t;
    if (parent) {
        GameObject* parentGo = parent->GetGameObject();
        t->parent_ = parent;
        parent->children_.push_back(t);
        go->activeInHierarchy_ = parentGo->IsActiveInHierarchy();
        // A child made under a dying parent dies with it.
        go->destroyPending_ = parentGo->IsDestroyPending();
    } else {
        sceneRoots_.push_back(t);
        go->activeInHierarchy_ = true;
    }
    AttachComponent(go, std::move(transform));
    if (parent) parent->OnTransformChildrenChanged();
    return go;
}

// Outside a build, Awake and OnEnable can run inside this call; inside one, only a handle is
// queued for EndBuild. A component added to a dying object starts out marked, which keeps RunPass
// away from it.
void World::AttachComponent(GameObject* go, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = go;
    c->listIndex_ = components_.size();
    c->destroyPending_ = go->IsDestroyPending();
    components_.push_back(c);
    go->components_.push_back(std::move(component));
    if (buildDepth_ > 0) {
        c->awaitingBuild_ = true;
        awaitingAwake_.emplace_back(c);
    } else {
        Refresh(c);
    }
}

// Brings a component's hooks in line with its state: Awake once the object is active, then
// OnEnable/OnDisable as "enabled on an active object" turns on and off.
void World::Refresh(Component* c) {
    ++hookDepth_;
    RefreshHooks(c);
    --hookDepth_;
}

void World::RefreshHooks(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->destroyHooksDone_ || go->destroyHooksDone_) return;
    if (!c->awoken_) {
        if (!go->activeInHierarchy_ || c->awaitingBuild_) return;
        // Set before the call so that a Refresh from inside Awake does not run it again. If Awake
        // disables its own component, the test below reads enabled_ as false and OnEnable is not
        // called.
        c->awoken_ = true;
        c->Awake();
    }
    const bool on = go->activeInHierarchy_ && c->enabled_ && !c->destroyHooksDone_;
    if (on && !c->enableDelivered_) {
        c->enableDelivered_ = true;
        c->OnEnable();
        // startQueued_ keeps a component that is switched off and on again before RunStarts from
        // being queued twice.
        if (!c->started_ && !c->startQueued_ && !c->isTransform_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    } else if (!on && c->enableDelivered_) {
        c->enableDelivered_ = false;
        c->OnDisable();
    }
}

void World::SetActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    PropagateActivity(go);
}

void World::PropagateActivity(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    const bool now = go->activeSelf_ && (!parent || parent->GetGameObject()->activeInHierarchy_);
    // An unchanged result ends the walk, since children depend only on this value and their own
    // flags. Switching on a child of an inactive parent stops here; when the parent comes on, the
    // recursion finds the child's activeSelf_ true.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    // Hooks may add components or move children around; walk by index and over a copy.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!now) StopRoutines(c);
        Refresh(c);
    }
    const std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) {
        // A hook may have moved the child elsewhere since the copy was made; Reparent has then
        // already settled its activity.
        if (child->parent_ == go->transform_) PropagateActivity(child->GetGameObject());
    }
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    Refresh(c);
}

// A root's list is chosen by its flag, so an unlinking caller must ask before it changes parent_
// or dontDestroyOnLoad_.
std::vector<Transform*>& World::SiblingList(Transform* t) {
    if (t->parent_) return t->parent_->children_;
    return t->GetGameObject()->dontDestroyOnLoad_ ? keptRoots_ : sceneRoots_;
}

bool World::Reparent(Transform* t, Transform* parent) {
    if (parent == t->parent_) return true;
    // A cycle would leave RootObject climbing parents without end.
    if (parent && (parent == t || parent->IsChildOf(t))) {
        Log::Error("Transform.SetParent: " + t->Name() + " cannot become a child of its own descendant");
        return false;
    }
    GameObject* go = t->GetGameObject();
    // Read while t is still linked, because afterwards the old root is out of reach. A child
    // detached from a kept root thus becomes a kept root itself.
    const bool kept = RootObject(t)->dontDestroyOnLoad_;
    Transform* oldParent = t->parent_;
    EraseValue(SiblingList(t), t);
    t->parent_ = parent;
    if (parent) {
        go->dontDestroyOnLoad_ = false;
        parent->children_.push_back(t);
        if (parent->GetGameObject()->IsDestroyPending() && !go->IsDestroyPending()) MarkForDestroy(go);
    } else {
        // A new root stays in the scene it was in.
        go->dontDestroyOnLoad_ = kept;
        (kept ? keptRoots_ : sceneRoots_).push_back(t);
    }
    // Sent only once both lists and parent_ agree. Activity follows last, as the new parent's may
    // differ from the old one's.
    t->OnTransformParentChanged();
    if (oldParent) oldParent->OnTransformChildrenChanged();
    if (parent) parent->OnTransformChildrenChanged();
    PropagateActivity(go);
    return true;
}

void World::MoveToDontDestroyOnLoad(GameObject* go) {
    GameObject* root = RootObject(go->transform_);
    if (root->dontDestroyOnLoad_) return;
    EraseValue(sceneRoots_, root->transform_);
    root->dontDestroyOnLoad_ = true;
    keptRoots_.push_back(root->transform_);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // A hook below may open a build of its own; it gets its own list.
    std::vector<Handle<Component>> built = std::move(awaitingAwake_);
    awaitingAwake_.clear();
    // Flags are cleared for the whole list before the first hook runs, so a hook that activates a
    // later component can wake it at once; its own Refresh below then finds nothing left to
    // deliver.
    for (auto& h : built) {
        if (Component* c = h.Get()) c->awaitingBuild_ = false;
    }
    ++hookDepth_;
    for (auto& h : built) {
        if (Component* c = h.Get()) Refresh(c);
    }
    --hookDepth_;
}

// Flags the whole subtree now, so FindPath and RunPass skip it from here on, but queues only its
// top, from which TearDown collects the rest.
void World::MarkForDestroy(GameObject* go) {
    if (go->IsDestroyPending() || go->destroyHooksDone_) return;
    for (GameObject* g : CollectSubtrees({go})) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
    }
    destroyQueue_.emplace_back(go);
}

void World::MarkForDestroy(Component* c) {
    if (c->isTransform_) {
        Log::Error("Object.Destroy: the transform of " + c->Name() + " goes only with its game object");
        return;
    }
    if (c->IsDestroyPending() || c->destroyHooksDone_) return;
    c->destroyPending_ = true;
    destroyQueue_.emplace_back(c);
}

// The due time is fixed at the call: a delay of 0.5 asked for at 2.0 gives 2.5. The object is not
// marked until then.
void World::DestroyLater(Object* object, float delaySeconds) {
    timedDestroys_.push_back({Handle<Object>(object), Time::TimeSinceStart() + static_cast<double>(delaySeconds)});
}

void World::StopRoutines(Component* c) {
    if (c->routineCount_ > 0) RoutineRunner::Get().StopOwnedBy(c);
}

// The slot is nulled, not erased, so that other components' listIndex_ and the index of a running
// pass stay valid. A second call for the same component does nothing.
void World::Unregister(Component* c) {
    if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c) {
        components_[c->listIndex_] = nullptr;
        componentsHaveGaps_ = true;
    }
}

// Hooks run while the component is still registered and owned. The final erase frees c, so nothing
// may use it afterwards.
void World::DestroyComponentNow(Component* c) {
    ++hookDepth_;
    DestroyComponentHooks(c);
    --hookDepth_;
    StopRoutines(c);  // a hook may have started one
    Unregister(c);
    c->lifetime_.reset();
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyComponentHooks(Component* c) {
    // Set first so that RefreshHooks returns early if OnDisable or OnDestroy changes the
    // component's state. A component that never woke gets no OnDestroy.
    c->destroyHooksDone_ = true;
    StopRoutines(c);
    if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
}

// OnDisable and OnDestroy run for the whole set before the first object is freed, so one dying
// object can still reach another.
void World::TearDown(const std::vector<GameObject*>& roots) {
    if (roots.empty()) return;
    ++hookDepth_;
    TearDownHooks(roots);
    --hookDepth_;
    FreeSubtrees(roots);
}

void World::TearDownHooks(const std::vector<GameObject*>& roots) {
    // Hooks can add children to dying objects; keep going until a pass finds nothing new.
    for (;;) {
        // With A and its child B the first pass takes both; if B's OnDestroy adds C under A, the
        // second takes C alone and the third ends the loop.
        std::vector<GameObject*> fresh;
        for (GameObject* g : CollectSubtrees(roots)) {
            if (!g->destroyHooksDone_) fresh.push_back(g);
        }
        if (fresh.empty()) break;
        for (GameObject* g : fresh) {
            // The batch is marked before its OnDisable and OnDestroy calls. A component that a
            // hook adds to one of these objects gets neither Awake nor OnDestroy, as RefreshHooks
            // returns for the object.
            g->destroyHooksDone_ = true;
            g->destroyPending_ = true;
            for (auto& c : g->components_) {
                c->destroyPending_ = true;
                StopRoutines(c.get());
            }
        }
        for (GameObject* g : fresh) {
            // Indexed, since OnDisable may append components and reallocate the vector. The batch
            // finishes its OnDisable calls before its first OnDestroy.
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->enableDelivered_) {
                    c->enableDelivered_ = false;
                    c->OnDisable();
                }
            }
        }
        for (GameObject* g : fresh) {
            g->activeInHierarchy_ = false;
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->awoken_ && !c->destroyHooksDone_) {
                    c->destroyHooksDone_ = true;
                    c->OnDestroy();
                }
                c->destroyHooksDone_ = true;
            }
        }
    }
}

// Collects again, since hooks may have added objects. The first loop still reads each parent, so
// nothing is freed until the second.
void World::FreeSubtrees(const std::vector<GameObject*>& roots) {
    const std::vector<GameObject*> all = CollectSubtrees(roots);
    const std::unordered_set<GameObject*> dying(all.begin(), all.end());
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            StopRoutines(c.get());
            Unregister(c.get());
            c->lifetime_.reset();
        }
        g->lifetime_.reset();
        Transform* t = g->transform_;
        if (!t->parent_) {
            EraseValue(g->dontDestroyOnLoad_ ? keptRoots_ : sceneRoots_, t);
        } else if (!dying.count(t->parent_->GetGameObject())) {
            Transform* survivor = t->parent_;
            EraseValue(survivor->children_, t);
            survivor->OnTransformChildrenChanged();
        }
    }
    for (GameObject* g : all) {
        // Swaps with the last slot and pops. Of five objects, freeing index 1 moves the one at 4
        // into slot 1 and corrects its storageIndex_. The index is read each turn because an
        // earlier removal may have moved this object.
        const size_t index = g->storageIndex_;
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::ProcessDestroyQueue() {
    if (!timedDestroys_.empty()) {
        const double now = Time::TimeSinceStart() + Time::kDueSlack;
        std::vector<Object*> due;
        std::erase_if(timedDestroys_, [&](const Timed& t) {
            Object* o = t.target.Get();
            if (o && t.dueTime <= now) due.push_back(o);
            return !o || t.dueTime <= now;
        });
        for (Object* o : due) Object::Destroy(o);
    }
    // Hooks may mark more and refill the queue, so this runs until it stays empty. In a batch,
    // single components go first and game objects together afterwards.
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> objects;
        for (auto& h : batch) {
            Object* o = h.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                objects.push_back(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (!c->gameObject_->destroyHooksDone_) DestroyComponentNow(c);
            }
        }
        TearDown(objects);
    }
    CompactComponents();
}

void World::DestroyAll(bool includeDontDestroyOnLoad) {
    std::vector<GameObject*> roots;
    for (Transform* t : sceneRoots_) roots.push_back(t->GetGameObject());
    if (includeDontDestroyOnLoad) {
        for (Transform* t : keptRoots_) roots.push_back(t->GetGameObject());
    }
    TearDown(roots);
    if (includeDontDestroyOnLoad) {
        // Done only after a full teardown: after a scene-only one, entries may still belong to
        // kept objects.
        destroyQueue_.clear();
        startQueue_.clear();
        timedDestroys_.clear();
    }
    CompactComponents();
}

void World::CompactComponents() {
    // Closing gaps shifts slots, which would make a running pass skip components. The flag stays
    // set, so a later call does the work.
    if (!componentsHaveGaps_ || iterating_ > 0) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
    componentsHaveGaps_ = false;
}

// Components enabled by a Start land in the emptied queue and wait for the next call. Clearing
// startQueued_ even for those passed over lets RefreshHooks queue them again.
void World::RunStarts() {
    std::vector<Handle<Component>> queued = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : queued) {
        Component* c = h.Get();
        if (!c) continue;
        c->startQueued_ = false;
        // Disabled since it was queued: it is queued again when next enabled.
        if (c->started_ || !c->enableDelivered_ || c->IsDestroyPending()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunPass(void (Component::*hook)()) {
    ++iterating_;
    // Components added during the pass land past `count` and wait for the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read from components_ each time, since a hook may append and reallocate it. No slot is
        // removed while iterating_ is above zero, so count stays in range.
        Component* c = components_[i];
        if (c && c->started_ && c->enableDelivered_ && !c->destroyPending_) (c->*hook)();
    }
    --iterating_;
}

void World::RunUpdates() { RunPass(&Component::Update); }

void World::RunLateUpdates() { RunPass(&Component::LateUpdate); }

// Unlike RunPass, this also reaches enabled components that have not started yet or are marked for
// destruction.
void World::Broadcast(void (*call)(Component*, bool), bool value) {
    ++iterating_;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->enableDelivered_) call(c, value);
    }
    --iterating_;
}

void World::BroadcastApplicationPause(bool paused) {
    Broadcast([](Component* c, bool v) { c->OnApplicationPause(v); }, paused);
}

void World::BroadcastApplicationFocus(bool focused) {
    Broadcast([](Component* c, bool v) { c->OnApplicationFocus(v); }, focused);
}

void World::BroadcastApplicationQuit() {
    Broadcast([](Component* c, bool) { c->OnApplicationQuit(); }, false);
}

// Depth-first with backtracking: for "Canvas/Panel/Title" head is "Canvas" and rest "Panel/Title",
// and a Canvas without that Panel gives way to the next. Extra slashes are ignored, so "Canvas/"
// finds Canvas.
Transform* World::FindPath(const std::vector<Transform*>& candidates, std::string_view path, bool includeInactive) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Names need not be unique: try every match before giving up.
    for (Transform* t : candidates) {
        GameObject* go = t->GetGameObject();
        if (go->Name() != head || go->IsDestroyPending()) continue;
        if (!includeInactive && !go->IsActiveInHierarchy()) continue;
        if (rest.empty()) return t;
        if (Transform* found = FindPath(t->Children(), rest, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace engine
