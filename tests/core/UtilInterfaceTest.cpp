/*
 * Exercises the Util helpers that act on live UI and scene objects: scrolling, event trigger
 * listeners, giving pooled children back, and two timed routines. The base fixture builds a
 * canvas, creates an owner component to start routines on and runs one frame; the scroll fixture
 * puts a scroll view on top of that. Routines started on the owner then advance with the frames a
 * test runs.
 */
#include <gtest/gtest.h>

#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using velmora::Util;
using velmora::VelmoraPoolManager;

namespace {

class Owner : public engine::Component {};
class Marker : public engine::Component {};

class UtilInterfaceTest : public uitest::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Owner>();
        // Leaves a frame time of 0.1 s behind for code that runs before the test's next frame,
        // such as ScrollGamepad or the first step of a routine.
        Frame(0.1f);
    }
    Owner* owner = nullptr;
};

// A 300 x 400 view over content 1000 high and 900 wide.
class UtilScrollTest : public UtilInterfaceTest {
protected:
    void SetUp() override {
        UtilInterfaceTest::SetUp();
        auto* view = uitest::Panel("View", canvas->GetGameObject(), {100, 100}, {300, 400});
        scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
        // Larger than the view by 600 on both axes, so that both normalised positions have room to
        // move.
        auto* content = uitest::Rect("Content", view->GetGameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {900, 1000});
        scroll->SetContent(content);
    }
    engine::ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(UtilScrollTest, ScrollHelpersClampAndResetTheHorizontalPosition) {
    struct Case {
        const char* what;
        float from;
        void (*scroll)(engine::ScrollRect*);
        float expected;
    };
    // Position 1 is the top and 0 the bottom, so down subtracts: 0.5 - 0.25 = 0.25, while 0.2 -
    // 0.3 is held at 0 and 0.8 + 0.5 at 1. The lambdas capture nothing, which lets them convert to
    // the plain function pointer in Case.
    const Case cases[] = {
        {"down past the bottom", 0.2f, [](engine::ScrollRect* s) { Util::ScrollDown(s, 0.3f); }, 0.0f},
        {"down", 0.5f, [](engine::ScrollRect* s) { Util::ScrollDown(s, 0.25f); }, 0.25f},
        {"up past the top", 0.8f, [](engine::ScrollRect* s) { Util::ScrollUp(s, 0.5f); }, 1.0f},
        // Frame time 0.1 s x speed 2 x direction 1 = 0.2 down.
        {"gamepad down", 0.5f, [](engine::ScrollRect* s) { Util::ScrollGamepad(s, 1.0f, 2.0f); }, 0.3f},
        {"gamepad up past the top", 0.9f, [](engine::ScrollRect* s) { Util::ScrollGamepad(s, -1.0f, 2.0f); }, 1.0f},
    };
    for (const Case& c : cases) {
        // Sets the horizontal position away from 0 again, as the 0 expected below could otherwise
        // be left over from the previous case.
        scroll->SetNormalizedPosition({0.6f, c.from});
        c.scroll(scroll);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f) << c.what;
    }
    // With a null view there is no state to check; the call only has to return.
    Util::ScrollUp(nullptr, 1.0f);
}

TEST_F(UtilInterfaceTest, EventTriggerListenerCallsBackAndNeedsACallback) {
    auto* trigger = GameObject::Create("Hint")->AddComponent<engine::EventTrigger>();
    int clicks = 0;
    Util::AddEventTriggerListener(trigger, engine::EventTrigger::Type::PointerClick, [&] { ++clicks; });
    // An empty callback is dropped at registration, so it adds nothing to the count.
    Util::AddEventTriggerListener(trigger, engine::EventTrigger::Type::PointerEnter, {});
    EXPECT_EQ(trigger->CallbackCount(engine::EventTrigger::Type::PointerClick), 1);
    EXPECT_EQ(trigger->CallbackCount(engine::EventTrigger::Type::PointerEnter), 0);
    engine::PointerEventData data;
    trigger->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UtilInterfaceTest, ReturnAllChildrenGivesPooledChildrenBackAndDetachesTheRest) {
    const engine::Prefab row = engine::Prefab::Register("UtilTestRow", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Row", parent);
        go->AddComponent<Marker>();
        return go;
    });
    const engine::Prefab plain = engine::Prefab::Register("UtilTestPlain", [](engine::Transform* parent) {
        return GameObject::Create("Plain", parent);
    });
    engine::Transform* list = GameObject::Create("List")->GetTransform();
    GameObject* a = VelmoraPoolManager::Create(row, Vector3(), 0.0f);
    GameObject* b = VelmoraPoolManager::Create(plain, Vector3(), 0.0f);
    GameObject* c = VelmoraPoolManager::Create(row, Vector3(), 0.0f);
    GameObject* stranger = GameObject::Create("Stranger", list);
    // New pool copies start out under the pool, so they have to be moved into the list; stranger
    // was created there.
    for (GameObject* go : {a, b, c}) go->GetTransform()->SetParent(list);

    // Of the four children only a and c carry Marker. Both go idle and also leave the list, which
    // takes the count from 4 to 2. VelmoraPoolManager::Return alone keeps a copy's parent, so the
    // detaching is the helper's own step.
    Util::ReturnAllChildrenOfType<Marker>(list);
    EXPECT_EQ(list->ChildCount(), 2);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(c->IsActiveSelf());
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(row), 2u);

    // Without a type, b goes back to the pool as well. The pool did not make stranger, so that one
    // is only detached and stays active with no parent.
    Util::ReturnAllChildren(list);
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_EQ(stranger->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(stranger->IsActiveSelf());
}

TEST_F(UtilInterfaceTest, FadeColorEasesToTheEndColourAndCallsBack) {
    auto* image = uitest::Panel("Fade", canvas->GetGameObject(), {0, 0}, {10, 10});
    int calls = 0;
    // The first step runs inside StartRoutine and counts the frame from SetUp, so 0.1 s of the 0.2
    // s fade has passed before another frame runs.
    owner->StartRoutine(Util::FadeColor(image, 0.2f, Color(1, 0, 0, 1), Util::TRANSPARENT, false, [&] { ++calls; }));
    // Half the time gone: smoothstep 0.5.
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-5f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5f);
    // Runs past the end of the fade, to show that the callback comes once and is not repeated on
    // later frames.
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image->GetColor(), Util::TRANSPARENT);
}

TEST_F(UtilInterfaceTest, ExpandTextReachesTheTargetThenReturns) {
    engine::RectTransform* rect = uitest::Rect("Text", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 20});
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetColor(Color::White());
    const Color gold(1.0f, 0.8f, 0.0f, 1.0f);
    owner->StartRoutine(Util::ExpandText(label, gold, Vector3(1.5f, 1.5f, 1.0f), 0.2f, 0.5f, false));
    Frame(0.1f);
    // 0.2 s in: the target look.
    EXPECT_NEAR(label->GetColor().b, 0.0f, 1e-5f);
    EXPECT_NEAR(rect->LocalScale().x, 1.5f, 1e-5f);
    // The target look is not held: one frame later the scale is already between 1.5 and 1.
    Frame(0.1f);
    EXPECT_GT(rect->LocalScale().x, 1.0f);
    EXPECT_LT(rect->LocalScale().x, 1.5f);
    // With the frame above this makes 0.6 s since the target, enough for the 0.5 s return, which
    // must end exactly on the starting colour and scale.
    Frames(5, 0.1f);
    EXPECT_EQ(label->GetColor(), Color::White());
    EXPECT_EQ(rect->LocalScale(), Vector3::One());
}
