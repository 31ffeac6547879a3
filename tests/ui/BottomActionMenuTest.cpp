/*
 * Drives the bar of buttons at the bottom of the screen and checks what it shows for a given
 * island owner and map state. The fixture builds a menu manager and the bar on the canvas of
 * HudTest; the tests then call Refresh and read the bar's menu, size, scale, sprites and hints.
 * Refresh may be called repeatedly on one bar, and its result must depend on the latest arguments
 * alone. Showing and hiding on the menu stack is a separate step, made with Show and Hide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/effects/BasicHint.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/layout/MenuLayouts.h"

using namespace velmora;
using Own = BottomActionMenu::Ownership;

namespace {

class BottomActionMenuTest : public hudtest::HudTest {
protected:
    void BuildScene() override {
        // Show and Hide work on the current menu manager, so there has to be one in the scene.
        MenuLayouts::BuildMenuManager();
        bar = BottomBarLayout::Build(canvas->GetGameObject());
        // A spot far from the bar where the pointer can be sent, so that a test can leave a button
        // without entering another one.
        engine::RectTransform* away = engine::RectTransform::Create("Away", canvas->GetGameObject());
        away->SetAnchoredPosition({-800, 400});
        away->GetGameObject()->AddComponent<engine::Image>();
    }
    // Names the buttons in the order the menu's first row holds them, which is the order a gamepad
    // moves through. Empty columns are skipped; ten columns are more than the longest list
    // expected here.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int x = 0; x < 10; ++x)
            if (engine::GameObject* go = bar->bottomMenu->GetButtonObject(x, 0)) names.push_back(go->Name());
        return names;
    }
    engine::RectTransform* Rect() const { return dynamic_cast<engine::RectTransform*>(bar->GetTransform()); }

    BottomActionMenu* bar = nullptr;
};

}  // namespace

TEST_F(BottomActionMenuTest, BarHoldsTheButtonsOfEachScreenInOrder) {
    struct Case {
        const char* what;
        int ownership;
        bool mapMode, hasCaravans, canAdd, pauseOnly;
        std::vector<std::string> order;
    };
    // The rows show what decides each button. Island needs a player's island with something to
    // add, or an island for sale whatever canAdd says; Travel is dropped on the sea map; Caravan
    // comes second there if caravans exist; pauseOnly overrides everything else.
    const Case cases[] = {
        {"own island", Own::ByPlayer, false, false, true, false,
         {"Pause", "Skills", "Prices", "Journal", "Island", "Travel"}},
        {"own island, no building", Own::ByPlayer, false, false, false, false,
         {"Pause", "Skills", "Prices", "Journal", "Travel"}},
        {"AI island", Own::ByAiNonPurchasable, false, false, true, false,
         {"Pause", "Skills", "Prices", "Journal", "Travel"}},
        {"island for sale", Own::Purchasable, false, false, false, false,
         {"Pause", "Skills", "Prices", "Journal", "Island", "Travel"}},
        {"sea map", Own::Purchasable, true, false, false, false, {"Pause", "Skills", "Prices", "Journal"}},
        {"sea map with caravans", Own::Purchasable, true, true, false, false,
         {"Pause", "Caravan", "Skills", "Prices", "Journal"}},
        {"pause only", Own::ByPlayer, false, false, true, true, {"Pause"}},
    };
    for (const Case& c : cases) {
        bar->Refresh(true, c.ownership, c.mapMode, c.hasCaravans, c.canAdd, c.pauseOnly);
        EXPECT_EQ(Order(), c.order) << c.what;
        const int n = static_cast<int>(c.order.size());
        EXPECT_EQ(bar->btnCount, n) << c.what;
        // The width is 65 units a button, so six buttons make 390 and a lone Pause button makes
        // 65.
        EXPECT_FLOAT_EQ(Rect()->Size().x, 65.f * static_cast<float>(n)) << c.what;
        // The menu's x index counts from zero, so with six buttons it stands at 5, the last one.
        EXPECT_EQ(bar->bottomMenu->GetXIndex(), n - 1) << c.what;
        // These three come and go. Being absent from the menu row is not enough: an unlisted
        // button must also be inactive, or it would stay visible on the bar.
        for (auto* hidden : {bar->addCaravanButton, bar->manageIslandButton, bar->travelButton}) {
            bool listed = false;
            for (const auto& name : c.order) listed = listed || name == hidden->GetGameObject()->Name();
            EXPECT_EQ(hidden->GetGameObject()->IsActiveSelf(), listed) << c.what << " " << hidden->GetGameObject()->Name();
        }
    }
}

TEST_F(BottomActionMenuTest, IslandButtonShowsBuyingOrManagingByOwner) {
    auto* image = bar->manageIslandButton->GetGameObject()->GetComponent<engine::Image>();
    bar->Refresh(true, Own::Purchasable, false, false, false, false);
    EXPECT_FALSE(bar->ownsIsland);
    EXPECT_EQ(image->GetSprite(), bar->buyIslandSprite);
    // The second Refresh on the same bar must turn the button from buying to managing. The pressed
    // sprite has to change along with the normal one, or a press would show the wrong picture.
    bar->Refresh(true, Own::ByPlayer, false, false, true, false);
    EXPECT_TRUE(bar->ownsIsland);
    EXPECT_EQ(image->GetSprite(), bar->manageIslandSprite);
    EXPECT_EQ(bar->manageIslandButton->Sprites().pressed, bar->manageIslandSpritePressed);
}

TEST_F(BottomActionMenuTest, AWideBarShrinksOnlyOnNarrowScreens) {
    engine::Canvas::SetScreenSize({1024, 768});
    bar->Refresh(true, Own::ByPlayer, false, false, true, false);
    EXPECT_FLOAT_EQ(bar->GetTransform()->LocalScale().x, 0.75f);
    // The scale returns to 1 once the bar is narrow enough: five buttons take 325 units where six
    // take 390. It is set afresh and not multiplied onto the 0.75 from before.
    bar->Refresh(true, Own::ByAiNonPurchasable, false, false, true, false);  // five buttons fit
    EXPECT_FLOAT_EQ(bar->GetTransform()->LocalScale().x, 1.f);
    engine::Canvas::SetScreenSize({1920, 1080});
    bar->Refresh(true, Own::ByPlayer, false, false, true, false);
    EXPECT_FLOAT_EQ(bar->GetTransform()->LocalScale().x, 1.f);
}

TEST_F(BottomActionMenuTest, HiddenBarAndHoverHints) {
    bar->Refresh(false, Own::ByPlayer, false, false, true, false);
    EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf());

    bar->Refresh(true, Own::ByPlayer, false, false, true, false);
    host->Step(2);
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Hover("Canvas/BottomBar/Journal"));
    ASSERT_TRUE(director->activeHint);
    EXPECT_EQ(director->activeHint->headerLabel->Text(), "Journal");
    // Moving straight to another button changes the active hint, so it is read through the
    // director again. The text says managing because the island was refreshed as the player's own.
    ASSERT_TRUE(ui.Hover("Canvas/BottomBar/Island"));
    EXPECT_EQ(director->activeHint->headerLabel->Text(), "Manage island");
    ASSERT_TRUE(ui.Hover("Canvas/Away"));
    EXPECT_FALSE(director->activeHint);
}

TEST_F(BottomActionMenuTest, ShowPutsTheBarOnTheStackAndHideTakesItOffAfterAMoment) {
    bar->Refresh(true, Own::ByPlayer, false, false, true, false);
    bar->Show();
    EXPECT_TRUE(MenuManager::currentManager()->isOpen(bar->bottomMenu));
    // Hide marks the bar as closing at once, but it leaves the menu stack only after a short
    // delay, which has passed an eighth of a second later.
    bar->Hide(false);
    EXPECT_TRUE(bar->closing);
    host->StepSeconds(0.125f);
    EXPECT_FALSE(bar->closing);
    EXPECT_FALSE(MenuManager::currentManager()->isOpen(bar->bottomMenu));
}
