/*
 * Drives a toggle, sliders and a button through simulated pointer input on a test canvas, and also
 * through their setters, then checks state, visuals and the events heard. The base fixture
 * supplies the canvas and the Click and Pointer helpers; the second argument of Pointer says
 * whether the button is held, so consecutive held calls form a drag. Events are collected in
 * vectors, which lets a test check the count and order of changes as well as the values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::Slider;
using engine::Toggle;
using engine::Vector2;

namespace {

class ControlsTest : public uitest::CanvasTest {};

}  // namespace

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsOnlyChanges) {
    auto* box = uitest::Panel("Box", canvas->GetGameObject(), {0, 0}, {40, 40});
    auto* check = uitest::Panel("Check", box->GetGameObject(), {5, 5}, {30, 30});
    auto* toggle = box->GetGameObject()->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(check->IsEnabled());  // off: the mark is hidden

    Click({20, 20});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    toggle->SetIsOn(true);  // no change, no event
    // Updates the state and the check mark but tells no listener, so the later SetIsOn(true) is a
    // real change and is heard.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->IsEnabled());
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    toggle->SetInteractable(false);
    Click({20, 20});
    // The toggle was already off, so staying off shows that the click was ignored.
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);  // code may still flip a toggle the player cannot
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, SliderClampsAndRoundsWholeNumbersHalfToEven) {
    auto* track = uitest::Panel("Track", canvas->GetGameObject(), {0, 0}, {100, 20});
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

    struct Case {
        float in, out;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, where rounding halves up would
    // give 3 and 4. Values outside 0 to 10 end on the nearest limit.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{-3, 0}, Case{12, 10}, Case{7.6f, 8}}) {
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->Value(), c.out) << c.in;
    }
    // 2.5 -> 2 changed from 0; 3.5 -> 4; 2.4 -> 2; -3 -> 0; 12 -> 10; 7.6 -> 8: every one a change.
    EXPECT_EQ(heard, (std::vector<float>{2, 4, 2, 0, 10, 8}));
    slider->SetValue(8.2f);  // rounds to the same value: no event
    EXPECT_EQ(heard.size(), 6u);

    slider->SetWholeNumbers(false);
    slider->SetValue(2.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 2.25f);
    // The normalized value is the position within the range: 2.25 / 10 = 0.225.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.225f);

    // Narrowing the range pulls the value in.
    slider->SetMaxValue(2);
    // The value was 2.25, above the new maximum, so it drops to 2 without another SetValue.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
}

TEST_F(ControlsTest, SliderFollowsPressAndDragAndMovesItsFillAndHandle) {
    auto* root = uitest::Panel("Slider", canvas->GetGameObject(), {100, 100}, {200, 20});
    auto* slider = root->GetGameObject()->AddComponent<Slider>();
    auto* area = uitest::Rect("Area", root->GetGameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* fill = uitest::Rect("Fill", area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* handle = uitest::Rect("Handle", area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 0});
    handle->GetGameObject()->AddComponent<engine::RawImage>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(4);
    slider->SetWholeNumbers(true);

    // The track starts at x = 100 and is 200 wide, so 160 is (160 - 100) / 200 = 0.3 of the way,
    // and 0.3 * 4 = 1.2.
    Pointer({160, 110}, true);  // 30% along: 1.2 -> 1
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    Pointer({250, 110}, true);  // dragged to 75% -> 3
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // The track ends at x = 300. The drag goes on outside it and the value is held at the maximum
    // of 4.
    Pointer({400, 110}, true);  // past the end
    Pointer({400, 110}, false);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 200);

    slider->SetValue(2);
    // Value 2 of 4 is half the 200 wide track: the fill is 100 wide and the centre of the handle
    // sits at 100 + 100 = 200.
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 100);
    EXPECT_FLOAT_EQ(handle->WorldRect().Center().x, 200);

    // Pressing on the handle off its centre does not make it jump.
    Pointer({203, 110}, true);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    Pointer({203, 110}, false);

    // Right to left: the fill grows from the right end.
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(1);
    // Value 1 of 4 fills 50 units, and measured from the right end at 300 the fill begins at 250.
    EXPECT_FLOAT_EQ(fill->WorldRect().x, 250);
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 50);
}

TEST_F(ControlsTest, SpriteSwapShowsTheStateSpriteAndFallsBackToTheOwnOne) {
    engine::NullRenderDevice device;
    auto texture = device.CreateTexture(4, 4);
    auto sprite = [&](const char* name) { return std::make_shared<engine::Sprite>(name, texture, engine::RectF{0, 0, 4, 4}, Vector2{4, 4}); };
    auto normal = sprite("normal");
    auto hover = sprite("hover");
    auto down = sprite("down");
    auto rect = uitest::Rect("Button", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(normal);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTransition(engine::Selectable::Transition::SpriteSwap);
    // The first two sprites serve hover and press; a null entry means that state falls back to the
    // sprite of the image.
    button->SetSprites({hover, down, nullptr, nullptr});

    Pointer({50, 25}, false);
    EXPECT_EQ(image->ActiveSprite(), hover);
    Pointer({50, 25}, true);
    EXPECT_EQ(image->ActiveSprite(), down);
    // The button is let go far away from it, so hover and press are over, but the earlier press
    // leaves it selected.
    Pointer({500, 500}, false);
    // Selected has no sprite of its own: the image's sprite shows.
    EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Selected);
    EXPECT_EQ(image->ActiveSprite(), normal);
    EXPECT_EQ(image->GetSprite(), normal);  // the own sprite is never replaced
    EXPECT_EQ(image->Tint(), engine::Color::White());  // no colour tint with sprite swap
}
