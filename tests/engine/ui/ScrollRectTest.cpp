#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

namespace {

// A 300 x 400 viewport at (100, 100) showing a column pinned at its top.
class ScrollRectTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = Canvas::CreateRoot("Canvas");
        auto* view = uitest::Panel("View", canvas->GetGameObject(), {100, 100}, {300, 400});
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = uitest::Rect("Content", view->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](Vector2 p) { heard.push_back(p.y); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> heard;
};

}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionFollowsContentChanges) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // at the top
    EXPECT_NE(scroll->GetGameObject()->GetComponent<engine::RectMask>(), nullptr);

    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom: 600 units hidden above
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 450);
    scroll->SetVerticalNormalizedPosition(0.0f);

    // More entries: the content keeps its place, so the same view is now half-way down.
    content->SetSizeDelta({0, 1600});
    scroll->Refresh();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);

    // Fewer entries than fit: the content returns to the top of the view.
    content->SetSizeDelta({0, 300});
    scroll->Refresh();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(content->WorldRect().YMax(), 500);

    // Content shorter than the view has nothing hidden; it reads as 0 unless it sits above the
    // view's lower edge.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivityAndStopsAtTheEnds) {
    scroll->SetScrollSensitivity(50);
    Pointer({200, 300}, false, {0, 1});  // wheel up at the top: nothing to show above
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    Pointer({200, 300}, false, {0, -3});  // three notches down
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
    Pointer({200, 300}, false, {0, -100});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    // Outside the view the wheel does nothing.
    Pointer({900, 900}, false, {0, 5});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
}

TEST_F(ScrollRectTest, DragMovesContentOnlyAlongEnabledAxesWithinBounds) {
    content->SetSizeDelta({200, 1000});  // wider than the view too
    Pointer({200, 300}, true);
    Pointer({150, 400}, true);  // 50 left, 100 up
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);  // horizontal scrolling is off
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100);
    Pointer({150, 2000}, true);  // far past the end
    Pointer({150, 2000}, false);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterADragAndDiesDown) {
    scroll->SetInertia(true);
    Pointer({200, 200}, true);
    for (int i = 1; i <= 5; ++i) {
        Pointer({200, 200.0f + 12.0f * static_cast<float>(i)}, true);  // 600 units a second upwards
    }
    // The release frame: the drag ends in its input stage and inertia takes over in its late
    // update, so the content already moved on by one frame's worth.
    Pointer({200, 260}, false);
    EXPECT_GT(scroll->Velocity().y, 100);
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 60);

    Frame(0.02f);
    const float first = content->AnchoredPosition().y - released;
    EXPECT_GT(first, 0);  // still moving up
    Frames(5, 0.02f);
    const float later = content->AnchoredPosition().y;
    Frame(0.02f);
    EXPECT_LT(content->AnchoredPosition().y - later, first);  // slower than right after release
    Frames(200, 0.02f);
    EXPECT_EQ(scroll->Velocity(), (Vector2{}));
    EXPECT_LE(content->AnchoredPosition().y, 600);  // never past the end

    // Without inertia the content stops where the drag let go.
    scroll->SetInertia(false);
    scroll->SetVerticalNormalizedPosition(1);
    Pointer({200, 200}, true);
    Pointer({200, 240}, true);
    Pointer({200, 240}, false);
    Frames(3, 0.02f);
    EXPECT_NEAR(content->AnchoredPosition().y, 40, 0.01f);
}
