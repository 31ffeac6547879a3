/*
 * Fixes the order in which objects come to life, run, are destroyed and are replaced by the next
 * scene. A registered builder creates the objects, creation hooks run once it is done, Start and
 * updates come with the frames, and destruction and most scene switches wait for the end of a
 * frame. Probes write their hooks to a shared journal, so order is checked by comparing positions
 * in it; IndexOf gives -1 for an entry that is not there. Handles tell whether an object still
 * exists, which a raw pointer cannot do.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestSupport.h"

using engine::GameObject;
using engine::Handle;
using engine::Object;
using engine::SceneManager;
using scenetest::IndexOf;
using scenetest::Probe;

namespace {

// Has no behaviour of its own; the tests look it up by type.
class Partner : public engine::Component {};

class SceneLifecycle : public scenetest::SceneTest {};

TEST_F(SceneLifecycle, EveryCreationHookOfALoadedSceneRunsBeforeAnyStart) {
    bool partnerSeenInAwake = false;
    // The builder does not run here but inside LoadScene, so what it captures by reference must
    // still exist then.
    SceneManager::RegisterScene("lifecycle_a", [&] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Probe>()->onAwake = [&](Probe& p) { partnerSeenInAwake = p.GetComponent<Partner>() != nullptr; };
        // Added after the probe: the probe's Awake must still find it.
        a->AddComponent<Partner>();
        GameObject::Create("B", a)->AddComponent<Probe>();
        GameObject::Create("C")->AddComponent<Probe>();
    });
    // Called between frames, LoadScene builds the scene and runs its Awake and OnEnable hooks
    // before it returns.
    ASSERT_TRUE(SceneManager::LoadScene("lifecycle_a"));
    EXPECT_TRUE(partnerSeenInAwake);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "lifecycle_a");
    // No Start before the first frame's update stage.
    EXPECT_EQ(IndexOf(journal(), "A:Start"), -1);
    Frame();
    // The latest OnEnable is compared with the earliest Start, which covers every pair of the
    // three objects at once.
    const int lastCreation = std::max({IndexOf(journal(), "A:OnEnable"), IndexOf(journal(), "B:OnEnable"),
                                       IndexOf(journal(), "C:OnEnable")});
    const int firstStart = std::min({IndexOf(journal(), "A:Start"), IndexOf(journal(), "B:Start"),
                                     IndexOf(journal(), "C:Start")});
    // A missing Start would make the minimum -1, so this also shows that all three were started.
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastCreation, firstStart);
    EXPECT_LT(IndexOf(journal(), "A:Awake"), IndexOf(journal(), "A:OnEnable"));
}

TEST_F(SceneLifecycle, StartRunsOnceBeforeTheFirstUpdateAndNotInTheFrameAComponentIsAdded) {
    auto* host = GameObject::Create("Host");
    Probe* late = nullptr;
    auto* spawner = host->AddComponent<Probe>("Spawner");
    // Adds the second probe in the middle of the update stage, and just once, since late is set
    // afterwards.
    spawner->onUpdate = [&](Probe& p) {
        if (!late) late = p.GetGameObject()->AddComponent<Probe>("Late");
    };
    Frame();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->updates, 0);
    EXPECT_EQ(IndexOf(journal(), "Late:Start"), -1);
    EXPECT_GE(IndexOf(journal(), "Late:Awake"), 0);  // added at run time: Awake straight away
    Frame();
    EXPECT_GE(IndexOf(journal(), "Late:Start"), 0);
    EXPECT_EQ(late->updates, 1);
    Frames(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Late:Start"), 1);
    // One update in the second frame and three more. LateUpdate has the same count, so the frame
    // in which the probe was added gave it neither.
    EXPECT_EQ(late->updates, 4);
    EXPECT_EQ(late->lateUpdates, 4);
}

TEST_F(SceneLifecycle, DestructionWaitsForTheEndOfTheFrameAndReachesChildrenAndComponents) {
    auto* parent = GameObject::Create("Parent");
    parent->AddComponent<Probe>();
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Probe>();
    auto* killer = GameObject::Create("Killer")->AddComponent<Probe>();
    // Handles become false when their target is gone, so they can be tested after the destruction,
    // when the raw pointers no longer may.
    Handle<GameObject> parentHandle(parent);
    Handle<Probe> childProbe(child->GetComponent<Probe>());
    bool aliveAfterDestroyCall = false;
    killer->onUpdate = [&](Probe&) {
        if (!parentHandle) return;
        Object::Destroy(parentHandle.Get());
        // Destroy just marks the object: inside the same update it can still be reached and
        // reports that its destruction is pending.
        aliveAfterDestroyCall = static_cast<bool>(parentHandle) && parentHandle->IsDestroyPending();
    };
    Frame();
    EXPECT_TRUE(aliveAfterDestroyCall);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(GameObject::Find("Parent", true), nullptr);
    const int parentDisable = IndexOf(journal(), "Parent:OnDisable");
    const int childDisable = IndexOf(journal(), "Child:OnDisable");
    const int parentDestroy = IndexOf(journal(), "Parent:OnDestroy");
    const int childDestroy = IndexOf(journal(), "Child:OnDestroy");
    ASSERT_GE(parentDisable, 0);
    ASSERT_GE(childDisable, 0);
    // The later OnDisable comes before the earlier OnDestroy, so the whole subtree is switched off
    // before any part of it is destroyed. A missing OnDestroy would give -1 and fail here too.
    EXPECT_LT(std::max(parentDisable, childDisable), std::min(parentDestroy, childDestroy));
    EXPECT_EQ(engine::World::Get().ObjectCount(), 1u);  // only the killer is left
}

TEST_F(SceneLifecycle, ObjectsPendingDestructionAreNotUpdatedAndDestroyingDuringIterationIsSafe) {
    // Each probe destroys the next one; every second one gets destroyed before its turn.
    std::vector<Probe*> probes;
    for (int i = 0; i < 6; ++i) probes.push_back(GameObject::Create("P" + std::to_string(i))->AddComponent<Probe>());
    // The even probes get the callback: P0 destroys P1, P2 destroys P3 and P4 destroys P5.
    for (int i = 0; i + 1 < 6; i += 2) {
        Handle<Probe> next(probes[static_cast<size_t>(i) + 1]);
        // Holds a handle by value, because the callback runs again in the second frame, when its
        // target is gone; the test of next then makes it do nothing.
        probes[static_cast<size_t>(i)]->onUpdate = [next](Probe&) {
            if (next) Object::Destroy(next->GetGameObject());
        };
    }
    std::vector<Handle<Probe>> handles(probes.begin(), probes.end());
    Frame();  // starts and first updates
    EXPECT_EQ(SceneManager::FindObjectsOfType<Probe>().size(), 3u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<bool>(handles[static_cast<size_t>(i)]), i % 2 == 0) << i;
    Frame();
    // The survivors go on as before, with one update for each of the two frames.
    EXPECT_EQ(handles[0]->updates, 2);
}

TEST_F(SceneLifecycle, DestroyingOneComponentLeavesTheObject) {
    auto* go = GameObject::Create("Go");
    auto* probe = go->AddComponent<Probe>();
    go->AddComponent<Partner>();
    Handle<Probe> handle(probe);
    // Destroying a component ends just that component; Partner and the object itself must survive
    // the frame.
    Object::Destroy(probe);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // pending components are no longer found
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_NE(go->GetComponent<Partner>(), nullptr);
    EXPECT_GE(IndexOf(journal(), "Go:OnDestroy"), 0);
}

TEST_F(SceneLifecycle, TheTransformCannotBeDestroyedAlone) {
    engine::LogCapture log;
    auto* go = GameObject::Create("Go");
    Object::Destroy(go->GetTransform());
    Frame();
    // The request is refused and logged, so the object keeps its transform after the end of the
    // frame.
    EXPECT_NE(go->GetTransform(), nullptr);
    EXPECT_TRUE(log.Contains("Object.Destroy"));
}

TEST_F(SceneLifecycle, SceneSwitchTearsTheOldSceneDownBeforeTheNewOneAwakesAndKeepsSurvivors) {
    std::vector<std::string> unloaded;
    const int listener = SceneManager::AddSceneUnloadedListener([&](const std::string& name) {
        unloaded.push_back(name);
        // Writes to the same journal as the hooks, so that the unload event can be placed between
        // OnDestroy and Awake.
        scenetest::TheJournal().push_back("unloaded:" + name);
    });
    SceneManager::RegisterScene("switch_old", [] {
        GameObject::Create("Old")->AddComponent<Probe>();
        auto* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Probe>();
        GameObject::Create("KeptChild", keeper)->AddComponent<Probe>();
        // Keeps the whole subtree: KeptChild is not named here, yet it survives along with its
        // parent.
        SceneManager::DontDestroyOnLoad(keeper);
    });
    SceneManager::RegisterScene("switch_new", [] { GameObject::Create("New")->AddComponent<Probe>(); });
    SceneManager::LoadScene("switch_old");
    Frame();
    Handle<Probe> keeper(GameObject::Find("Keeper")->GetComponent<Probe>());
    // Drops what the first load wrote, so the positions below belong to the switch alone.
    journal().clear();

    SceneManager::LoadScene("switch_new");
    const int oldDisable = IndexOf(journal(), "Old:OnDisable");
    const int oldDestroy = IndexOf(journal(), "Old:OnDestroy");
    const int unloadEvent = IndexOf(journal(), "unloaded:switch_old");
    const int newAwake = IndexOf(journal(), "New:Awake");
    ASSERT_GE(oldDisable, 0);
    // The full order is OnDisable, OnDestroy, the unload event and then Awake in the new scene, so
    // a new object does not wake up beside the old ones.
    EXPECT_LT(oldDisable, oldDestroy);
    EXPECT_LT(oldDestroy, unloadEvent);
    EXPECT_LT(unloadEvent, newAwake);
    EXPECT_EQ(unloaded, std::vector<std::string>{"switch_old"});
    EXPECT_EQ(SceneManager::ActiveSceneName(), "switch_new");

    ASSERT_TRUE(keeper);
    EXPECT_EQ(IndexOf(journal(), "Keeper:OnDestroy"), -1);
    // The survivors are not even switched off for the change of scene.
    EXPECT_EQ(IndexOf(journal(), "KeptChild:OnDisable"), -1);
    EXPECT_NE(GameObject::Find("Keeper/KeptChild"), nullptr);
    EXPECT_EQ(GameObject::Find("Old", true), nullptr);
    // The same probe goes on counting, which shows that the object was kept and not built again.
    const int before = keeper->updates;
    Frame();
    EXPECT_EQ(keeper->updates, before + 1);
    // The listener refers to a local vector, so it must be removed before the test returns.
    SceneManager::RemoveSceneUnloadedListener(listener);
}

TEST_F(SceneLifecycle, LoadSceneCalledDuringAFrameSwitchesAtTheEndOfThatFrame) {
    SceneManager::RegisterScene("deferred_a", [] {
        GameObject::Create("First")->AddComponent<Probe>()->onUpdate = [](Probe&) {
            SceneManager::LoadScene("deferred_b");
        };
        GameObject::Create("Second")->AddComponent<Probe>();
    });
    SceneManager::RegisterScene("deferred_b", [] { GameObject::Create("Other")->AddComponent<Probe>(); });
    // No frame is running yet, so this load takes effect at once; the one from First's update has
    // to wait.
    SceneManager::LoadScene("deferred_a");
    // Taken before the frame, because by its end the old scene and Second with it are gone.
    Handle<Probe> second(GameObject::Find("Second")->GetComponent<Probe>());
    Frame();
    // The rest of the frame still ran for the old scene, then it was replaced.
    EXPECT_GE(IndexOf(journal(), "Second:OnDestroy"), 0);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "deferred_b");
    EXPECT_NE(GameObject::Find("Other"), nullptr);
}

TEST_F(SceneLifecycle, LoadSceneFromACreationHookWaitsForTheBuildToFinish) {
    SceneManager::RegisterScene("hook_target", [] { GameObject::Create("Target"); });
    auto prefab = engine::Prefab::Register("test_scene_switcher", [](engine::Transform* parent) {
        auto* root = GameObject::Create("Switcher", parent);
        // Awake asks for the switch while Instantiate is still at work, the moment at which
        // tearing down the scene would pull the new objects away from under it.
        root->AddComponent<Probe>()->onAwake = [](Probe&) { SceneManager::LoadScene("hook_target"); };
        GameObject::Create("Part", root)->AddComponent<Probe>();
        return root;
    });
    GameObject* switcher = prefab.Instantiate();
    ASSERT_NE(switcher, nullptr);
    // The instance is complete and its other part has had its Awake, so the request did not cut
    // the build short.
    EXPECT_EQ(switcher->GetTransform()->ChildCount(), 1);
    EXPECT_GE(IndexOf(journal(), "Part:Awake"), 0);
    EXPECT_NE(SceneManager::ActiveSceneName(), "hook_target");
    // The request is carried out at the end of the next frame and takes the new instance away with
    // the old scene.
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "hook_target");
    EXPECT_NE(GameObject::Find("Target"), nullptr);
    EXPECT_EQ(GameObject::Find("Switcher", true), nullptr);
}

TEST_F(SceneLifecycle, UnknownSceneIsLoggedAndNothingChanges) {
    engine::LogCapture log;
    SceneManager::RegisterScene("known", [] { GameObject::Create("Here"); });
    SceneManager::LoadScene("known");
    EXPECT_FALSE(SceneManager::LoadScene("no_such_scene"));
    EXPECT_TRUE(log.Contains("no_such_scene"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "known");
    EXPECT_NE(GameObject::Find("Here"), nullptr);
    // An unknown name still gives an operation, already done and marked as failed, so code that
    // waits for IsDone does not wait for ever.
    auto op = SceneManager::LoadSceneAsync("no_such_scene");
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
}

TEST_F(SceneLifecycle, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::RegisterScene("async_from", [] { GameObject::Create("From")->AddComponent<Probe>(); });
    SceneManager::RegisterScene("async_to", [] { GameObject::Create("To")->AddComponent<Probe>(); });
    SceneManager::LoadScene("async_from");
    auto op = SceneManager::LoadSceneAsync("async_to");
    // Must be set before the first frame ends, because an operation that is free to activate would
    // switch scenes there.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    EXPECT_LT(op->Progress(), 0.9f);
    Frames(5);
    // Preparing the scene brings progress to 0.9 and no further; the last tenth stands for the
    // switch, and more frames do not change that.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "async_from");
    // The old scene stays in place for as long as the load is held.
    EXPECT_NE(GameObject::Find("From"), nullptr);

    op->SetAllowSceneActivation(true);
    // Giving permission only lifts the hold; the old scene still runs one more frame.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "async_from");  // not before a frame ends
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "async_to");
    EXPECT_EQ(GameObject::Find("From", true), nullptr);
    EXPECT_NE(GameObject::Find("To"), nullptr);
}

TEST_F(SceneLifecycle, APlainLoadDropsTheHeldBackgroundLoadOfTheSceneItReplaces) {
    SceneManager::RegisterScene("held_from", [] { GameObject::Create("From"); });
    SceneManager::RegisterScene("held_target", [] { GameObject::Create("Target"); });
    SceneManager::RegisterScene("held_again", [] { GameObject::Create("Again"); });
    SceneManager::LoadScene("held_from");
    auto held = SceneManager::LoadSceneAsync("held_target");
    held->SetAllowSceneActivation(false);
    Frames(2);
    ASSERT_FALSE(held->IsDone());
    // Asked for during a frame (a button's action), the plain load happens at its end.
    GameObject::Create("Asker")->AddComponent<Probe>()->onUpdate = [](Probe&) { SceneManager::LoadScene("held_again"); };
    // Asker's update requests the load, and by the end of this same frame the new scene is there.
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "held_again");
    // The dropped load counts as done as well as failed, which releases any code that is waiting
    // for it.
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(held->Failed());
    // The new scene's own background load is not blocked by the dropped one.
    auto next = SceneManager::LoadSceneAsync("held_target");
    // One frame is enough, so the dropped load no longer stands at the head of the queue.
    Frame();
    EXPECT_TRUE(next->IsDone());
    EXPECT_FALSE(next->Failed());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "held_target");
}

TEST_F(SceneLifecycle, BuildListNumbersScenesForLoadsByNumber) {
    SceneManager::RegisterScene("numbered_zero", [] { GameObject::Create("Zero"); });
    SceneManager::RegisterScene("numbered_one", [] { GameObject::Create("One"); });
    // A scene's number is its place in this list, counted from 0.
    SceneManager::SetBuildList({"numbered_zero", "numbered_one"});
    EXPECT_EQ(SceneManager::SceneNameByBuildIndex(1), "numbered_one");
    // Numbers past either end of the list give no name and do not fail.
    EXPECT_EQ(SceneManager::SceneNameByBuildIndex(2), "");
    EXPECT_EQ(SceneManager::SceneNameByBuildIndex(-1), "");
    SceneManager::LoadScene("numbered_zero");
    auto op = SceneManager::LoadSceneAsync(1);
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "numbered_one");
    EXPECT_NE(GameObject::Find("One"), nullptr);

    engine::LogCapture log;
    // Handled like an unknown name: the operation comes back done and failed, and the log gives
    // the number.
    auto missing = SceneManager::LoadSceneAsync(7);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(log.Contains("no scene number 7"));
    // The list belongs to SceneManager and not to the test, so it is emptied again for the tests
    // that follow.
    SceneManager::SetBuildList({});
}

TEST_F(SceneLifecycle, AsyncLoadAllowedFromTheStartSwitchesAtTheFirstFrameEndAndQueuedLoadsFollowInOrder) {
    SceneManager::RegisterScene("queue_a", [] { GameObject::Create("A"); });
    SceneManager::RegisterScene("queue_b", [] { GameObject::Create("B"); });
    std::vector<std::string> loaded;
    const int listener = SceneManager::AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });
    auto first = SceneManager::LoadSceneAsync("queue_a");
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("queue_b");
    Frames(2);
    // The held load blocks the one behind it.
    EXPECT_TRUE(loaded.empty());
    // The second load was never held itself; it waits because loads are carried out in the order
    // they were asked for.
    EXPECT_FALSE(second->IsDone());
    first->SetAllowSceneActivation(true);
    // Once the first is released, one frame end carries out both loads, each with its own loaded
    // event, and the later scene stays.
    Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"queue_a", "queue_b"}));
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "queue_b");
    // The listener writes to a local vector, so it has to go before the vector does.
    SceneManager::RemoveSceneLoadedListener(listener);
}

TEST_F(SceneLifecycle, FindObjectOfTypeSeesOnlyActiveObjectsUnlessAsked) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Partner>();
    hidden->SetActive(false);
    // The object's switch decides here: Partner itself is still enabled, but it sits on an
    // inactive object.
    EXPECT_EQ(SceneManager::FindObjectOfType<Partner>(), nullptr);
    EXPECT_NE(SceneManager::FindObjectOfType<Partner>(true), nullptr);
    auto* shown = GameObject::Create("Shown")->AddComponent<Partner>();
    EXPECT_EQ(SceneManager::FindObjectOfType<Partner>(), shown);
    // Asking for inactive ones too finds the hidden and the shown Partner.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Partner>(true).size(), 2u);
}

TEST_F(SceneLifecycle, PrefabInstancesKnowTheirPrefabAndAwakeOnceBuilt) {
    bool partnerSeen = false;
    auto prefab = engine::Prefab::Register("test_crate", [&](engine::Transform* parent) {
        auto* root = GameObject::Create("Crate", parent);
        // Partner is added on the next line, so it can be seen here only if Awake waits until the
        // builder has returned.
        root->AddComponent<Probe>()->onAwake = [&](Probe& p) { partnerSeen = p.GetComponent<Partner>() != nullptr; };
        root->AddComponent<Partner>();
        GameObject::Create("Lid", root);
        return root;
    });
    ASSERT_TRUE(prefab.IsValid());
    // The id follows from the name, so it can be worked out without holding the prefab.
    EXPECT_EQ(prefab.GetId(), engine::Prefab::IdForName("test_crate"));
    EXPECT_EQ(engine::Prefab::Find("test_crate"), prefab);
    auto* shelf = GameObject::Create("Shelf");
    GameObject* a = prefab.Instantiate(shelf);
    GameObject* b = prefab.Instantiate(shelf);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(partnerSeen);
    EXPECT_EQ(a->GetTransform()->Parent(), shelf->GetTransform());
    EXPECT_EQ(a->PrefabId(), prefab.GetId());
    EXPECT_EQ(engine::Prefab::Of(b), prefab);
    // Only the root of an instance carries the prefab's id; the parts built under it have 0.
    EXPECT_EQ(a->GetTransform()->Find("Lid")->GetGameObject()->PrefabId(), 0);
    // Each call builds a new Crate under the shelf, so two calls leave two children.
    EXPECT_EQ(shelf->GetTransform()->ChildCount(), 2);
}

TEST_F(SceneLifecycle, InvalidPrefabIsLoggedAndBuildsNothing) {
    engine::LogCapture log;
    // A default-made Prefab was never registered and has no builder to run.
    EXPECT_EQ(engine::Prefab().Instantiate(), nullptr);
    // A builder may hand back null; registering it is accepted, and Instantiate then passes the
    // null on to its caller.
    auto empty = engine::Prefab::Register("test_empty", [](engine::Transform*) { return nullptr; });
    EXPECT_EQ(empty.Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains("Prefab.Instantiate"));
}

TEST_F(SceneLifecycle, InstanceIdsAreUniqueAndHandlesCompareByTarget) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceId(), b->GetInstanceId());
    // An object and its transform are numbered from the same set of ids, so the two never share
    // one.
    EXPECT_NE(a->GetInstanceId(), a->GetTransform()->GetInstanceId());
    Handle<GameObject> ha(a);
    Handle<GameObject> ha2(a);
    EXPECT_TRUE(ha == ha2);
    EXPECT_FALSE(ha == Handle<GameObject>(b));
    // A second way to watch the object, which expires without keeping it alive.
    auto life = a->Lifetime();
    Object::Destroy(a);
    Frame();
    EXPECT_TRUE(life.expired());
    // Once the target is gone, a handle equals null and an empty handle, even though it was made
    // from a real object. A comparison with null therefore also answers whether the object still
    // exists.
    EXPECT_TRUE(ha == nullptr);
    EXPECT_TRUE(ha == Handle<GameObject>());
}

}  // namespace
