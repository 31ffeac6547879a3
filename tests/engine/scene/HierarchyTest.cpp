/*
 * Pins down how the object tree behaves: how active state spreads to children, how siblings are
 * ordered, how objects and components are found, and how positions, rotations and scales combine
 * down the chain. The tests build small trees, change a link or a flag, and then read the result
 * from the tree itself or from the journal, in which the Probe components record their hooks as
 * "Object:Hook". Many hooks are expected inside the call that causes them, so it matters whether a
 * check stands before or after Frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestSupport.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using scenetest::IndexOf;
using scenetest::Probe;

namespace {

class Hierarchy : public scenetest::SceneTest {};

// Compares with a tolerance because rotation in float leaves small remainders: the cosine of 90
// degrees does not come out as exactly 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Hierarchy, DeactivatingAParentDisablesTheSubtreeAndStopsItsUpdates) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent);
    auto* probe = child->AddComponent<Probe>();
    Frame();
    ASSERT_EQ(probe->updates, 1);

    parent->SetActive(false);
    // The child's own flag is untouched; it is inactive through its parent alone, and that is
    // enough to send OnDisable and stop updates.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_GE(IndexOf(journal(), "Child:OnDisable"), 0);
    Frames(2);
    EXPECT_EQ(probe->updates, 1);

    // A child switched off on its own stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // The one OnEnable is from the child's creation. The parent's return adds none, because the
    // child's own flag is now off.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Child:OnEnable"), 1);
    child->SetActive(true);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Child:OnEnable"), 2);
    Frame();
    EXPECT_EQ(probe->updates, 2);
    // Being enabled a second time repeats OnEnable but not Start.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Child:Start"), 1);
}

TEST_F(Hierarchy, AwakeWaitsUntilTheObjectIsFirstActive) {
    auto* dormant = GameObject::Create("Dormant");
    // Switched off before the probe is added, so the component arrives on an object that has not
    // been active with it.
    dormant->SetActive(false);
    auto* probe = dormant->AddComponent<Probe>();
    Frame();
    EXPECT_EQ(IndexOf(journal(), "Dormant:Awake"), -1);
    EXPECT_EQ(probe->updates, 0);
    dormant->SetActive(true);
    // Awake runs inside SetActive, with no frame needed.
    EXPECT_GE(IndexOf(journal(), "Dormant:Awake"), 0);
    Frame();
    EXPECT_EQ(probe->updates, 1);
    // Never awake, never destroyed-hooked.
    auto* never = GameObject::Create("Never");
    never->SetActive(false);
    never->AddComponent<Probe>();
    engine::Object::Destroy(never);
    Frame();
    EXPECT_EQ(IndexOf(journal(), "Never:OnDestroy"), -1);
}

TEST_F(Hierarchy, DisabledComponentGetsNoUpdatesButKeepsItsObject) {
    auto* go = GameObject::Create("Go");
    auto* probe = go->AddComponent<Probe>();
    // The probe was enabled when it was added, so switching it off sends OnDisable at once,
    // although Start has not run yet.
    probe->SetEnabled(false);
    EXPECT_GE(IndexOf(journal(), "Go:OnDisable"), 0);
    Frame();
    EXPECT_EQ(probe->updates, 0);
    EXPECT_EQ(IndexOf(journal(), "Go:Start"), -1);  // Start waits for the first enabled frame
    probe->SetEnabled(true);
    Frame();
    EXPECT_EQ(probe->updates, 1);
    EXPECT_GE(IndexOf(journal(), "Go:Start"), 0);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("Go");
    go->AddComponent<Probe>();
    // The move itself sends OnDisable: the object's own flag stays on, but its new parent is
    // inactive.
    go->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_FALSE(go->IsActiveInHierarchy());
    EXPECT_GE(IndexOf(journal(), "Go:OnDisable"), 0);
    // Find skips inactive objects unless its second argument is true.
    EXPECT_EQ(GameObject::Find("Hidden/Go"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden/Go", true), go);
}

TEST_F(Hierarchy, ParentCyclesAreRefused) {
    engine::LogCapture log;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    // B is already under A, so this would close a loop. The refused call must leave both existing
    // links as they were and log a message.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
    EXPECT_TRUE(log.Contains("Transform.SetParent"));
}

TEST_F(Hierarchy, SiblingOrderCanBeReadAndChanged) {
    auto* parent = GameObject::Create("Parent");
    Transform* p = parent->GetTransform();
    for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, parent);
    // Joins the children's names in sibling order, so that one string shows the whole order.
    auto names = [&] {
        std::string out;
        for (Transform* t : p->Children()) out += t->Name();
        return out;
    };
    EXPECT_EQ(names(), "abcd");
    // The index is the place the child has after the move: d goes from 3 to 1, and b and c each
    // move back by one.
    p->Find("d")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "adbc");
    p->Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "dbca");
    p->Find("c")->SetAsFirstSibling();
    EXPECT_EQ(names(), "cdba");
    p->Find("b")->SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(names(), "cdab");
    EXPECT_EQ(p->Find("a")->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(0)->Name(), "c");
    // Four children have the indices 0 to 3; one past the end gives null.
    EXPECT_EQ(p->GetChild(4), nullptr);
    // Roots have an order too.
    auto* second = GameObject::Create("SecondRoot");
    // Only roots count here: Parent is 0 and its four children are not in the list, so the second
    // root is 1.
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);
    second->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(engine::SceneManager::GetRootObjects().front(), second);
}

TEST_F(Hierarchy, FindFollowsPathsAndTriesEverySameNamedBranch) {
    auto* canvas = GameObject::Create("Canvas");
    GameObject::Create("Panel", canvas);  // a first Panel without a Button
    auto* panel = GameObject::Create("Panel", canvas);
    auto* button = GameObject::Create("Button", panel);
    // The first Panel has no Button, so the search must go back and try the next child of the same
    // name instead of giving up.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Button"), button);
    // A search from a Transform starts at its children, so the path leaves out Canvas itself.
    EXPECT_EQ(canvas->GetTransform()->Find("Panel/Button"), button->GetTransform());
    EXPECT_EQ(GameObject::Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find(""), nullptr);
    button->SetTag("map_part");
    EXPECT_EQ(GameObject::FindWithTag("map_part"), button);
    EXPECT_TRUE(button->CompareTag("map_part"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("map_part").size(), 1u);
}

TEST_F(Hierarchy, ComponentSearchesWalkChildrenAndParents) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root);
    auto* leaf = GameObject::Create("Leaf", mid);
    auto* deep = leaf->AddComponent<Probe>("deep");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), deep);
    mid->SetActive(false);
    // The leaf is still switched on itself, but its inactive parent hides it from a search that
    // does not ask for inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), deep);
    auto* top = root->AddComponent<Probe>("top");
    // The search upwards begins with the object itself, so the leaf finds its own probe before the
    // one on the root. Mid has none and goes on to the root.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), deep);
    EXPECT_EQ(mid->GetComponentInParent<Probe>(), top);
    // The root's own probe counts as well, so the result is top and deep.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
}

// One parent and child placement with the world result it must give. Rotations are in degrees, and
// a positive one turns the x axis towards the y axis; parentPosition is the parent's place in the
// world, not under its own parent.
struct TransformCase {
    const char* what;
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    float childRotation;
    Vector3 expectedWorld;
    float expectedRotation;
};

class WorldTransforms : public scenetest::SceneTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(WorldTransforms, ChildWorldPositionFollowsTheParent) {
    const TransformCase& c = GetParam();
    auto* grand = GameObject::Create("Grand");
    auto* parent = GameObject::Create("Parent", grand);
    grand->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Grand already adds 1 to x, so it is taken off here: {10, -5, 1} becomes the local {9, -5,
    // 1}. The extra level makes sure the world position follows the whole chain and not just the
    // direct parent.
    parent->GetTransform()->SetLocalPosition(c.parentPosition - Vector3(1.0f, 0.0f, 0.0f));
    parent->GetTransform()->SetLocalRotation(c.parentRotation);
    parent->GetTransform()->SetLocalScale(c.parentScale);
    auto* child = GameObject::Create("Child", parent);
    Transform* t = child->GetTransform();
    t->SetLocalPosition(c.childLocal);
    t->SetLocalRotation(c.childRotation);
    ExpectNear(t->Position(), c.expectedWorld);
    EXPECT_NEAR(t->Rotation(), c.expectedRotation, 1e-4f);

    // Setting the world position back gives the same local position.
    t->SetPosition(c.expectedWorld);
    // The inverse way, for "scaled then rotated": {5, 7, 2} less the parent's {5, 5, 0} is {0, 2,
    // 2}, turned back by 90 it is {2, 0, 2}, and divided by 2 it is {1, 0, 1}. No case has a scale
    // of 0, which could not be undone.
    ExpectNear(t->LocalPosition(), c.childLocal);
    ExpectNear(t->InverseTransformPoint(t->TransformPoint({2.0f, -3.0f, 1.0f})), {2.0f, -3.0f, 1.0f});
}

// Scale comes first, then rotation, then the parent's position. In "scaled then rotated" {1, 0, 1}
// doubles to {2, 0, 2}, turns to {0, 2, 2} and moves to {5, 7, 2}. Rotations add up without
// wrapping at 180, as 180 and 30 giving 210 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldTransforms,
    ::testing::Values(
        TransformCase{"identity", {0, 0, 0}, 0, {1, 1, 1}, {2, 3, 4}, 0, {2, 3, 4}, 0},
        TransformCase{"translated", {10, -5, 1}, 0, {1, 1, 1}, {2, 3, 4}, 15, {12, -2, 5}, 15},
        TransformCase{"rotated 90", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, 0, {0, 1, 0}, 90},
        TransformCase{"rotated 180", {1, 1, 0}, 180, {1, 1, 1}, {1, 2, 0}, 30, {0, -1, 0}, 210},
        TransformCase{"scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 5}, 0, {2, 3, 5}, 0},
        TransformCase{"scaled then rotated", {5, 5, 0}, 90, {2, 2, 2}, {1, 0, 1}, -90, {5, 7, 2}, 0},
        TransformCase{"mirrored", {0, 0, 0}, 0, {-1, 1, 1}, {3, 1, 0}, 0, {-3, 1, 0}, 0}),
    [](const ::testing::TestParamInfo<TransformCase>& info) {
        // GoogleTest does not accept spaces in the names of parameterised tests, so "rotated 90"
        // becomes "rotated_90".
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(Hierarchy, SetParentKeepsTheWorldPlacementUnlessAskedNotTo) {
    auto* a = GameObject::Create("A");
    a->GetTransform()->SetLocalPosition({10, 0, 0});
    a->GetTransform()->SetLocalRotation(90);
    a->GetTransform()->SetLocalScale({2, 2, 1});
    auto* kept = GameObject::Create("Kept");
    kept->GetTransform()->SetLocalPosition({3, 4, 0});
    // Keeping the world placement means new local values: the offset {-7, 4, 0} from A, turned
    // back by 90 and halved, is {2, 3.5, 0}.
    kept->GetTransform()->SetParent(a->GetTransform());
    ExpectNear(kept->GetTransform()->Position(), {3, 4, 0});
    EXPECT_NEAR(kept->GetTransform()->Rotation(), 0.0f, 1e-4f);
    ExpectNear(kept->GetTransform()->LossyScale(), {1, 1, 1});
    auto* moved = GameObject::Create("Moved");
    moved->GetTransform()->SetLocalPosition({3, 4, 0});
    moved->GetTransform()->SetParent(a->GetTransform(), false);
    ExpectNear(moved->GetTransform()->LocalPosition(), {3, 4, 0});
    // Here the local values stay and the world place changes: {3, 4, 0} doubles to {6, 8, 0},
    // turns to {-8, 6, 0} and moves by 10 in x.
    ExpectNear(moved->GetTransform()->Position(), {2, 6, 0});
}

}  // namespace
