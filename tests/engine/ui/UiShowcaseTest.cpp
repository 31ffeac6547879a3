#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/UiShowcase.h"

namespace {

struct Pixel {
    int r, g, b;
};

// Renders the showcase through the real SDL renderer offscreen at half the reference size and
// checks a few places by colour family (never exact pixels).
TEST(UiShowcaseTest, DrawsPanelsButtonsAndAClippedScrollView) {
    auto device = engine::SdlRenderDevice::Offscreen({960, 540});
    ASSERT_TRUE(device);
    engine::Graphics::SetDevice(device.get());
    std::vector<uint8_t> rgba;
    engine::SizeI size;
    {
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
        engine::UiShowcase::Register();
        ASSERT_TRUE(host.LoadScene(engine::UiShowcase::kSceneName));
        host.Step(2);
        ASSERT_TRUE(device->ReadPixels(rgba, size));
        device->EndFrame();
    }
    engine::Graphics::SetDevice(nullptr);
    ASSERT_EQ(size, (engine::SizeI{960, 540}));
    const auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 960 + static_cast<size_t>(x)) * 4;
        return Pixel{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    const Pixel sea = at(10, 10);
    EXPECT_GT(sea.b, sea.r + 60);  // open sea blue behind everything
    const Pixel button = at(80, 188);  // the left part of the "Buy" button: wood
    EXPECT_GT(button.r, button.b + 40);
    EXPECT_LT(button.g, 140);
    const Pixel parchment = at(300, 60);  // the window's face
    EXPECT_GT(parchment.r, 220);
    EXPECT_GT(parchment.g, 200);
    // Grid cells run past the viewport's lower edge (reference y 960); below it the parchment
    // shows, not wood: the scroll view clips.
    const Pixel belowViewport = at(597, 490);
    EXPECT_GT(belowViewport.g, 180);
    const Pixel cell = at(597, 450);  // a cell inside the viewport
    EXPECT_LT(cell.g, 140);
}

}  // namespace
