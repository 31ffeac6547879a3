/*
 * Checks how a container window turns the stacks of a ResourceContainer into a grid of pooled
 * slots and routes clicks, hovers, marks and button presses back to callbacks. A test fills a
 * container, opens a window on it with Open or runs an existing one again with Reopen, then either
 * calls a handler directly or feeds scripted input and steps the host so that the input takes
 * effect. Results are read from the slots' widgets or from the fixture's logs: clicks, hovers,
 * rightClicks and buttonPresses. A cell and a container entry are tied together by index = x + y *
 * w throughout, and the marked list is shared by the open windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ControllerEngine.h"
#include "core/ObserverEngine.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/trade/ContainerWindowFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"

using namespace velmora;
using containertest::Call;
using containertest::ContainerWindowTest;

namespace {

// Reads only the part's own active flag, so an inactive parent does not count. A null part is
// reported as not shown, which means EXPECT_FALSE(Shown(...)) also passes when the part does not
// exist.
bool Shown(const engine::Component* part) { return part && part->GetGameObject()->IsActiveSelf(); }

// Gives the button count of each menu row from top to bottom, so a short last row is visible: 20
// slots in 6 columns give 6, 6, 6, 2.
std::vector<size_t> RowLengths(const GamepadMultiRowMenu& menu) {
    std::vector<size_t> lengths;
    for (const auto& row : menu.rows) lengths.push_back(row.buttons.size());
    return lengths;
}

// Broadcasts on the channel the windows listen to rather than calling one window, so a single send
// has to reach every open window.
void SendRefresh() {
    ObserverEngine::instance()->SendGameMessage(ResourceContainerUI::RC_UI_CHANNEL,
                                                ObserverEngine::ObserverMessage(ResourceContainerUI::RC_UI_REFRESH));
}

}  // namespace

// Columns are capacity / 3 + 1 in integer division, lowered to maxW when that is positive and
// smaller, and never below 1; rows are the capacity divided by the columns, rounded up. For 20
// slots and maxW 6, 20 / 3 + 1 = 7 is cut to 6, and 20 / 6 rounds up to 4. A maxW of 0 or -1 sets
// no limit, and a capacity of 0 or less gives one column and no rows.
TEST(ResourceContainerUIGrid, ColumnsAreAThirdPlusOneUnlessFewerAreAskedFor) {
    struct Case {
        int32_t capacity;
        int32_t maxW;
        ResourceContainerUI::GridSize expected;
    };
    const Case cases[] = {
        {6, -1, {3, 2}}, {6, 0, {3, 2}},  {6, 3, {3, 2}},   {6, 8, {3, 2}},  {6, 2, {2, 3}},
        {18, 6, {6, 3}}, {20, 6, {6, 4}}, {8, 8, {3, 3}},   {12, -1, {5, 3}}, {12, 2, {2, 6}},
        {1, -1, {1, 1}}, {2, -1, {1, 2}}, {3, -1, {2, 2}},  {0, -1, {1, 0}}, {-4, 3, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceContainerUI::GridShape(c.capacity, c.maxW), c.expected)
            << c.capacity << " slots, maxW " << c.maxW;
    }
}

// The last row is only partly filled, which separates the grid's size (6 by 4, room for 24) from
// the number of slots actually made (20).
TEST_F(ContainerWindowTest, TwentySlotsInSixColumnsEndWithARowOfTwo) {
    ResourceContainer& stock = NewContainer(20);
    ResourceContainerUI* window = Open(stock, {.maxW = 6});
    EXPECT_EQ(window->w, 6);
    EXPECT_EQ(window->h, 4);
    ASSERT_EQ(window->activeSlots.size(), 20u);
    EXPECT_EQ(RowLengths(*window->containerMenu), (std::vector<size_t>{6, 6, 6, 2}));

    // The window fits the grid and the strips cover all but the two corner slots of each edge.
    const float p = ContainerWindowLayout::SLOT_SIZE + ContainerWindowLayout::GAP;
    auto* rect = dynamic_cast<engine::RectTransform*>(window->GetTransform());
    EXPECT_FLOAT_EQ(rect->Size().x, 6 * p + 2 * ContainerWindowLayout::BORDER);
    EXPECT_FLOAT_EQ(rect->Size().y, 4 * p + 2 * ContainerWindowLayout::BORDER);
    // The loop below would pass without checking anything if the list were empty, so the strips
    // must exist first.
    ASSERT_FALSE(window->horizontalBorders.empty());
    // These strips run along the height: 4 rows less the two corner slots leave 2, used both as
    // the length in slot pitches and as the number of texture repeats.
    for (engine::RawImage* strip : window->horizontalBorders) {
        EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(strip->GetTransform())->Size().y, 2 * p);
        EXPECT_FLOAT_EQ(strip->UvRect().h, 2.f);
        EXPECT_FLOAT_EQ(strip->UvRect().w, 1.f);
    }
    ASSERT_FALSE(window->verticalBorders.empty());
    // The same rule across the width: 6 columns less two corners leave 4 pitches and 4 repeats.
    for (engine::RawImage* strip : window->verticalBorders) {
        EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(strip->GetTransform())->Size().x, 4 * p);
        EXPECT_FLOAT_EQ(strip->UvRect().w, 4.f);
    }

    // Slots sit row by row from the top-left margin, and the slot index runs the same way.
    auto* last = dynamic_cast<engine::RectTransform*>(window->GetSlot(19)->GetTransform());
    // Slot 19 is at column 19 % 6 = 1 and row 19 / 6 = 3. Rows grow downwards, so y is negative:
    // the border plus three pitches below the top edge.
    EXPECT_FLOAT_EQ(last->AnchoredPosition().x, ContainerWindowLayout::BORDER + p);
    EXPECT_FLOAT_EQ(last->AnchoredPosition().y, -ContainerWindowLayout::BORDER - 3 * p);
    EXPECT_EQ(window->GetSlot(19)->indexX, 1);
    EXPECT_EQ(window->GetSlot(19)->indexY, 3);
    EXPECT_EQ(window->GetSlot(20), nullptr);
    EXPECT_EQ(window->GetButtonObject(19), window->GetSlot(19)->GetGameObject());
}

// Six slots give 3 columns and 2 rows. With the two corners taken off, the vertical run has 2 - 2
// = 0 repeats and the horizontal run 3 - 2 = 1, the smallest sizes at which the strip arithmetic
// still has to hold.
TEST_F(ContainerWindowTest, ATwoRowGridLeavesTheStripsEmptyAndScalesTheWindow) {
    ResourceContainer& hold = NewContainer(6);
    ResourceContainerUI* window = Open(hold);
    EXPECT_EQ(window->w, 3);
    EXPECT_EQ(window->h, 2);
    for (engine::RawImage* strip : window->horizontalBorders) EXPECT_FLOAT_EQ(strip->UvRect().h, 0.f);
    for (engine::RawImage* strip : window->verticalBorders) EXPECT_FLOAT_EQ(strip->UvRect().w, 1.f);
    EXPECT_FLOAT_EQ(window->GetTransform()->LocalScale().x, 1.f);

    // The same window is initialised again with another scale, so the new value must replace the 1
    // set by the first opening.
    Reopen(*window, hold, {.display = false, .scale = 2.f});
    EXPECT_FLOAT_EQ(window->GetTransform()->LocalScale().x, 2.f);
    EXPECT_FLOAT_EQ(window->GetTransform()->LocalScale().y, 2.f);
}

TEST_F(ContainerWindowTest, MissingEntriesAndEmptyStacksShowAsBlankSlots) {
    ResourceContainer& hold = NewContainer(6);
    Add(hold, "res_wood", 12);
    // Pushed straight into the list so that an entry with amount 0 sits between two real stacks.
    // The bread therefore stays at index 2, and blank slots must not shift the ones after them.
    hold.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>("res_apple", 0));
    Add(hold, "res_bread", 3);  // third entry; the list stops there
    ASSERT_EQ(hold.currentItems.size(), 3u);
    ResourceContainerUI* window = Open(hold);
    ASSERT_EQ(window->activeSlots.size(), 6u);

    ResourceSlotUI* wood = window->GetSlot(0);
    EXPECT_TRUE(Shown(wood->activeDisplay));
    EXPECT_EQ(wood->remainingItems->Text(), "12");
    EXPECT_TRUE(wood->pressCallback && wood->activeHoverCallback && wood->rightClickCallback);
    EXPECT_EQ(window->GetSlot(2)->remainingItems->Text(), "3");
    // Slot 1 has an entry whose amount is 0, while slots 3 to 5 lie past the end of the
    // three-entry list. Both kinds must look the same: no display, no mark, no text and none of
    // the three callbacks, though the button itself stays interactable.
    for (int32_t blank : {1, 3, 4, 5}) {
        ResourceSlotUI* slot = window->GetSlot(blank);
        EXPECT_FALSE(Shown(slot->activeDisplay)) << blank;
        EXPECT_FALSE(Shown(slot->markImage)) << blank;
        EXPECT_EQ(slot->remainingItems->Text(), "") << blank;
        EXPECT_FALSE(slot->pressCallback || slot->activeHoverCallback || slot->rightClickCallback) << blank;
        EXPECT_TRUE(slot->button->IsInteractableSelf()) << blank;
    }

    // Actions on cells without a stack, past the grid or past the last slot do nothing.
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {0, 2}, {3, 0}, {-1, 0}}) window->OnButtonClicked(x, y);
    // (0, 2) computes to index 6, one past the last of the six slots, and (1, 0) is the entry with
    // amount 0. Neither may reach the hover log.
    window->OnButtonHover(0, 2);
    window->OnButtonHover(1, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(hovers.empty());
}

// Only the amount text is suppressed; the stack itself is still displayed, so an empty text does
// not by itself mean a blank slot.
TEST_F(ContainerWindowTest, HiddenTextLeavesAmountsOut) {
    ResourceContainer& hold = NewContainer(3);
    Add(hold, "res_wood", 12);
    ResourceContainerUI* window = Open(hold, {.hideText = true});
    EXPECT_EQ(window->GetSlot(0)->remainingItems->Text(), "");
    EXPECT_TRUE(Shown(window->GetSlot(0)->activeDisplay));
}

// The amount passed to the click callback is the smaller of the held-modifier amount and the
// stack. L2Special asks for 10, so slot 1 with 4 left yields 4; both modifiers together ask for
// 1000, so slot 3 yields its full 100.
TEST_F(ContainerWindowTest, ClickAmountFollowsTheHeldModifiersAndNeverExceedsTheStack) {
    ResourceContainer& hold = NewContainer(6);
    Add(hold, "res_wood", 100);
    Add(hold, "res_wood", 100);
    Add(hold, "res_wood", 100);
    Add(hold, "res_wood", 100);  // four full stacks of 100
    // Lowered only after all four adds, because a later Add of the same resource would top up a
    // partial stack instead of starting a new one.
    hold.GetItemAt(1)->amount = 4;
    hold.GetItemAt(2)->amount = 60;
    ResourceContainerUI* window = Open(hold);

    struct Case {
        std::vector<const char*> held;
        int32_t slot;
        int32_t expected;
    };
    const Case cases[] = {
        {{}, 0, 1},
        {{"L2Special"}, 0, 10},
        {{"L2Special"}, 1, 4},
        {{"R2Special"}, 0, 100},
        {{"R2Special"}, 2, 60},
        {{"L2Special", "R2Special"}, 3, 100},
    };
    for (const Case& c : cases) {
        for (const char* action : c.held) engine::ScriptedInput::PressAction(action);
        // The pressed actions are seen by the window only once a frame has run, and the step after
        // the release keeps one case's modifiers out of the next.
        host->Step(1);
        clicks.clear();
        // Turns the slot index back into a cell: slot 3 in a grid 3 wide is column 0, row 1.
        window->OnButtonClicked(c.slot % window->w, c.slot / window->w);
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0], (Call{window, c.slot, c.expected})) << c.held.size() << " held, slot " << c.slot;
        for (const char* action : c.held) engine::ScriptedInput::ReleaseAction(action);
        host->Step(1);
    }

    engine::ScriptedInput::PressAction("L2Special");
    engine::ScriptedInput::PressAction("R2Special");
    host->Step(1);
    // Read without a window or stack, this is the amount before it is limited, which the cases
    // above cannot show because no stack there holds more than 100.
    EXPECT_EQ(ResourceContainerUI::HeldClickAmount(), 1000);
}

// A button needs both its own action and the buttons flag. The last case supplies all three
// actions with buttons off and must show none, while the second and third leave out single actions
// with buttons on.
TEST_F(ContainerWindowTest, ButtonsShowOnlyWithTheirActionAndWhenButtonsAreEnabled) {
    struct Case {
        bool confirm, cancel, move, buttons;
    };
    const Case cases[] = {
        {true, true, true, true}, {true, false, false, true}, {false, true, true, true}, {true, true, true, false}};
    for (const Case& c : cases) {
        ResourceContainer& hold = NewContainer(3);
        ResourceContainerUI* window = Open(
            hold, {.buttons = c.buttons, .display = false, .confirm = c.confirm, .cancel = c.cancel, .move = c.move});
        EXPECT_EQ(Shown(window->ConfirmButton), c.confirm && c.buttons);
        EXPECT_EQ(Shown(window->CloseButton), c.cancel && c.buttons);
        EXPECT_EQ(Shown(window->MoveButton), c.move && c.buttons);
        EXPECT_EQ(window->EnableButtons(), c.buttons);
    }

    ResourceContainer& hold = NewContainer(3);
    ResourceContainerUI* window = Open(hold);
    window->ConfirmButton->Press();
    window->MoveButton->Press();
    window->CloseButton->Press();
    EXPECT_EQ(buttonPresses, (std::vector<std::string>{"confirm", "move", "cancel"}));

    // Without actions the window's buttons do nothing (and do not fall over).
    window->Init("Hold", &hold, catalogue.get(), &marked, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 true, false, false, 1.f, false);
    // Called directly, since the handlers must cope with null actions whether or not their buttons
    // are visible. The log still holds the three presses from above, so a size of 3 means nothing
    // was added.
    window->ConfirmAction();
    window->CloseAction();
    window->MoveAction();
    EXPECT_EQ(buttonPresses.size(), 3u);
}

TEST_F(ContainerWindowTest, MoveAllAndConfirmFitSideBySideUnderEveryWindowAndEachTakesItsOwnClick) {
    struct Case {
        int32_t capacity;
        int32_t maxW;
    };
    // One, two and three columns are narrower than the two buttons at their full width.
    const Case cases[] = {{1, -1}, {2, -1}, {3, -1}, {6, 2}, {6, -1}, {20, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        ResourceContainer& hold = NewContainer(c.capacity);
        ResourceContainerUI* window = Open(hold, {.maxW = c.maxW});
        host->Step(1);
        const auto* windowRect = dynamic_cast<engine::RectTransform*>(window->GetTransform());
        const auto* move = dynamic_cast<engine::RectTransform*>(window->MoveButton->GetTransform());
        const auto* confirm = dynamic_cast<engine::RectTransform*>(window->ConfirmButton->GetTransform());
        ASSERT_TRUE(windowRect && move && confirm);
        const engine::UiRect m = move->WorldRect();
        const engine::UiRect k = confirm->WorldRect();
        // Move sits to the left of Confirm, so its right edge may touch Confirm's left edge but
        // not pass it.
        EXPECT_LE(m.XMax(), k.x) << "Move all reaches into Confirm";
        EXPECT_LE(m.width, ResourceContainerUI::BOTTOM_BUTTON_WIDTH + 0.01f);
        EXPECT_FLOAT_EQ(m.width, k.width);
        // Each button gets half of what remains of the window's width after the gap, up to
        // BOTTOM_BUTTON_WIDTH. Narrow windows shrink both buttons equally, and wide ones leave
        // them at the full width.
        const float full = (windowRect->WorldRect().width - ResourceContainerUI::BOTTOM_BUTTON_GAP) / 2.f;
        EXPECT_NEAR(m.width, std::min(full, ResourceContainerUI::BOTTOM_BUTTON_WIDTH), 0.01f);

        buttonPresses.clear();
        engine::UiDriver ui(*host);
        // Clicks go through the UI driver instead of Press(), so a button covered by its neighbour
        // would log the wrong action or none at all.
        ASSERT_TRUE(ui.Click(window->ConfirmButton->GetGameObject(), "Confirm"));
        ASSERT_TRUE(ui.Click(window->MoveButton->GetGameObject(), "Move"));
        EXPECT_EQ(buttonPresses, (std::vector<std::string>{"confirm", "move"}));
        // Out of the way of the next case's window, which opens at the same place.
        window->GetGameObject()->SetActive(false);
        host->Step(1);
    }
}

// EnableButtons is true when either the buttons flag or the slider override is set, so the
// override alone is enough.
TEST_F(ContainerWindowTest, TheSliderOverrideOffersTheSliderWithoutButtons) {
    ResourceContainer& hold = NewContainer(3);
    EXPECT_FALSE(Open(hold, {.buttons = false})->EnableButtons());
    EXPECT_TRUE(Open(hold, {.buttons = false, .sliderOverride = true})->EnableButtons());
}

TEST_F(ContainerWindowTest, AContainerChangeRefillsTheSameSlotsAndKeepsTheCursor) {
    ResourceContainer& hold = NewContainer(6);
    Add(hold, "res_wood", 12);
    ResourceContainerUI* window = Open(hold);
    std::vector<ResourceSlotUI*> before = window->activeSlots;
    // Taken after opening, so any later difference means that a refill returned slots to the pool
    // or drew new ones from it.
    const size_t idle = VelmoraPoolManager::activePool()->IdleCount(window->resourceSlotPrefab);
    host->Step(2);
    window->containerMenu->SetY(1);
    window->containerMenu->SetX(2);

    // The apples become the second entry and the wood drops from 12 to 10. Both changes must
    // appear without another opening, through the container's change notice alone.
    Add(hold, "res_apple", 5);
    hold.RemoveAt(0, 2);
    EXPECT_EQ(window->activeSlots, before);
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(window->resourceSlotPrefab), idle);
    EXPECT_EQ(window->GetSlot(0)->remainingItems->Text(), "10");
    EXPECT_EQ(window->GetSlot(1)->remainingItems->Text(), "5");
    EXPECT_TRUE(Shown(window->GetSlot(1)->activeDisplay));
    // The cursor was put on column 2, row 1, which is slot 5. A refill that rebuilt the menu rows
    // could move it, so the position and the row lengths are both checked.
    EXPECT_EQ(window->containerMenu->GetXIndex(), 2);
    EXPECT_EQ(window->containerMenu->GetYIndex(), 1);
    EXPECT_EQ(RowLengths(*window->containerMenu), (std::vector<size_t>{3, 3}));

    // Emptied, the slot turns blank in place.
    hold.RemoveAt(1, 5);
    EXPECT_FALSE(Shown(window->GetSlot(1)->activeDisplay));
    EXPECT_FALSE(window->GetSlot(1)->pressCallback);
}

// Unlike a container change, opening again gives back every slot and draws a fresh set. Going from
// 6 to 9 slots must take the window's own six back out of the pool and add three more.
TEST_F(ContainerWindowTest, AFullRefreshReturnsTheOldSlotsToThePoolAndReusesThem) {
    ResourceContainer& small = NewContainer(6);
    ResourceContainer& big = NewContainer(9);
    ResourceContainerUI* window = Open(small);
    std::set<ResourceSlotUI*> first(window->activeSlots.begin(), window->activeSlots.end());
    Open(small);  // another window, so the pool has to make more for it
    Reopen(*window, big, {.display = false});
    ASSERT_EQ(window->activeSlots.size(), 9u);
    size_t reused = 0;
    for (ResourceSlotUI* slot : window->activeSlots) {
        reused += first.count(slot);
        EXPECT_EQ(slot->GetTransform()->Parent(), window->slotContainer);
        EXPECT_TRUE(slot->GetGameObject()->IsActiveSelf());
    }
    EXPECT_EQ(reused, 6u);
    // Only active children are counted, so returned slots may stay parked under the container
    // while inactive, but an old slot left active would push the count above 9.
    size_t children = 0;
    for (engine::Transform* child : engine::detail::ChildrenOf(window->slotContainer))
        children += child->GetGameObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(children, 9u);
}

TEST_F(ContainerWindowTest, MarksFollowTheSessionListInEveryOpenWindowOnARefreshNotice) {
    ResourceContainer& hold = NewContainer(6);
    ResourceContainer& stock = NewContainer(6);
    Add(hold, "res_wood", 5);
    Add(hold, "res_apple", 5);
    Add(stock, "res_apple", 9);
    ResourceContainerUI* holdWindow = Open(hold);
    ResourceContainerUI* stockWindow = Open(stock);
    EXPECT_FALSE(Shown(holdWindow->GetSlot(1)->markImage));

    // Changing the list sends no notice by itself; the windows read it again when the refresh
    // arrives. The apples are slot 1 in one window and slot 0 in the other, so marks must follow
    // the resource and not the position.
    marked.push_back("res_apple");
    SendRefresh();
    EXPECT_TRUE(Shown(holdWindow->GetSlot(1)->markImage));
    EXPECT_FALSE(Shown(holdWindow->GetSlot(0)->markImage));
    EXPECT_TRUE(Shown(stockWindow->GetSlot(0)->markImage));

    marked.clear();
    SendRefresh();
    EXPECT_FALSE(Shown(holdWindow->GetSlot(1)->markImage));
    EXPECT_FALSE(Shown(stockWindow->GetSlot(0)->markImage));
}

TEST_F(ContainerWindowTest, APooledWindowListensOnceOnTheBusAndAClosedOneIgnoresIt) {
    ResourceContainer& hold = NewContainer(3);
    Add(hold, "res_apple", 5);
    ResourceContainerUI* window = Open(hold);
    Reopen(*window, hold, {.display = false});
    // Initialising the window twice must leave one registration on the channel, not two, or each
    // notice would be handled twice.
    EXPECT_EQ(ObserverEngine::instance()->ListenerCount(ResourceContainerUI::RC_UI_CHANNEL), 1);

    window->GetGameObject()->SetActive(false);
    marked.push_back("res_apple");
    SendRefresh();
    EXPECT_FALSE(Shown(window->GetSlot(0)->markImage));
}

// Opening on another container must drop the listener on the old one before the window follows the
// new one. The listener counts show the handover directly, and the slot texts show its effect.
TEST_F(ContainerWindowTest, AWindowActsOnlyForTheContainerItShows) {
    ResourceContainer& first = NewContainer(3);
    ResourceContainer& second = NewContainer(3);
    Add(first, "res_wood", 5);
    Add(second, "res_bread", 7);
    ResourceContainerUI* window = Open(first);
    EXPECT_TRUE(window->IsListeningToContainer());
    EXPECT_EQ(first.onContainerChanged.ListenerCount(), 1u);

    Reopen(*window, second, {.display = false});
    EXPECT_EQ(first.onContainerChanged.ListenerCount(), 0u);
    EXPECT_EQ(second.onContainerChanged.ListenerCount(), 1u);
    Add(first, "res_apple", 3);  // the old container's change shows nowhere
    EXPECT_EQ(window->GetSlot(0)->remainingItems->Text(), "7");
    EXPECT_FALSE(Shown(window->GetSlot(1)->activeDisplay));
    Add(second, "res_wood", 2);
    EXPECT_EQ(window->GetSlot(1)->remainingItems->Text(), "2");

    // Closed, it hears nothing from its container any more and lets go of it.
    window->GetGameObject()->SetActive(false);
    EXPECT_EQ(second.onContainerChanged.ListenerCount(), 0u);
    EXPECT_EQ(window->currentContainer, nullptr);
    second.RemoveAt(0, 7);
    // The entry is gone from the container, yet the text still reads 7: the stale value shows that
    // no refill ran after closing.
    EXPECT_EQ(window->GetSlot(0)->remainingItems->Text(), "7");
    // Cell (1, 0) held two wood while the window was open, so the click is ignored because the
    // window has let go of its container and not because the slot was blank.
    window->OnButtonClicked(1, 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ContainerWindowTest, ClosingTheWindowTidiesItsContainer) {
    ResourceContainer& hold = NewContainer(4);
    // Pushed directly because Add would merge the second lot of wood into the first, leaving
    // nothing to tidy. Slot 2 still shows 50 after opening, so the merge belongs to closing: 30 +
    // 50 = 80 at index 0, the apples keep their 2, and index 2 becomes empty.
    hold.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>("res_wood", 30));
    hold.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>("res_apple", 2));
    hold.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>("res_wood", 50));
    ResourceContainerUI* window = Open(hold);
    EXPECT_EQ(window->GetSlot(2)->remainingItems->Text(), "50");

    MenuManager::AttemptClose(window->containerMenu);  // leaving the stack hides the window
    EXPECT_FALSE(window->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(hold.GetItemAt(0)->amount, 80);
    EXPECT_EQ(hold.GetItemAt(2), nullptr);
    EXPECT_EQ(hold.CountAmount("res_apple"), 2);
}

TEST_F(ContainerWindowTest, AMouseRightClickActsOnlyInTheFrameTheButtonIsReleased) {
    ResourceContainer& hold = NewContainer(3);
    Add(hold, "res_apple", 5);
    ResourceContainerUI* window = Open(hold);
    ControllerEngine::instance()->AssignNewControlType(0, ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);

    // A frame with no mouse button activity: the handler is called, but without a release in that
    // frame it must do nothing.
    host->Step(1);
    window->OnRightClicked(0, 0);
    EXPECT_TRUE(rightClicks.empty());

    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    host->Step(1);
    // The mouse rule applies only to this control type, so the test stops here if stepping the
    // host has switched it.
    ASSERT_EQ(ControllerEngine::instance()->activeControllerType(0),
              ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);
    window->OnRightClicked(0, 0);
    EXPECT_EQ(rightClicks, (std::vector<Call>{{window, 0, 1}}));
    window->OnRightClicked(1, 0);  // no stack there
    EXPECT_EQ(rightClicks.size(), 1u);
}

TEST_F(ContainerWindowTest, ARightClickReleasedOverASlotMarksThatSlotsGood) {
    ResourceContainer& hold = NewContainer(6);
    Add(hold, "res_wood", 5);
    Add(hold, "res_apple", 5);
    ResourceContainerUI* window = Open(hold);
    host->Step(2);
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Hover("Canvas/ContainerWindow/Slots/ResourceSlot"));
    // The path names a slot but not its index, so the slot really under the pointer is asked for
    // and the expected index is worked out from its own cell.
    ResourceSlotUI* hovered = engine::EventSystem::Current().HoveredObject()->GetComponent<ResourceSlotUI>();
    ASSERT_NE(hovered, nullptr);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    host->Step(1);
    EXPECT_EQ(rightClicks, (std::vector<Call>{{window, hovered->indexX + hovered->indexY * window->w, 1}}));

    // Over the background nothing is marked.
    engine::ScriptedInput::MoveMouse(20, 20);  // a corner of the screen, far from the window
    host->Step(1);
    // Makes sure the pointer is over the background before the second click; otherwise an
    // unchanged count could simply mean that the pointer had not moved.
    ASSERT_EQ(engine::EventSystem::Current().HoveredObject(), background->GetGameObject());
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    host->Step(1);
    EXPECT_EQ(rightClicks.size(), 1u);
}

TEST_F(ContainerWindowTest, ThePadsMarkControlActsOnTheCursorCellAtOnce) {
    ResourceContainer& hold = NewContainer(6);
    Add(hold, "res_wood", 5);
    Add(hold, "res_apple", 5);
    Add(hold, "res_bread", 5);
    // Fills the apple stack at index 1 from 5 to 100, so the next five apples open a new stack at
    // index 3.
    Add(hold, "res_apple", 95);
    Add(hold, "res_apple", 5);  // the second stack is full: a fourth one starts
    ResourceContainerUI* window = Open(hold);
    ControllerEngine::instance()->AssignNewControlType(0, ControllerEngine::CONTROL_TYPE::GAMEPAD);
    host->Step(2);
    // Row 1, column 0 in a grid 3 wide is index 0 + 1 * 3 = 3, the second apple stack. Unlike the
    // mouse, the pad needs no button release in the current frame, so calling MarkAction is
    // enough.
    window->containerMenu->SetY(1);
    window->containerMenu->SetX(0);
    window->MarkAction();
    EXPECT_EQ(rightClicks, (std::vector<Call>{{window, 3, 1}}));

    engine::ScriptedInput::TapAction("YSpecial");  // the layout binds the pad's Y to it
    host->Step(1);
    EXPECT_EQ(rightClicks.size(), 2u);
}

// Hovering moves a grid that is already open to the top of the menu stack. The count must stay at
// 2, since pushing it a second time would leave a duplicate entry behind.
TEST_F(ContainerWindowTest, HoveringACoveredWindowBringsItsGridBackOnTop) {
    ResourceContainer& hold = NewContainer(3);
    ResourceContainer& stock = NewContainer(3);
    Add(hold, "res_wood", 5);
    Add(stock, "res_wood", 5);
    ResourceContainerUI* holdWindow = Open(hold);
    ResourceContainerUI* stockWindow = Open(stock);
    MenuManager* menus = MenuManager::currentManager();
    ASSERT_EQ(menus->getCurrentMenu(), stockWindow->containerMenu);

    holdWindow->OnButtonHover(0, 0);
    EXPECT_EQ(menus->getCurrentMenu(), holdWindow->containerMenu);
    EXPECT_EQ(menus->CountOpen(), 2);
    EXPECT_EQ(hovers, (std::vector<Call>{{holdWindow, 0, 1}}));

    // A window not on the stack stays off it.
    ResourceContainerUI* loose = Open(stock, {.display = false});
    loose->OnButtonHover(0, 0);
    EXPECT_FALSE(menus->isOpen(loose->containerMenu));
}
