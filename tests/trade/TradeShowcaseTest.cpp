// The trading and ship screenshot scenes build what they are meant to show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "trade/CharacterSkillWindow.h"
#include "trade/ContainerControls.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/ShipShopShowcase.h"
#include "trade/TradePendingContainer.h"
#include "trade/TradePostExchangeShowcase.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "core/TranslationHandler.h"

namespace velmora {
namespace {

// Each test gets a host of its own, but static fields outlive it. TearDown runs before the host
// member is destroyed, so these two are cleared while the scene's objects still exist, and the
// next test starts with neither a selected slot nor a session source left over.
class TradeShowcaseTest : public ::testing::Test {
protected:
    void TearDown() override {
        ResourceSlotUI::lastResourceSlotSelected = nullptr;
        UiSession::source = nullptr;
    }
    engine::HeadlessHost host;
};

TEST_F(TradeShowcaseTest, TheTradePostSceneShowsFourWindowsAndTheTaxedBalance) {
    TradePostExchangeShowcase::Register();
    ASSERT_TRUE(host.LoadScene("trade_post_exchange"));
    // Ten frames let the scene's per-frame work run before anything is read from its windows.
    host.Step(10);
    auto* controls = engine::SceneManager::FindObjectOfType<ContainerControls>();
    ASSERT_NE(controls, nullptr);
    int open = 0;
    // The count goes by what the menu manager holds open, not by the containers found, so a window
    // that was built but not opened does not make up the four.
    for (ResourceContainerUI* window : engine::SceneManager::FindObjectsOfType<ResourceContainerUI>(false))
        if (MenuManager::currentManager()->isOpen(window->containerMenu)) ++open;
    EXPECT_EQ(open, 4);
    // Six stone at 6 bought, ten wood at 10 sold, taxed at 17 %: 64 x 0.83 pays 53.
    ASSERT_NE(controls->PendingBalance(), nullptr);
    // Selling brings 10 x 10 = 100 and buying costs 6 x 6 = 36, which leaves 64. After the tax
    // that is 53.12, shown as a whole number.
    EXPECT_EQ(controls->PendingBalance()->display->Text(), "53");
    EXPECT_EQ(controls->StockBalance()->display->Text(), "640");
}

TEST_F(TradeShowcaseTest, ThePurchaseSceneShowsTheBasketsPrice) {
    TradePostExchangeShowcase::Register();
    ASSERT_TRUE(host.LoadScene("trade_purchase"));
    host.Step(10);
    auto* controls = engine::SceneManager::FindObjectOfType<ContainerControls>();
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(controls->PendingBalance(), nullptr);
    // A basket that costs money is a negative pending balance, so the price appears with a minus
    // sign.
    EXPECT_EQ(controls->PendingBalance()->display->Text(), "-350");
}

TEST_F(TradeShowcaseTest, TheShipScenesOpenTheirWindows) {
    ShipShopShowcase::Register();
    // The table is built before any scene is loaded, so the menu is given as a function that looks
    // it up later. A plain pointer would have nothing to point to yet.
    struct Case {
        const char* scene;
        std::function<GamepadMultiRowMenu*()> menu;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"trade_ship_shop", [] { return engine::SceneManager::FindObjectOfType<ShipPurchaseMenu>()->shipMenu; }, nullptr},
        {"trade_ship_choice", [] { return engine::SceneManager::FindObjectOfType<ShipPurchasedMenu>()->menu; }, nullptr},
        {"trade_fleet_list", [] { return engine::SceneManager::FindObjectOfType<ShipFleetMenu>()->menu; },
         [] { EXPECT_EQ(engine::SceneManager::FindObjectOfType<ShipFleetMenu>()->addedObjects.size(), 3u); }},
        {"trade_skill_tree", [] { return engine::SceneManager::FindObjectOfType<CharacterSkillWindow>()->characterMenu; },
         [] {
             // Level 4 with three skills learned: one point to spend.
             EXPECT_EQ(engine::SceneManager::FindObjectOfType<CharacterSkillWindow>()->spareKnwoledgePoints->Text(),
                       UiText::Format(TranslationHandler::Translate("talent_points_remaining"), {"1"}));
         }},
    };
    // One host goes through the four scenes in turn. The lookup has to follow the load and the
    // frames, because it searches the scene that is current at that moment.
    for (const Case& c : cases) {
        ASSERT_TRUE(host.LoadScene(c.scene)) << c.scene;
        host.Step(10);
        GamepadMultiRowMenu* menu = c.menu();
        ASSERT_NE(menu, nullptr) << c.scene;
        EXPECT_TRUE(MenuManager::currentManager()->isOpen(menu)) << c.scene;
        // A nullptr in the table makes an empty std::function, and calling one of those throws, so
        // it is tested first.
        if (c.check) c.check();
    }
}

}  // namespace
}  // namespace velmora
