/*
 * Walks through the fitting window, where a ship slot is picked, then a module from the offered
 * list, and a yes/no dialog confirms the purchase. Control passes from the slot row to the module
 * list to the dialog, and after a successful install back to the slot row. The outcome is read
 * from the ship's slots, the session's gold and flags, and the notice text. The chosen row is held
 * in the static UpgradePartButton::activeButton, so a first press shows the costs and a second one
 * asks. The last tests compare hover hints in the panel and the fitting row, and check Show during
 * a slide-out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/trade/ShipPanelFixture.h"
#include "trade/ExistingPartButton.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/ResourceCostHintPanel.h"

namespace shippaneltest {
namespace {

using velmora::ResourceHolder;
using velmora::ShipModuleUpgradeMenu;
using velmora::TranslationHandler;
using velmora::UpgradePartButton;

// The workshop's list: NONE first, then what it fits.
const std::vector<A> kOffer = {A::NONE, A::AXES, A::SAILS, A::SHOVELS};

// Opens the window with kOffer and presses its buttons by calling their click handlers. The
// helpers rely on the order of kOffer, since a module's position there is also its row in the
// list.
class ShipModuleUpgradeMenuTest : public ShipPanelTest {
protected:
    void Open() {
        Load();
        // Load builds the scene first, and slots prepared before this call are the ones the window
        // draws.
        fitting->Show(&Ship(), kOffer);
        Settle();
    }
    int32_t Gold() const { return session->resources.GetValue(ResourceHolder::GOLD); }
    void GiveGold(int32_t amount) { session->resources.ChangeMoneyBy(amount); }
    // Takes the first cost entry as the price in gold, which the tests give out and count with.
    static int32_t Price(A kind) { return ShipData::GetModuleRequirements(kind)->costs.at(0).amount; }

    int SlotButtons() const {
        // The slot menu is a single row that is filled when the window is shown, so an empty menu
        // counts as 0 buttons.
        return fitting->slotMenu->rows.empty() ? 0 : static_cast<int>(fitting->slotMenu->rows[0].buttons.size());
    }
    void PressSlot(int x) {
        engine::GameObject* button = fitting->slotMenu->GetButtonObject(x, 0);
        ASSERT_NE(button, nullptr);
        button->GetComponent<velmora::MultirowMenuButton>()->OnClick();
    }
    UpgradePartButton* Row(A kind) {
        // The module list is one column wide, so the row number is the index in kOffer: SHOVELS is
        // row 3. The slot row is laid out the other way, with the slot number as x and 0 as y.
        const auto at = std::find(kOffer.begin(), kOffer.end(), kind) - kOffer.begin();
        engine::GameObject* row = fitting->moduleMenu->GetButtonObject(0, static_cast<int>(at));
        return row ? row->GetComponent<UpgradePartButton>() : nullptr;
    }
    void PressRow(A kind) {
        UpgradePartButton* row = Row(kind);
        ASSERT_NE(row, nullptr);
        row->GetComponent<velmora::MultirowMenuButton>()->OnClick();
    }
    bool DialogUp() const { return dialog->GetGameObject()->IsActiveSelf(); }
    // Slot, row twice, then "yes" once the dialog takes input.
    void Install(int slot, A kind) {
        // Leads up to the "yes" and checks only that the dialog came up. Whether the module was
        // installed or refused is for the calling test to check.
        PressSlot(slot);
        host->Step(1);
        PressRow(kind);
        PressRow(kind);
        ASSERT_TRUE(DialogUp());
        host->StepSeconds(0.5f);
        dialog->Confirm();
        host->Step(1);
    }
    velmora::ResourceCostHintPanel* CostHint() const {
        // Gives null both when no hint is up and when the active hint is of another kind, so a
        // non-null result proves that a cost hint is showing.
        return dynamic_cast<velmora::ResourceCostHintPanel*>(director->activeHint.Get());
    }
    static int ShownCostLines(const velmora::ResourceCostHintPanel& hint) {
        // The hint owns a set of cost images and activates just those it needs, so the active ones
        // are the visible cost lines.
        return static_cast<int>(std::count_if(hint.resourceImage.begin(), hint.resourceImage.end(),
                                              [](engine::Image* i) { return i->GetGameObject()->IsActiveSelf(); }));
    }
};

TEST_F(ShipModuleUpgradeMenuTest, ShipWithoutSlotsOffersOnlyTheCloseButtonWhichCloses) {
    Ship().addonSlotAmount = 0;
    Ship().addonSlots.clear();
    Open();
    // One button is left: the close button, which is there whatever the number of slots.
    ASSERT_EQ(SlotButtons(), 1);
    EXPECT_TRUE(menus->isOpen(fitting->slotMenu));
    PressSlot(0);
    EXPECT_TRUE(fitting->actionTaken);
    Settle();
    EXPECT_FALSE(menus->hasMenuOpen());
    EXPECT_FALSE(fitting->IsModuleListShown());
}

TEST_F(ShipModuleUpgradeMenuTest, SlotRowHasOneButtonPerSlotAndTheCloseButtonLast) {
    Ship().addonSlots[0] = {A::AXES, 0.5f};
    Open();
    // Three slots and the close button make 4, which puts the close button at index 3.
    ASSERT_EQ(SlotButtons(), 4);
    auto* first = fitting->slotMenu->GetButtonObject(0, 0)->GetComponent<velmora::ExistingPartButton>();
    auto* close = fitting->slotMenu->GetButtonObject(3, 0)->GetComponent<velmora::ExistingPartButton>();
    EXPECT_FLOAT_EQ(first->barFill->FillAmount(), 0.5f);
    EXPECT_FALSE(close->barFill->GetGameObject()->IsActiveSelf());
    // The close button is the same icon type as the slots and is told apart by its operation mode.
    // It has no module, so its bar stays hidden.
    EXPECT_EQ(close->currentOperationMode, velmora::ExistingPartButton::OPERATION_MODE::UPGRADE_PANEL);
    PressSlot(3);
    Settle();
    EXPECT_FALSE(menus->hasMenuOpen());
}

TEST_F(ShipModuleUpgradeMenuTest, FirstPressShowsCostsSecondAsksAndAnotherRowMovesTheSelection) {
    Open();
    PressSlot(1);
    host->Step(1);
    ASSERT_TRUE(fitting->IsModuleListShown());
    EXPECT_EQ(fitting->currentModuleSlot, 1);

    PressRow(A::AXES);
    ASSERT_NE(CostHint(), nullptr);
    EXPECT_EQ(ShownCostLines(*CostHint()), 1);
    EXPECT_FALSE(DialogUp());

    PressRow(A::SHOVELS);  // another row: only its costs
    EXPECT_EQ(UpgradePartButton::activeButton.Get(), Row(A::SHOVELS));
    EXPECT_FALSE(DialogUp());

    PressRow(A::SHOVELS);
    EXPECT_TRUE(DialogUp());
    // Opening the dialog clears the chosen row, so after a "no" the same row needs two presses
    // again.
    EXPECT_EQ(UpgradePartButton::activeButton.Get(), nullptr);
    host->StepSeconds(0.5f);
    dialog->Cancel();  // "no" changes nothing
    EXPECT_EQ(Ship().addonSlots[1].addon, A::NONE);
}

TEST_F(ShipModuleUpgradeMenuTest, NoneRowGoesBackToTheSlotRow) {
    Open();
    PressSlot(0);
    host->Step(1);
    // The NONE row also takes two presses, but it leads straight back to the slot row without a
    // dialog.
    PressRow(A::NONE);
    PressRow(A::NONE);
    EXPECT_FALSE(DialogUp());
    EXPECT_FALSE(fitting->IsModuleListShown());
    EXPECT_EQ(menus->getCurrentMenu(), fitting->slotMenu);
}

TEST_F(ShipModuleUpgradeMenuTest, PaidInstallReplacesTheSlotsModuleWithoutRefund) {
    Ship().addonSlots[2] = {A::AXES, 0.3f};
    // Ten more than the price, so the 10 left at the end prove both that the full price was taken
    // and that nothing came back for the old axes.
    GiveGold(Price(A::SHOVELS) + 10);
    Open();
    Install(2, A::SHOVELS);
    // The worn module at 0.3 is overwritten, and the new one starts at full durability.
    EXPECT_EQ(Ship().addonSlots[2], (ShipData::ShipAddonSlot{A::SHOVELS, 1.0f}));
    EXPECT_EQ(Gold(), 10);
    EXPECT_FALSE(fitting->IsModuleListShown());
    // The slot row shows the new module.
    auto* icon = fitting->slotMenu->GetButtonObject(2, 0)->GetComponent<velmora::ExistingPartButton>();
    EXPECT_FLOAT_EQ(icon->barFill->FillAmount(), 1.0f);
}

TEST_F(ShipModuleUpgradeMenuTest, UnaffordableModuleIsRefusedWithANotice) {
    // One gold short is the closest case that must still be refused. The gold and the slot stay as
    // they were.
    GiveGold(Price(A::SHOVELS) - 1);
    Open();
    Install(0, A::SHOVELS);
    EXPECT_EQ(Ship().addonSlots[0].addon, A::NONE);
    EXPECT_EQ(Gold(), Price(A::SHOVELS) - 1);
    EXPECT_EQ(ToastText(), TranslationHandler::Translate("cant_afford_upgrades"));
}

TEST_F(ShipModuleUpgradeMenuTest, FreeModuleFlagPaysForOneModuleAndIsUsedUp) {
    session->AddFlag("FM");
    Open();
    PressSlot(0);
    host->Step(1);
    PressRow(A::SAILS);
    ASSERT_NE(CostHint(), nullptr);
    // While the flag is set the hint lists no costs at all.
    EXPECT_EQ(ShownCostLines(*CostHint()), 0);
    PressRow(A::SAILS);
    host->StepSeconds(0.5f);
    dialog->Confirm();
    host->Step(1);
    EXPECT_EQ(Ship().addonSlots[0].addon, A::SAILS);
    // No gold was given in this test, so the install can only have been paid for by the flag,
    // which is then gone.
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(session->hasFlag("FM"));

    // The next one costs again, and the hint says so.
    Install(1, A::AXES);
    EXPECT_EQ(Ship().addonSlots[1].addon, A::NONE);
    EXPECT_EQ(ToastText(), TranslationHandler::Translate("cant_afford_upgrades"));
    // The list is still up after the refusal, and the dialog cleared the chosen row, so this
    // counts as a first press and shows the hint again.
    PressRow(A::AXES);
    ASSERT_NE(CostHint(), nullptr);
    EXPECT_EQ(ShownCostLines(*CostHint()), 1);
}

TEST_F(ShipModuleUpgradeMenuTest, UniqueModuleIsRefusedEvenBrokenOrIntoItsOwnSlot) {
    // The test only means something while SAILS is a unique module, so it stops here if that
    // changes.
    ASSERT_TRUE(ShipData::GetModuleRequirements(A::SAILS)->unique);
    // Enough gold for three, so a refusal cannot come from a lack of money.
    GiveGold(Price(A::SAILS) * 3);
    const int32_t gold = Gold();
    Ship().addonSlots[0] = {A::SAILS, 0.0f};  // broken
    Open();
    // Slot 1 would add a second copy, and slot 0 would replace the broken one with a new one. Both
    // are refused, as a broken module still counts as present.
    for (int slot : {1, 0}) {
        SCOPED_TRACE(slot);
        Install(slot, A::SAILS);
        EXPECT_EQ(ToastText(), TranslationHandler::Translate("only_one_module_of_that_type_allowed"));
        EXPECT_EQ(Gold(), gold);
    }
    EXPECT_EQ(Ship().addonSlots[0], (ShipData::ShipAddonSlot{A::SAILS, 0.0f}));
    EXPECT_EQ(Ship().addonSlots[1].addon, A::NONE);
}

TEST_F(ShipModuleUpgradeMenuTest, InstallRefreshesAnOpenShipPanel) {
    GiveGold(Price(A::AXES));
    Load();
    panel->Show(&Ship());
    Settle();
    // Makes sure the bar is hidden beforehand, so that seeing it at the end proves the install
    // redrew the panel.
    ASSERT_FALSE(panel->shipSlots[1]->barFill->GetGameObject()->IsActiveSelf());
    fitting->Show(&Ship(), kOffer);
    Settle();
    Install(1, A::AXES);
    // Still three icons: the refresh must not add new ones on top of the old.
    ASSERT_EQ(panel->shipSlots.size(), 3u);
    EXPECT_TRUE(panel->shipSlots[1]->barFill->GetGameObject()->IsActiveSelf());
}

TEST_F(ShipModuleUpgradeMenuTest, RowsAreBuiltOnceAndYClosesTheWindow) {
    Open();
    PressSlot(0);
    host->Step(1);
    // Counts the row objects under the menu. The menu's own list is checked separately, since
    // either could grow without the other.
    const auto rowsNow = [this] {
        return fitting->moduleMenu->GetGameObject()->GetComponentsInChildren<UpgradePartButton>(true).size();
    };
    ASSERT_EQ(rowsNow(), kOffer.size());
    // Goes back to the slot row through NONE, so that the next slot press opens the list a second
    // time. Building it again would give 8 rows instead of 4.
    PressRow(A::NONE);
    PressRow(A::NONE);
    PressSlot(1);
    host->Step(1);
    EXPECT_EQ(rowsNow(), kOffer.size());
    EXPECT_EQ(fitting->moduleMenu->rows.size(), kOffer.size());

    // The confirmation above the window keeps the window's close button to itself.
    PressRow(A::AXES);
    PressRow(A::AXES);
    ASSERT_TRUE(DialogUp());
    Tap("YSpecial");
    // The tap went to the dialog, so the window has not started to close.
    EXPECT_FALSE(fitting->actionTaken);
    host->StepSeconds(0.5f);
    dialog->Cancel();
    host->Step(1);

    Tap("YSpecial");
    EXPECT_TRUE(fitting->actionTaken);
    EXPECT_FALSE(fitting->IsModuleListShown());
    Settle();
    EXPECT_FALSE(menus->hasMenuOpen());
}

TEST_F(ShipModuleUpgradeMenuTest, ShipPictureIsTwiceItsSizeHalvedToFit) {
    struct Case {
        engine::Vector2 sprite;
        engine::Vector2 want;
    } cases[] = {{{96, 64}, {192, 128}}, {{182, 100}, {364, 200}}, {{192, 120}, {192, 120}}, {{400, 100}, {200, 50}}};
    for (const Case& c : cases) {
        const engine::Vector2 got = ShipModuleUpgradeMenu::ShipImageSize(c.sprite);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.sprite.x;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.sprite.x;
    }
}

}  // namespace
}  // namespace shippaneltest

namespace shippaneltest {
namespace {

using velmora::ExistingPartButton;

// Uses the shared fixture unchanged, because these tests need the panel and the fitting window
// side by side.
class SlotHintTest : public ShipPanelTest {};

// What a slot icon says under the pointer, in the panel and in the fitting row.
TEST_F(SlotHintTest, HoverTellsTheModuleTheEmptySlotOrTheWayOut) {
    Ship().addonSlots[0] = {A::AXES, 0.6f};
    Load();
    panel->Show(&Ship());
    fitting->Show(&Ship(), {A::NONE, A::AXES});
    Settle();
    // Slots 0 to 2 are the ship's own, and index 3 is the close button. The icons are fetched
    // after both windows have opened, when their buttons exist.
    auto fitSlot = [this](int x) {
        return fitting->slotMenu->GetButtonObject(x, 0)->GetComponent<ExistingPartButton>();
    };
    // An empty slot has the same header in both places but a different text: the panel only states
    // that nothing is installed, while the fitting row invites a choice.
    struct Case {
        ExistingPartButton* icon;
        const char* header;
        const char* text;
    } cases[] = {
        {panel->shipSlots[0], "addon_axes", "addon_axes_desc"},
        {panel->shipSlots[1], "empty_module_slot", "no_module_installed_in_this_spot"},
        {fitSlot(1), "empty_module_slot", "choose_module_for_that_spot"},
        {fitSlot(3), "close_upgrade_window", "close_upgrade_window_desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        c.icon->OnHover();
        velmora::BasicHint* hint = director->activeHint.Get();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->headerLabel->Text(), TranslationHandler::Translate(c.header));
        EXPECT_EQ(hint->textLabel->Text(), TranslationHandler::Translate(c.text));
        c.icon->OnHoverOut();
        // The hint has to be gone before the next case, or that case could pass on a leftover one.
        EXPECT_EQ(director->activeHint.Get(), nullptr);
    }
}

// The panel counts as open until its slide-out ends: a Show in between is ignored, a later one
// opens it again.
TEST_F(SlotHintTest, ShowDuringTheSlideOutIsIgnoredAndOpensAfterIt) {
    Load();
    panel->Show(&Ship());
    Settle();
    panel->Close();
    // One step puts the panel in the middle of its slide, where it is closing but not yet closed.
    host->Step(1);
    ASSERT_TRUE(panel->IsClosing());
    panel->Show(&Ship());
    Settle();
    // The ignored Show is not kept for later: once the slide ends the panel stays closed, and the
    // preference stays false.
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(session->preferences.bottomShipMenuOpen);
    panel->Show(&Ship());
    Settle();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(session->preferences.bottomShipMenuOpen);
}

}  // namespace
}  // namespace shippaneltest
