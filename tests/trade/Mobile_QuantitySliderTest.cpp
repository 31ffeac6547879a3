#include <gtest/gtest.h>

#include "core/VelmoraPoolManager.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/trade/ContainerWindowFixture.h"
#include "trade/Mobile_QuantitySlider.h"

using namespace velmora;
using containertest::ContainerWindowTest;

namespace {

class QuantitySliderTest : public ContainerWindowTest {
protected:
    void SetUp() override {
        ContainerWindowTest::SetUp();
        moveInto = &stock;
    }
    // The slider of the hint on screen, or nullptr.
    Mobile_QuantitySlider* Shown() const {
        BasicHint* hint = ShownHint();
        return hint && hint->quantitySlider ? hint->quantitySlider->GetComponent<Mobile_QuantitySlider>() : nullptr;
    }
    static engine::Button* TransferButton(Mobile_QuantitySlider& slider) {
        return slider.SliderRoot->GetComponentInChildren<engine::Button>(true);
    }

    ResourceContainer& hold = NewContainer(6);
    ResourceContainer& stock = NewContainer(6);
};

}  // namespace

TEST_F(QuantitySliderTest, AStackOfOneHidesTheSlider) {
    Add(hold, "res_wood", 1);
    Open(hold)->GetSlot(0)->OnPress();
    Mobile_QuantitySlider* slider = Shown();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(slider->SliderRoot->IsActiveSelf());
    EXPECT_EQ(slider->itemMaxQuantity, -1);
}

TEST_F(QuantitySliderTest, AStackOfTwentyFiveStartsAtTwentyFiveAndTheTransferEmptiesTheSlot) {
    Add(hold, "res_wood", 25);
    ResourceContainerUI* window = Open(hold);
    window->GetSlot(0)->OnPress();
    Mobile_QuantitySlider* slider = Shown();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->SliderRoot->IsActiveSelf());
    EXPECT_FLOAT_EQ(slider->Slider->MinValue(), 1.f);
    EXPECT_FLOAT_EQ(slider->Slider->MaxValue(), 25.f);
    EXPECT_EQ(slider->CurrentValue(), 25);
    EXPECT_EQ(slider->itemMaxQuantity, 25);
    EXPECT_EQ(slider->QuantityText->Text(), "25");
    EXPECT_EQ(hold.onContainerChanged.ListenerCount(), 2u);  // the window and the slider

    TransferButton(*slider)->Press();
    EXPECT_EQ(clicks.size(), 25u);
    EXPECT_EQ(stock.CountAmount("res_wood"), 25);
    EXPECT_EQ(hold.GetItemAt(0), nullptr);
    EXPECT_EQ(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_EQ(ShownHint(), nullptr);
    // Hidden with its hint, the slider let go of the container and forgot the stack.
    EXPECT_FALSE(slider->eventRegistered);
    EXPECT_EQ(slider->itemMaxQuantity, -1);
    EXPECT_EQ(hold.onContainerChanged.ListenerCount(), 1u);
}

TEST_F(QuantitySliderTest, MovingPartOfTheStackLowersTheRangeToWhatIsLeft) {
    Add(hold, "res_wood", 25);
    Open(hold)->GetSlot(0)->OnPress();
    Mobile_QuantitySlider* slider = Shown();
    ASSERT_NE(slider, nullptr);
    slider->Slider->SetValue(10.f);
    EXPECT_EQ(slider->QuantityText->Text(), "10");
    EXPECT_EQ(slider->oldSliderValue, 10);

    slider->OnTransferButtonClicked();
    EXPECT_EQ(hold.CountAmount("res_wood"), 15);
    EXPECT_EQ(stock.CountAmount("res_wood"), 10);
    EXPECT_NE(ResourceSlotUI::LastSelected(), nullptr);
    EXPECT_FLOAT_EQ(slider->Slider->MaxValue(), 15.f);
    EXPECT_EQ(slider->itemMaxQuantity, 15);
    EXPECT_EQ(slider->CurrentValue(), 10);

    // Down to one unit, the slider hides.
    hold.RemoveAt(0, 14);
    EXPECT_FALSE(slider->SliderRoot->IsActiveSelf());
}

TEST_F(QuantitySliderTest, AWindowWithoutButtonsShowsNoSlider) {
    Add(hold, "res_wood", 25);
    Open(hold, {.buttons = false})->GetSlot(0)->OnPress();
    ASSERT_NE(ShownHint(), nullptr);
    ASSERT_NE(ShownHint()->quantitySlider, nullptr);
    EXPECT_FALSE(ShownHint()->quantitySlider->IsActiveSelf());
    EXPECT_EQ(hold.onContainerChanged.ListenerCount(), 1u);
}

TEST_F(QuantitySliderTest, DroppingTheSelectionTakesTheSlidersListenerOffTheContainer) {
    Add(hold, "res_wood", 25);
    ResourceContainerUI* window = Open(hold);
    window->GetSlot(0)->OnPress();
    Mobile_QuantitySlider* slider = Shown();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->eventRegistered);

    background->OnClick();
    EXPECT_EQ(ShownHint(), nullptr);
    EXPECT_EQ(hold.onContainerChanged.ListenerCount(), 1u);
    // A later change reaches the window only, not the pooled hint's slider.
    Add(hold, "res_wood", 5);
    EXPECT_EQ(slider->itemMaxQuantity, -1);
    EXPECT_EQ(window->GetSlot(0)->remainingItems->Text(), "30");
    slider->OnTransferButtonClicked();  // nothing selected: nothing moves
    EXPECT_TRUE(clicks.empty());
}

// With the mouse, the hint laid over the selected slot: a press on the hint's text reaches the slot
// behind it, while the slider and the transfer button on the same hint still take theirs.
TEST_F(QuantitySliderTest, OverTheSlotTheHintPassesPressesOnButItsSliderAndTransferStillWork) {
    Add(hold, "res_wood", 25);
    ResourceContainerUI* window = Open(hold);
    engine::GameObject* slot = window->GetButtonObject(0);
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Click(slot, "the slot"));
    Mobile_QuantitySlider* slider = Shown();
    ASSERT_NE(slider, nullptr);
    // The hint's upper-left corner just above and left of the slot's centre: its header covers it.
    auto* hintRect = dynamic_cast<engine::RectTransform*>(ShownHint()->GetTransform());
    const engine::Vector2 centre = dynamic_cast<const engine::RectTransform*>(slot->GetTransform())->WorldRect().Center();
    hintRect->SetPosition({centre.x - 20.f, centre.y + 20.f, 0.f});
    director->uiEffectHolder->SetAsLastSibling();  // in front of the window, as the exchange shows hints
    host->Step(1);
    ASSERT_TRUE(hintRect->WorldRect().Contains(centre));

    ASSERT_TRUE(ui.Click(slot, "the slot"));
    EXPECT_EQ(stock.CountAmount("res_wood"), 1);
    ASSERT_EQ(Shown(), slider);

    std::string path;
    for (const engine::Transform* t = slider->Slider->GetTransform(); t; t = t->Parent())
        path = t->GetGameObject()->Name() + (path.empty() ? "" : "/") + path;
    ASSERT_TRUE(ui.Drag(path, {-400.f, 0.f}));  // all the way to the left: one unit
    EXPECT_EQ(slider->CurrentValue(), 1);
    EXPECT_EQ(slider->QuantityText->Text(), "1");
    ASSERT_TRUE(ui.Click(TransferButton(*slider)->GetGameObject(), "the transfer button"));
    EXPECT_EQ(stock.CountAmount("res_wood"), 2);
    EXPECT_EQ(hold.CountAmount("res_wood"), 23);
}
