// The island's quick-navigation list: its rows, the way out, and choosing a building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/NavigationMenu.h"
#include "buildings/layout/NavigationMenuLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/buildings/IslandIconsFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"

namespace velmora::testing {
namespace {

class NavigationMenuTest : public IslandIconsTest {
protected:
    NavigationMenuTest() {
        navigation = NavigationMenuLayout::Build(canvas);
        navButton = engine::GameObject::Create("NavButton");
        host.Step(1);
    }

    // Buildings must be drawn before this call, since the list takes its rows from the renderer.
    // The button is hidden first so the tests can see the list bring it back, and the half second
    // lets the opening finish.
    void Open() {
        navButton->SetActive(false);
        navigation->Show(&renderer, navButton);
        host.StepSeconds(0.5f);
    }

    // The captions of the grid's rows, top to bottom, one button a row.
    std::vector<std::string> Rows() const {
        // A row with no button or no label yields "?", so a broken row shows up as a mismatch in
        // the caller's comparison and not as a null access.
        std::vector<std::string> captions;
        for (const auto& row : navigation->menu->rows) {
            EXPECT_EQ(row.buttons.size(), 1u);
            const engine::Selectable* button = row.buttons.empty() ? nullptr : row.buttons[0].Get();
            const engine::Label* label = button ? button->GetGameObject()->GetComponentInChildren<engine::Label>(true) : nullptr;
            captions.push_back(label ? label->Text() : "?");
        }
        return captions;
    }
    // Presses the row as the grid would on confirm.
    void Press(int row) {
        // at() throws if the row does not exist. The ASSERT below leaves only this helper, not the
        // test that called it.
        engine::Selectable* button = navigation->menu->rows.at(static_cast<size_t>(row)).buttons.at(0).Get();
        ASSERT_NE(button, nullptr);
        button->GetGameObject()->GetComponent<MultirowMenuButton>()->OnClick();
    }
    // Counts active objects under the container and not menu->rows, so a row left visible from an
    // earlier opening would show here.
    int ActiveRowObjects() const {
        int n = 0;
        for (engine::Transform* child : engine::detail::ChildrenOf(navigation->targetParent))
            n += child->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return n;
    }

    NavigationMenu* navigation = nullptr;
    engine::GameObject* navButton = nullptr;
};

TEST_F(NavigationMenuTest, ListsTheBuildingsInRecordOrderThenTheWayOut) {
    Draw("velmora_tradepost");
    Draw("velmora_market", 5.f);
    Draw("velmora_bank", 10.f);
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{T("velmora_tradepost"), T("velmora_market"), T("velmora_bank"),
                                                 T("cancel_interaction")}));
    EXPECT_TRUE(MenuManager::currentManager()->isOpen(navigation->menu));
    // The fixture replaces the confirm sound with a counter; opening the list accounts for this
    // one.
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_EQ(scene.dockingStops, 1);
    // Rows stack down from the top of their container.
    const auto* first = dynamic_cast<engine::RectTransform*>(navigation->menu->rows[0].buttons[0]->GetTransform());
    const auto* second = dynamic_cast<engine::RectTransform*>(navigation->menu->rows[1].buttons[0]->GetTransform());
    // The larger anchored y is the higher row.
    EXPECT_GT(first->AnchoredPosition().y, second->AnchoredPosition().y);
}

TEST_F(NavigationMenuTest, OpeningAgainReusesTheRows) {
    Draw("velmora_tradepost");
    Draw("velmora_market");
    Open();
    navigation->Close();
    host.StepSeconds(0.5f);
    Open();
    // Two buildings and the way out make three. The same count of active objects means the second
    // opening left no extra rows behind.
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(ActiveRowObjects(), 3);
}

TEST_F(NavigationMenuTest, CancellingShowsTheNavigationButtonAgainAfterTheSlideAndTapsNothing) {
    Draw("velmora_tradepost");
    Open();
    const int soundsBefore = confirmSounds;
    // With a single building in row 0, row 1 is the way out.
    Press(1);
    host.StepSeconds(0.25f);
    EXPECT_FALSE(navButton->IsActiveSelf());
    EXPECT_TRUE(MenuManager::currentManager()->hasMenuOpen());
    // Frames last 0.125 s. After two of them (0.25 s) the list still counts as open; this third
    // one, at 0.375 s, ends the slide, brings the button back and closes the menu.
    host.StepSeconds(0.125f);
    EXPECT_TRUE(navButton->IsActiveSelf());
    EXPECT_FALSE(MenuManager::currentManager()->hasMenuOpen());
    host.StepSeconds(0.5f);
    // Opening has already sounded once, so the count is compared with the value taken just before
    // the press.
    EXPECT_EQ(confirmSounds, soundsBefore);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(NavigationMenuTest, ChoosingABuildingTapsItsIconOnceTheListHasGone) {
    Draw("velmora_tradepost");
    BuildingInteractionIcon* market = Draw("velmora_market", 5.f);
    Open();
    Press(1);
    // A second press in the same opening does nothing.
    Press(0);
    // A choice is through within 0.25 s, when a cancelled list would still be sliding.
    host.StepSeconds(0.25f);
    EXPECT_TRUE(navButton->IsActiveSelf());
    EXPECT_TRUE(PanelOpen());
    EXPECT_NE(market->LastProcessor(), nullptr);
    // Ties the panel to the market's record. Had the second press won, this would be the trade
    // post's.
    EXPECT_EQ(panel->options.tile, market->islandTile());
}

TEST_F(NavigationMenuTest, AnIconSwitchedOffIsNotTapped) {
    BuildingInteractionIcon* market = Draw("velmora_market");
    // Switched off before the list opens. The list still closes and gives the button back; only
    // the option panel stays shut.
    market->SetEnabled(false);
    Open();
    Press(0);
    host.StepSeconds(0.5f);
    EXPECT_TRUE(navButton->IsActiveSelf());
    EXPECT_FALSE(PanelOpen());
}

TEST_F(NavigationMenuTest, TheGridsCancelClosesTheListOnce) {
    Draw("velmora_market");
    Open();
    navigation->menu->onCancelButton();
    // The flag is set at once, before the slide has ended, which is why the press that follows
    // opens no panel.
    EXPECT_TRUE(navigation->actionTaken);
    Press(0);
    host.StepSeconds(0.5f);
    EXPECT_TRUE(navButton->IsActiveSelf());
    EXPECT_FALSE(PanelOpen());
}

}  // namespace
}  // namespace velmora::testing
