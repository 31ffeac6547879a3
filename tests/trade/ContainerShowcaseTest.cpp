// The containers showcase builds what it is meant to show: two open windows and the wood's hint
// with its slider over the whole stack.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "trade/ContainerShowcase.h"
#include "trade/ExchangeShowcase.h"
#include "trade/Mobile_QuantitySlider.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {
namespace {

TEST(ContainerShowcaseTest, ShowsTheHoldAndTheStockWithTheWoodsHint) {
    engine::HeadlessHost host;
    ContainerShowcase::Register();
    ASSERT_TRUE(host.LoadScene("trade_containers"));
    host.Step(10);
    int open = 0;
    for (ResourceContainerUI* window : engine::SceneManager::FindObjectsOfType<ResourceContainerUI>(false)) {
        ++open;
        EXPECT_TRUE(MenuManager::currentManager()->isOpen(window->containerMenu));
    }
    EXPECT_EQ(open, 2);
    ASSERT_NE(ResourceSlotUI::LastSelectedItem(), nullptr);
    EXPECT_EQ(ResourceSlotUI::LastSelectedItem()->key, "res_wood");
    ASSERT_NE(EffectDirector::activeDirector, nullptr);
    BasicHint* hint = EffectDirector::activeDirector->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    auto* slider = hint->quantitySlider->GetComponent<Mobile_QuantitySlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->QuantityText->Text(), "20");
    ResourceSlotUI::lastResourceSlotSelected = nullptr;
}

// One process, two runs of the exchange (as a screenshot tool or a benchmark does): the first
// run's quit must not leave the second without its message bus, pool and windows.
TEST(ContainerShowcaseTest, ASecondRunAfterAQuitShowsTheExchangeAgain) {
    auto openWindows = [] {
        engine::HeadlessHost host;
        ExchangeShowcase::Register();
        EXPECT_TRUE(host.LoadScene("trade_exchange"));
        host.Step(5);
        const size_t open = engine::SceneManager::FindObjectsOfType<ResourceContainerUI>(false).size();
        host.Quit();
        return open;
    };
    const size_t first = openWindows();
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(openWindows(), first);
    ResourceSlotUI::lastResourceSlotSelected = nullptr;
}

}  // namespace
}  // namespace velmora
