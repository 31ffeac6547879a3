/*
 * Drives a small menu the way a player would, with pointer input sent through whole frames of a
 * headless loop, and checks what the UI holds afterwards. The fixture registers BuildMenu as a
 * scene, loads it and runs one frame, so a test starts from a fresh menu and finds its objects by
 * slash-separated paths. Clicks are seen through a shared counter that the button's listener
 * raises. The later tests add a canvas group, a slider or a scroll view to that menu, advance
 * time, and compare values with what distance and duration predict.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTween.h"

using engine::Button;
using engine::Canvas;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Lives at namespace scope because the button's listener captures nothing. It outlives the scene,
// so SetUp has to zero it for each test.
int clicks = 0;

// A menu with a captioned button, and a blocker that can be switched on over it.
void BuildMenu() {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* play = RectTransform::Create("Play", canvas->GetGameObject());
    play->SetAnchoredPosition({0, -200});
    play->SetSizeDelta({300, 80});
    play->GetGameObject()->AddComponent<engine::Image>();
    play->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([] { ++clicks; });
    RectTransform* caption = RectTransform::Create("Caption", play->GetGameObject());
    caption->StretchToParent();
    caption->GetGameObject()->AddComponent<engine::Label>()->SetText("Set sail");
    // Created after Play under the same canvas, which puts it on top of the button once it is
    // active.
    RectTransform* blocker = RectTransform::Create("Blocker", canvas->GetGameObject());
    blocker->StretchToParent();
    // Fully transparent but still hit by the pointer: the covered-click test depends on an
    // invisible image blocking the button.
    blocker->GetGameObject()->AddComponent<engine::RawImage>()->SetAlpha(0);
    blocker->GetGameObject()->SetActive(false);
}

class UiDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        clicks = 0;
        engine::SceneManager::RegisterScene("ui_driver_menu", BuildMenu);
        ASSERT_TRUE(host.LoadScene("ui_driver_menu"));
        host.Step(1);
    }
    engine::HeadlessHost host;
    // Built from host, so it has to be declared after it: members are constructed in this order
    // and destroyed in reverse.
    engine::UiDriver ui{host};
};

}  // namespace

TEST_F(UiDriverTest, ClicksThroughTheFrameLoopAndReadsLabels) {
    EXPECT_TRUE(ui.Click("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.LabelText("Canvas/Play"), "Set sail");  // the caption below the button
    EXPECT_EQ(ui.LabelText("Canvas/Play/Caption"), "Set sail");
    EXPECT_EQ(ui.LabelText("Canvas/Blocker"), std::nullopt);
    // The centre of the button in window pixels: x 960, UI y 540 - 200 -> window y 740.
    const auto point = ui.WindowPointOf("Canvas/Play");
    // UI y grows upward and window y downward, so a button 200 below the centre at 540 lies at 540
    // + 200 = 740.
    ASSERT_TRUE(point.has_value());
    EXPECT_FLOAT_EQ(point->x, 960);
    EXPECT_FLOAT_EQ(point->y, 740);
    EXPECT_EQ(engine::EventSystem::Current().SelectedGameObject(), host.Find("Canvas/Play"));
}

TEST_F(UiDriverTest, RefusesMissingInactiveAndCoveredObjects) {
    // Capturing starts before the first refusal, so the reason logged by the covered click can be
    // read back.
    engine::LogCapture log;
    EXPECT_FALSE(ui.Click("Canvas/Nothing"));
    host.Find("Canvas/Blocker")->SetActive(true);
    EXPECT_FALSE(ui.Click("Canvas/Play"));
    EXPECT_TRUE(log.Contains("UiDriver.Click - Canvas/Play is covered by Blocker"));
    EXPECT_EQ(ui.TopmostAt("Canvas/Play"), host.Find("Canvas/Blocker"));
    host.Find("Canvas/Play")->SetActive(false);
    EXPECT_FALSE(ui.Click("Canvas/Play"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, TweenShortcutsMoveUiValuesAndStopWithTheirTarget) {
    // The cast holds because BuildMenu made Play with RectTransform::Create.
    auto* play = static_cast<RectTransform*>(host.Find("Canvas/Play")->GetTransform());
    auto* image = host.Find("Canvas/Play")->GetComponent<engine::Image>();
    auto* group = host.Find("Canvas")->AddComponent<engine::CanvasGroup>();
    // A filled image starting at 0 gives the fill tween the whole range from 0 to 1 to cross.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0);

    // Six tweens start together on different properties. Five last 0.5 s and the fill lasts 1 s,
    // so after 0.25 + 0.3 = 0.55 s the five have reached their ends while the fill is still under
    // way.
    engine::UiTween::AnchorPos(*play, {0, 100}, 0.5f);
    engine::UiTween::FillAmount(*image, 1.0f, 1.0f);
    engine::UiTween::Fade(*group, 0.0f, 0.5f).SetUnscaled();
    engine::UiTween::Width(*play, 500, 0.5f);
    engine::UiTween::Scale(*play, 2.0f, 0.5f);
    engine::UiTween::ColorTo(*image, {1, 0, 0, 1}, 0.5f);
    host.StepSeconds(0.25f);
    // Halfway through, only the bounds are checked, which leaves the easing curve free.
    EXPECT_GT(play->AnchoredPosition().y, -200);
    EXPECT_LT(play->AnchoredPosition().y, 100);
    host.StepSeconds(0.3f);
    EXPECT_EQ(play->AnchoredPosition(), (Vector2{0, 100}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(play->Size().x, 500);
    EXPECT_FLOAT_EQ(play->LocalScale().x, 2);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_GT(image->FillAmount(), 0.5f);
    EXPECT_LT(image->FillAmount(), 1.0f);

    // Completing by target jumps the fill to its end.
    EXPECT_EQ(engine::TweenManager::Complete(image), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);

    // One axis at a time leaves the other to whoever else moves it.
    engine::UiTween::AnchorPosY(*play, -50, 0.2f);
    // Moves x by hand while the y tween runs. The final {30, -50} shows that the tween writes y
    // alone and keeps this 30.
    play->SetAnchoredPosition({30, play->AnchoredPosition().y});
    host.StepSeconds(0.25f);
    EXPECT_EQ(play->AnchoredPosition(), (Vector2{30, -50}));
    engine::UiTween::AnchorPosX(*play, 0, 0.2f);
    host.StepSeconds(0.25f);
    EXPECT_EQ(play->AnchoredPosition(), (Vector2{0, -50}));

    // A tween whose object is destroyed ends quietly.
    engine::UiTween::AnchorPos(*play, {0, 300}, 1.0f);
    engine::Object::Destroy(play->GetGameObject());
    host.Step(3);
    EXPECT_FALSE(engine::TweenManager::IsTweening(play));
}

TEST_F(UiDriverTest, DragsAndScrollsThroughTheFrameLoop) {
    // A slider 400 units wide from 0 to 100, and a list to scroll.
    RectTransform* track = RectTransform::Create("Volume", host.Find("Canvas"));
    track->SetSizeDelta({400, 30});
    track->SetAnchoredPosition({0, 200});
    track->GetGameObject()->AddComponent<engine::RawImage>();
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    host.Step(1);
    ASSERT_TRUE(ui.Drag("Canvas/Volume", {100, 0}));  // from the middle, a quarter of the track right
    // The middle of the track stands for 50, and 100 of 400 units is a quarter of the range, so 50
    // + 25 = 75.
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    EXPECT_FALSE(ui.Drag("Canvas/Missing", {10, 0}));

    RectTransform* view = RectTransform::Create("View", host.Find("Canvas"));
    view->SetSizeDelta({300, 300});
    view->SetAnchoredPosition({-600, 0});
    view->GetGameObject()->AddComponent<engine::RawImage>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", view->GetGameObject());
    // Anchored and pivoted at the top edge, the content has y 0 when unscrolled, and y grows as it
    // moves up. Its 900 units in a 300 unit view leave 600 to scroll, so the expected 80 stays
    // clear of the limit.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    scroll->SetContent(content);
    scroll->SetScrollSensitivity(40);
    host.Step(1);
    ASSERT_TRUE(ui.Scroll("Canvas/View", {0, -2}));
    // Two notches down at 40 units each move the content up by 80.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 80);
}
