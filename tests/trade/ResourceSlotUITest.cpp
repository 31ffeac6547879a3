/*
 * Presses container window slots and checks the two-step rule: a first press selects the slot and
 * shows its hint, and a second press on the same slot moves goods into the container that moveInto
 * points at. The tests fill containers, open windows on them and then read the amounts, the
 * recorded hovers and clicks, and the selection. That selection is static in ResourceSlotUI, so
 * every window shares one. It has to be dropped when its stack, its slot or its window goes away,
 * and the later tests take these cases one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "tests/trade/ContainerWindowFixture.h"

using namespace velmora;
using containertest::Call;
using containertest::ContainerWindowTest;

namespace {

class ResourceSlotUITest : public ContainerWindowTest {
protected:
    void SetUp() override {
        ContainerWindowTest::SetUp();
        // The target has to be set before a second press. A test that needs stock as a source
        // points moveInto at another container first.
        moveInto = &stock;
    }
    // Both references are bound while the fixture is constructed, after the base class and before
    // SetUp runs, so SetUp can already take the address of stock.
    ResourceContainer& hold = NewContainer(6);
    ResourceContainer& stock = NewContainer(6);
};

}  // namespace

TEST_F(ResourceSlotUITest, TheFirstPressShowsTheHintAndTheSecondMovesOneClickAmount) {
    Add(hold, "res_wood", 12);
    ResourceContainerUI* window = Open(hold);
    ResourceSlotUI* wood = window->GetSlot(0);

    wood->OnPress();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), wood);
    EXPECT_EQ(ResourceSlotUI::LastSelectedItem(), hold.GetItemAt(0));
    // A Call holds the window, the slot index and the amount. The first press reports only a
    // hover, with the amount 1 that a second press would move.
    EXPECT_EQ(hovers, (std::vector<Call>{{window, 0, 1}}));
    EXPECT_NE(ShownHint(), nullptr);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(hold.CountAmount("res_wood"), 12);

    wood->OnPress();
    EXPECT_EQ(clicks, (std::vector<Call>{{window, 0, 1}}));
    EXPECT_EQ(hold.CountAmount("res_wood"), 11);
    EXPECT_EQ(stock.CountAmount("res_wood"), 1);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), wood);
    EXPECT_EQ(wood->remainingItems->Text(), "11");

    // The action stays pressed for the rest of the test and raises the amount per press from 1 to
    // 10. After the single unit moved above, 11 - 10 leaves 1.
    engine::ScriptedInput::PressAction("L2Special");
    host->Step(1);
    wood->OnPress();
    EXPECT_EQ(clicks.back(), (Call{window, 0, 10}));
    EXPECT_EQ(hold.CountAmount("res_wood"), 1);
    // The slot stayed selected through both moves, so neither of them reported a new hover.
    EXPECT_EQ(hovers.size(), 1u);
}

TEST_F(ResourceSlotUITest, APressThatEmptiesTheSlotDropsTheSelectionAndTheHint) {
    Add(hold, "res_wood", 4);
    ResourceContainerUI* window = Open(hold);
    ResourceSlotUI* wood = window->GetSlot(0);
    engine::ScriptedInput::PressAction("L2Special");
    host->Step(1);

    wood->OnPress();
    ASSERT_NE(ShownHint(), nullptr);
    wood->OnPress();  // 10 asked, the 4 there move
    // The recorded amount is what really moved, 4, and not the 10 that were asked for.
    EXPECT_EQ(clicks, (std::vector<Call>{{window, 0, 4}}));
    EXPECT_EQ(stock.CountAmount("res_wood"), 4);
    EXPECT_EQ(hold.GetItemAt(0), nullptr);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);
    EXPECT_EQ(wood->GetItem(), nullptr);
    // The slot object outlives its stack, so its callback must be cleared along with the item.
    // Otherwise the next press could still try to move something.
    EXPECT_FALSE(wood->pressCallback);

    wood->OnPress();  // a blank slot neither selects nor moves
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ResourceSlotUITest, PressesLogTheCellAndTheMove) {
    // Growing the vector leaves null entries at 0 to 3, so only index 4 holds a stack. In rows of
    // three, index 4 is column 4 % 3 = 1 and row 4 / 3 = 1.
    hold.currentItems.resize(5);
    hold.currentItems[4] = std::make_unique<ResourceContainer::StoredItem>("res_apple", 3);  // column 1, row 1
    ResourceContainerUI* window = Open(hold);
    ASSERT_EQ(window->GetSlot(4)->indexX, 1);
    engine::LogCapture log;
    window->GetSlot(4)->OnPress();
    window->GetSlot(4)->OnPress();
    // The cell is logged on both presses, but the callback line only on the second, because the
    // first press just selects.
    EXPECT_EQ(log.Count("ResourceSlotUI.OnPress - x : 1, y : 1"), 2);
    EXPECT_EQ(log.Count("ResourceSlotUI.OnPress -Will call presCallback"), 1);
}

TEST_F(ResourceSlotUITest, APressElsewhereMovesTheOneSelectionThereEvenAcrossWindows) {
    Add(hold, "res_wood", 5);
    Add(hold, "res_apple", 5);
    Add(stock, "res_bread", 5);
    ResourceContainer& other = NewContainer(6);
    // Here stock is a source with its own window, so moves need a third container as their target.
    moveInto = &other;
    ResourceContainerUI* holdWindow = Open(hold);
    ResourceContainerUI* stockWindow = Open(stock);

    holdWindow->GetSlot(0)->OnPress();
    holdWindow->GetSlot(1)->OnPress();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), holdWindow->GetSlot(1));
    stockWindow->GetSlot(0)->OnPress();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), stockWindow->GetSlot(0));
    holdWindow->GetSlot(1)->OnPress();  // a first press again
    EXPECT_TRUE(clicks.empty());
    // Each of the four presses lands on a slot that is not selected at that moment, so each counts
    // as a first press: four hovers and no click.
    EXPECT_EQ(hovers, (std::vector<Call>{{holdWindow, 0, 1}, {holdWindow, 1, 1}, {stockWindow, 0, 1}, {holdWindow, 1, 1}}));
    EXPECT_NE(ShownHint(), nullptr);

    // A press on a blank slot drops the selection and its hint.
    holdWindow->GetSlot(4)->OnPress();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);
}

TEST_F(ResourceSlotUITest, TheSlotButtonAndTheBackgroundButtonAreWired) {
    Add(hold, "res_wood", 5);
    ResourceContainerUI* window = Open(hold);
    // Goes through the button component instead of calling OnPress, so the test fails if the
    // slot's button is not connected.
    window->GetSlot(0)->button->Press();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), window->GetSlot(0));
    ASSERT_NE(ShownHint(), nullptr);

    auto* backgroundButton = background->GetGameObject()->GetComponent<engine::Button>();
    ASSERT_NE(backgroundButton, nullptr);
    // The background button only clears the selection and its hint. It must not count as the
    // second press, so clicks stays empty.
    backgroundButton->Press();
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ResourceSlotUITest, TwoMouseClicksOnAScaledWindowsSlotSelectThenMove) {
    Add(hold, "res_wood", 5);
    Open(hold, {.scale = 2.f});
    host->Step(2);
    engine::UiDriver ui(*host);
    // The slot is found by its object path and clicked with the mouse, so the pointer has to hit
    // it at twice the normal scale. The first click only hovers, and the second moves one of the
    // 5.
    ASSERT_TRUE(ui.Click("Canvas/ContainerWindow/Slots/ResourceSlot"));
    ASSERT_NE(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(hovers.size(), 1u);
    EXPECT_TRUE(clicks.empty());
    ASSERT_TRUE(ui.Click("Canvas/ContainerWindow/Slots/ResourceSlot"));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(stock.CountAmount("res_wood"), 1);
}

TEST_F(ResourceSlotUITest, MultipleClicksStopOnceTheSlotRunsOut) {
    Add(hold, "res_wood", 3);
    ResourceContainerUI* window = Open(hold);
    ResourceSlotUI::MultipleClicksForLastResourcesSelected(5);  // nothing selected: nothing happens
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(hovers.empty());

    window->GetSlot(0)->OnPress();
    ResourceSlotUI::MultipleClicksForLastResourcesSelected(10);
    // Ten clicks are asked for, but each moves one unit and only 3 are there. The third empties
    // the slot and drops the selection, which leaves nothing for the other seven to act on.
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(stock.CountAmount("res_wood"), 3);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
}

TEST_F(ResourceSlotUITest, RefreshListenersGoOnTheSelectedWindowsContainerAndComeOffItLater) {
    Add(hold, "res_wood", 5);
    ResourceContainerUI* window = Open(hold);
    int heard = 0;
    auto unselected = ResourceSlotUI::AddRefreshListener([&heard] { ++heard; });
    // With no slot selected there is no container to listen to, so the subscription comes back
    // inactive.
    EXPECT_FALSE(unselected.IsActive());

    window->GetSlot(0)->OnPress();
    auto subscription = ResourceSlotUI::AddRefreshListener([&heard] { ++heard; });
    ASSERT_TRUE(subscription.IsActive());
    // The subscription keeps its own pointer to the container, which lets it be removed after the
    // selection has changed.
    EXPECT_EQ(subscription.container, &hold);
    Add(hold, "res_apple", 1);
    // Exactly one call: had the first, inactive subscription been attached as well, heard would be
    // 2.
    EXPECT_EQ(heard, 1);

    // The selection is gone by the time the listener is taken off: it still comes off its container.
    ResourceSlotUI::DeselectLastResourceSlot();
    ResourceSlotUI::RemoveRefreshListener(subscription);
    EXPECT_FALSE(subscription.IsActive());
    Add(hold, "res_apple", 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hold.onContainerChanged.ListenerCount(), 1u);  // the window's own
}

TEST_F(ResourceSlotUITest, RebuildingOrClosingTheSelectedSlotsWindowDropsTheSelection) {
    Add(hold, "res_wood", 5);
    Add(stock, "res_apple", 5);
    ResourceContainerUI* holdWindow = Open(hold);
    ResourceContainerUI* stockWindow = Open(stock);
    holdWindow->GetSlot(0)->OnPress();
    stockWindow->Refresh();  // another window's rebuild leaves it alone
    EXPECT_EQ(ResourceSlotUI::LastSelected(), holdWindow->GetSlot(0));

    // Reopening rebuilds the window's slots, so a selection kept across it would refer to a slot
    // from before the rebuild.
    Reopen(*holdWindow, hold);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);

    holdWindow->GetSlot(0)->OnPress();
    ASSERT_NE(ResourceSlotUI::LastSelected(), nullptr);
    // Hiding the window must clear the shared selection too, or a later static call would act on a
    // slot nobody can see.
    holdWindow->GetGameObject()->SetActive(false);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);
}

TEST_F(ResourceSlotUITest, ASlotNeverReadsAStackTheContainerHasFreed) {
    Add(hold, "res_wood", 5);
    ResourceContainerUI* window = Open(hold);
    ResourceSlotUI* wood = window->GetSlot(0);
    wood->OnPress();
    hold.RemoveAt(0, 5);  // someone else empties it; the container frees the stack
    // The slot and the static selection both have to notice that the stack is gone and answer
    // null, since a stored pointer would now refer to freed memory.
    EXPECT_EQ(wood->GetItem(), nullptr);
    EXPECT_EQ(ResourceSlotUI::LastSelectedItem(), nullptr);
    // This slot was selected before, yet the press is no second press: with its stack gone it
    // behaves as a blank slot and clears the selection.
    wood->OnPress();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
}
