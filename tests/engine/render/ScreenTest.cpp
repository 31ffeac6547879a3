#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Without a window the render output stands in for the screen and the display.
TEST(ScreenTest, HeadlessQueriesFollowTheRenderOutput) {
    NullRenderDevice device({1280, 720});
    Graphics::SetDevice(&device);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::SafeArea(), (RectF{0, 0, 1280, 720}));
    EXPECT_FALSE(Screen::IsFullScreen());
    EXPECT_FALSE(Screen::SetFullScreen(true));
    EXPECT_FALSE(Screen::SetResolution(800, 600, false));
    EXPECT_FALSE(Screen::SupportedResolutions().empty());
    EXPECT_GT(Screen::Dpi(), 0.0f);
    device.SetOutputSize({720, 1280});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Graphics::SetDevice(nullptr);
}

// A reported cut-out narrows the safe area; the report is clipped to the output (it may come from
// before a resize) and clearing it gives the whole output back.
TEST(ScreenTest, ReportedSafeAreaIsKeptInsideTheOutput) {
    NullRenderDevice device({2400, 1080});
    Graphics::SetDevice(&device);
    Screen::SetSafeArea(RectF{80, 0, 2320, 1080});
    EXPECT_EQ(Screen::SafeArea(), (RectF{80, 0, 2320, 1080}));
    device.SetOutputSize({1200, 1080});
    EXPECT_EQ(Screen::SafeArea(), (RectF{80, 0, 1120, 1080}));
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::SafeArea(), (RectF{0, 0, 1200, 1080}));
    Graphics::SetDevice(nullptr);
}

}  // namespace
}  // namespace engine
