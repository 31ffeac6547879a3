#include "frontend/mobile/SetSizeByRatioOfGivenWidth.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

class SetSizeByRatioOfGivenWidthTest : public layouttest::LayoutFixture {
protected:
    // Two icons scaled by a panel's width: one follows in width, the other in both sizes. The
    // component is added disabled, so each test enables it when its panel is ready.
    void SetUp() override {
        LayoutFixture::SetUp();
        panel = Rect("Panel", {64, 40});
        wide = Rect("Wide", {20, 10});
        square = Rect("Square", {30, 30});
        engine::GameObject* holder = engine::GameObject::Create("Holder", Canvas()->GetGameObject());
        holder->SetActive(false);
        ratio = holder->AddComponent<SetSizeByRatioOfGivenWidth>();
        ratio->TargetRT = panel;
        ratio->WidthFollowRatio = {wide, square, square};  // listed twice: recorded once
        ratio->HeightFollowRatio = {square};
    }
    void Enable() {
        ratio->GetGameObject()->SetActive(true);
    }

    engine::RectTransform* panel = nullptr;
    engine::RectTransform* wide = nullptr;
    engine::RectTransform* square = nullptr;
    SetSizeByRatioOfGivenWidth* ratio = nullptr;
};

TEST_F(SetSizeByRatioOfGivenWidthTest, TargetAtTheReferenceWidthChangesNothing) {
    Enable();
    host->Step(4);
    EXPECT_EQ(wide->Size(), (engine::Vector2{20, 10}));
    EXPECT_EQ(square->Size(), (engine::Vector2{30, 30}));
    EXPECT_FALSE(ratio->resized);
    EXPECT_EQ(ratio->baseWidth.size(), 2u);
}

// Disabling gives the recorded sizes back; enabling again scales them again, from the recorded
// sizes, not from the scaled ones.
TEST_F(SetSizeByRatioOfGivenWidthTest, ScalesRestoresAndScalesAgain) {
    panel->SetSizeDelta({96, 40});
    Enable();
    EXPECT_EQ(wide->Size(), (engine::Vector2{30, 10}));
    EXPECT_EQ(square->Size(), (engine::Vector2{45, 45}));
    host->Step(4);  // the delayed and next-frame runs find it done
    EXPECT_EQ(square->Size(), (engine::Vector2{45, 45}));

    ratio->GetGameObject()->SetActive(false);
    EXPECT_EQ(wide->Size(), (engine::Vector2{20, 10}));
    EXPECT_EQ(square->Size(), (engine::Vector2{30, 30}));
    EXPECT_FALSE(ratio->resized);

    panel->SetSizeDelta({128, 40});
    Enable();
    EXPECT_EQ(wide->Size(), (engine::Vector2{40, 10}));
    EXPECT_EQ(square->Size(), (engine::Vector2{60, 60}));
}

// A panel not laid out yet (no width) must not shrink the icons to nothing; the delayed run
// picks up its width once it has one.
TEST_F(SetSizeByRatioOfGivenWidthTest, WaitsForTheTargetToHaveAWidth) {
    panel->SetSizeDelta({0, 40});
    Enable();
    EXPECT_EQ(wide->Size(), (engine::Vector2{20, 10}));
    panel->SetSizeDelta({32, 40});
    StepSeconds(0.025f);
    EXPECT_EQ(wide->Size(), (engine::Vector2{10, 10}));
    EXPECT_EQ(square->Size(), (engine::Vector2{15, 15}));
}

TEST_F(SetSizeByRatioOfGivenWidthTest, MissingTargetIsReported) {
    engine::LogCapture log;
    ratio->TargetRT = nullptr;
    Enable();
    EXPECT_TRUE(log.Contains(std::string(SetSizeByRatioOfGivenWidth::RESIZE_WARNING) + "Holder"));
    ratio->GetGameObject()->SetActive(false);
    EXPECT_TRUE(log.Contains(std::string(SetSizeByRatioOfGivenWidth::UNDO_WARNING) + "Holder"));
    EXPECT_EQ(wide->Size(), (engine::Vector2{20, 10}));
}

}  // namespace
}  // namespace velmora
