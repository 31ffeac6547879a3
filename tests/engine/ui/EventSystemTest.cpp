/*
 * Drives a pointer over small UI scenes and checks who hears about it: button clicks, hover,
 * bubbling, selection, drags and trigger callbacks. The fixture's Pointer, Click and Tap helpers
 * feed in positions and button states, and the buttons answer through click counters and their
 * visible state. Recorder components write to one shared log instead, so a test can compare the
 * order of events across several objects. That log outlives a single test, so SetUp empties it
 * before the test body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

using engine::Button;
using engine::Canvas;
using engine::EventSystem;
using engine::EventTrigger;
using engine::GameObject;
using engine::PointerEventData;

namespace {

// The list is a function-local static handed out by reference, so recorders on different objects
// append to the same log and their relative order is kept.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes "<object>:<event>" for every event it receives.
class Recorder : public engine::Component,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::SelectHandler,
                 public engine::DeselectHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // Any button other than the right one is logged as "click", so a middle click would look like
    // a left one here.
    void OnPointerClick(PointerEventData& d) override {
        Write(d.button == PointerEventData::Button::Right ? "rightclick" : "click");
    }
    void OnSelect() override { Write("select"); }
    void OnDeselect() override { Write("deselect"); }

private:
    void Write(const std::string& e) { Events().push_back(Name() + ":" + e); }
};

class EventSystemTest : public uitest::CanvasTest {
protected:
    // The log is static and keeps the entries of earlier tests in the same process. Without the
    // clear, the exact comparisons below would depend on which tests ran before.
    void SetUp() override {
        CanvasTest::SetUp();
        Events().clear();
    }
    // Builds a 100 x 50 panel with its lower-left corner at pos. At {100, 100} it covers x
    // 100..200 and y 100..150, so {150, 125} is its centre. The listener holds the raw counter
    // pointer, so the counter must live as long as the button can be clicked. Two buttons may
    // share one counter.
    Button* MakeButton(const std::string& name, engine::Vector2 pos, int* clicks) {
        auto* image = uitest::Panel(name, canvas->GetGameObject(), pos, {100, 50});
        auto* button = image->GetGameObject()->AddComponent<Button>();
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
};

}  // namespace

TEST_F(EventSystemTest, ButtonClicksOnlyOnPressAndReleaseOverItWhileInteractable) {
    int clicks = 0;
    Button* button = MakeButton("Ok", {100, 100}, &clicks);
    Click({150, 125});
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click.
    Pointer({150, 125}, true);
    // The press began on the button, but {500, 500} lies outside its rectangle, so the release
    // completes nothing.
    Pointer({500, 500}, false);
    EXPECT_EQ(clicks, 1);

    // Pressed elsewhere and released over it: no click either.
    Pointer({500, 500}, true);
    Pointer({150, 125}, false);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Click({150, 125});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Disabled);

    // The button's own flag is restored first, so that in the next step the group alone holds the
    // click back.
    button->SetInteractable(true);
    auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The group sits on the canvas object, an ancestor of the button: being interactable depends
    // on the groups above as well as on the button's own flag.
    group->SetInteractable(false);
    Click({150, 125});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);

    // A press and release inside one frame is still a click.
    Tap({150, 125});
    EXPECT_EQ(clicks, 2);

    // The right button does not press a button.
    Tap({150, 125}, engine::MouseButton::Right);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerAndHoverCoversTheChain) {
    auto* panel = uitest::Panel("Panel", canvas->GetGameObject(), {0, 0}, {400, 400});
    panel->GetGameObject()->AddComponent<Recorder>();
    auto* icon = uitest::Panel("Icon", panel->GetGameObject(), {10, 10}, {50, 50});
    auto* other = uitest::Panel("Other", canvas->GetGameObject(), {1000, 0}, {100, 100});
    other->GetGameObject()->AddComponent<Recorder>();

    // Makes sure the icon is what the pointer hits. If the panel were hit directly, the events
    // below would prove nothing about bubbling.
    ASSERT_EQ(EventSystem::Current().Raycast({30, 30}), icon->GetGameObject());
    Pointer({30, 30}, false);  // over the icon, which has no handlers: the panel hears it
    Pointer({30, 30}, true);
    Pointer({30, 30}, false);
    Pointer({200, 200}, false);  // still inside the panel: no new enter
    // Leaving one object for another in a single move reports the exit of the old one before the
    // enter of the new one.
    Pointer({1050, 50}, false);
    Pointer({1500, 500}, false);
    // The recorder also handles selection, yet no "select" appears: pressing a plain panel does
    // not select it.
    const std::vector<std::string> expected = {"Panel:enter", "Panel:down", "Panel:up", "Panel:click",
                                               "Panel:exit", "Other:enter", "Other:exit"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(EventSystemTest, RightClicksReachClickHandlersWithTheirButton) {
    auto* slot = uitest::Panel("Slot", canvas->GetGameObject(), {0, 0}, {64, 64});
    slot->GetGameObject()->AddComponent<Recorder>();
    // No move comes before the tap, so the enter has to be produced by the tap itself, ahead of
    // the press.
    Tap({32, 32}, engine::MouseButton::Right);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Slot:enter", "Slot:down", "Slot:up", "Slot:rightclick"}));
}

TEST_F(EventSystemTest, SelectionEventsFireOnceWhenTheSelectionChanges) {
    auto* a = uitest::Panel("A", canvas->GetGameObject(), {0, 0}, {100, 100});
    auto* b = uitest::Panel("B", canvas->GetGameObject(), {200, 0}, {100, 100});
    a->GetGameObject()->AddComponent<Recorder>();
    b->GetGameObject()->AddComponent<Recorder>();
    auto& es = EventSystem::Current();

    es.SetSelectedGameObject(a->GetGameObject());
    es.SetSelectedGameObject(a->GetGameObject());  // already selected: nothing
    // The old object hears its deselect before the new one hears its select. The five calls here
    // give four events, because the repeated object and the repeated null change nothing.
    es.SetSelectedGameObject(b->GetGameObject());
    es.SetSelectedGameObject(nullptr);
    es.SetSelectedGameObject(nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"A:select", "A:deselect", "B:select", "B:deselect"}));
    EXPECT_EQ(es.SelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PressingAButtonSelectsItAndPressingNothingDeselects) {
    int clicks = 0;
    Button* ok = MakeButton("Ok", {100, 100}, &clicks);
    Button* cancel = MakeButton("Cancel", {300, 100}, &clicks);
    auto& es = EventSystem::Current();

    Click({150, 125});
    EXPECT_EQ(es.SelectedGameObject(), ok->GetGameObject());
    EXPECT_EQ(ok->CurrentState(), engine::Selectable::State::Highlighted);  // pointer still over it
    Pointer({1000, 1000}, false);
    // With the pointer gone, the selected look shows through. While both apply, as two lines up,
    // highlighted wins over selected.
    EXPECT_EQ(ok->CurrentState(), engine::Selectable::State::Selected);

    Click({350, 125});
    EXPECT_EQ(es.SelectedGameObject(), cancel->GetGameObject());
    // No graphic lies at {1000, 1000}, so this press clears the selection instead of leaving it on
    // Cancel.
    Click({1000, 1000});
    EXPECT_EQ(es.SelectedGameObject(), nullptr);
    EXPECT_EQ(ok->CurrentState(), engine::Selectable::State::Normal);

    // A destroyed selection reads as none.
    es.SetSelectedGameObject(ok->GetGameObject());
    engine::Object::Destroy(ok->GetGameObject());
    // The selection is read after a frame has run, so the test covers the state once the destroy
    // has been processed, not the moment right after the call.
    Frame();
    EXPECT_EQ(es.SelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PressedLookShowsWhileHeldOverTheButton) {
    int clicks = 0;
    Button* ok = MakeButton("Ok", {100, 100}, &clicks);
    auto* image = ok->GetGameObject()->GetComponent<engine::RawImage>();
    Pointer({150, 125}, false);
    EXPECT_EQ(image->Tint(), ok->Colors().highlighted);
    Pointer({150, 125}, true);
    EXPECT_EQ(image->Tint(), ok->Colors().pressed);
    Pointer({150, 125}, false);
    // The pointer still rests on the button here, so the disabled tint has to win over the
    // highlighted one.
    ok->SetInteractable(false);
    EXPECT_EQ(image->Tint(), ok->Colors().disabled);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonUnderThePointer) {
    auto* viewport = uitest::Panel("View", canvas->GetGameObject(), {0, 0}, {300, 300});
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    // Anchored to the view's top edge and stretched to its width, the content is 1000 high and
    // spans y -700..300 in canvas units. The row at content y 900 therefore lies at 200..300, with
    // onRow halfway up it.
    auto* content = uitest::Rect("Content", viewport->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    int clicks = 0;
    auto* row = uitest::Panel("Row", content, {0, 900}, {300, 100});
    row->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // The row sits at the top of the view: content y 900..1000 of 1000, view shows the top 300.
    const engine::Vector2 onRow{150, 250};
    ASSERT_EQ(EventSystem::Current().Raycast(onRow), row->GetGameObject());

    Pointer(onRow, true);
    Pointer({150, 255}, true);  // under the drag threshold: still a press
    Pointer(onRow, false);
    EXPECT_EQ(clicks, 1);

    Pointer(onRow, true);
    Pointer({150, 290}, true);  // past the threshold: the scroll view takes it
    // The content has followed the pointer by 40, so the row now covers y 240..340 and is still
    // under the pointer. The missing click is thus due to the drag, not to a release outside the
    // button.
    Pointer({150, 290}, false);
    EXPECT_EQ(clicks, 1);
    // The full 40 units from the press count, including those below the threshold. The earlier
    // 5-unit wobble moved nothing, or the sum would differ.
    EXPECT_NEAR(content->AnchoredPosition().y, 40.0f, 0.001f);  // dragged up by 40 units
}

TEST_F(EventSystemTest, EventTriggerEntriesCanBeClearedAndRebound) {
    auto* icon = uitest::Panel("Icon", canvas->GetGameObject(), {0, 0}, {100, 100});
    auto* trigger = icon->GetGameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger->Add(EventTrigger::Type::PointerClick, [&](PointerEventData&) { heard.push_back("old click"); });
    trigger->Add(EventTrigger::Type::PointerEnter, [&](PointerEventData&) { heard.push_back("enter"); });
    Click({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "old click"}));

    heard.clear();
    trigger->Clear(EventTrigger::Type::PointerClick);
    EXPECT_EQ(trigger->CallbackCount(EventTrigger::Type::PointerClick), 0);
    EXPECT_EQ(trigger->CallbackCount(EventTrigger::Type::PointerEnter), 1);
    trigger->Add(EventTrigger::Type::PointerClick, [&](PointerEventData&) { heard.push_back("new click"); });
    // The pointer has rested on the icon since the last click, so there is no new enter, although
    // that callback is still registered.
    Click({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"new click"}));

    // A callback may clear and rebind its own trigger while it runs; the change shows next time.
    heard.clear();
    trigger->ClearAll();
    trigger->Add(EventTrigger::Type::PointerClick, [&](PointerEventData&) {
        heard.push_back("once");
        // This removes the callback that is running at that moment. The replacement is not called
        // for the same click, so the first click logs just "once" and the second "then".
        trigger->ClearAll();
        trigger->Add(EventTrigger::Type::PointerClick, [&](PointerEventData&) { heard.push_back("then"); });
    });
    Click({50, 50});
    Click({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "then"}));

    // Pointer exit fires when the pointer leaves.
    heard.clear();
    // The pointer is already over the icon when this is added; leaving still reports the exit to
    // it.
    trigger->Add(EventTrigger::Type::PointerExit, [&](PointerEventData&) { heard.push_back("exit"); });
    Pointer({500, 500}, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit"}));
}

TEST_F(EventSystemTest, TheFrameLoopReadsTheMouseWithYFlippedToUiSpace) {
    int clicks = 0;
    MakeButton("Ok", {100, 100}, &clicks);
    // Window pixels have y down: 1080 - 125 = 955.
    engine::ScriptedInput::MoveMouse(150, 955);
    // The scripted mouse state takes effect when a frame reads it, so move, press and release get
    // a frame each and the loop sees them in that order.
    Frame();
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    Frame();
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(EventSystem::Current().PointerPosition().y, 125.0f, 0.001f);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi());
}
