/*
 * Checks the PNG output of Screenshot on an off-screen canvas, on a device without pixels and on a
 * whole scene run through the frame loop. ExpectPng reads the byte layout directly instead of
 * decoding the image, and ReadFile brings a written file back for comparison with the in-memory
 * encoding. Where a test sets a device in Graphics, it clears it again before that local device
 * goes away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/platform/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// PNG stores numbers with the most significant byte first: 00 00 01 40 gives 0x140, which is 320.
// The caller must make sure that at + 3 lies inside the buffer.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

// Signature, then IHDR first with the size, 8 bits a channel, RGBA; IEND last.
void ExpectPng(const std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
    // 8 bytes of signature, 25 of IHDR chunk and 12 of IEND make 45, so a file with image data is
    // longer. This check is fatal and comes first because the reads below use fixed offsets.
    ASSERT_GT(png.size(), 45u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    EXPECT_EQ(BigEndian(png, 8), 13u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(png, 16), width);
    EXPECT_EQ(BigEndian(png, 20), height);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    // IEND carries no data, so its name is followed by just the 4-byte checksum.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ScreenshotTest, TestCanvasIsWrittenAsAPngOfItsSize) {
    auto device = SdlRenderDevice::Offscreen({320, 200});
    ASSERT_TRUE(device);
    Graphics::SetDevice(device.get());
    device->BeginFrame(Color::FromBytes(0x1f, 0x5f, 0x8b));
    device->DrawRect({20, 20, 120, 60}, Color::FromBytes(0xf3, 0xe4, 0xc0));
    TextSettings s;
    s.fontSize = 20;
    s.color = Color::FromBytes(0x1b, 0x2a, 0x3a);
    TextRenderer::Draw(*device, TextLayout::Build("<b>Velmora</b>", s), {30, 35});
    device->EndFrame();

    const fs::path file = fs::temp_directory_path() / "velmora-test-canvas.png";
    ASSERT_TRUE(Screenshot::WritePng(*device, file.string()));
    const std::vector<uint8_t> png = ReadFile(file);
    ExpectPng(png, 320, 200);
    // Encoding the same frame again must give the bytes of the file, so the encoder has to be
    // repeatable.
    EXPECT_EQ(Screenshot::EncodePng(*device), png);
    fs::remove(file);
    Graphics::SetDevice(nullptr);
}

TEST(ScreenshotTest, DevicesWithoutPixelsAndBadPathsFailCleanly) {
    NullRenderDevice null;
    LogCapture log;
    EXPECT_TRUE(Screenshot::EncodePng(null).empty());
    EXPECT_FALSE(Screenshot::WritePng(null, (fs::temp_directory_path() / "never.png").string()));
    EXPECT_TRUE(log.Contains("keeps no pixels"));
    auto device = SdlRenderDevice::Offscreen({8, 8});
    ASSERT_TRUE(device);
    device->BeginFrame(Color::Black());
    device->EndFrame();
    // This device has a finished frame to encode, so here the path is what makes the write fail.
    EXPECT_FALSE(Screenshot::WritePng(*device, "/nonexistent-folder/shot.png"));
}

TEST(ScreenshotTest, ShowcaseSceneRendersThroughTheFrameLoop) {
    auto device = SdlRenderDevice::Offscreen({480, 270});
    ASSERT_TRUE(device);
    Graphics::SetDevice(device.get());
    std::vector<uint8_t> png;
    std::set<uint32_t> colours;
    {
        // The host lives in its own block: its callbacks use the device by reference, so it goes
        // before the device is cleared and destroyed.
        HeadlessHost host;
        host.App().AddStageCallback(FrameStage::Render, [&] { RenderSystem::Draw(*device); });
        host.App().AddStageCallback(FrameStage::Present, [&] { device->EndFrame(); });
        RenderShowcase::Register();
        ASSERT_TRUE(host.LoadScene(RenderShowcase::kSceneName));
        host.Step(5);
        EXPECT_EQ(device->FrameCount(), 5);
        EXPECT_GT(device->Stats().drawCalls, 20);
        png = Screenshot::EncodePng(*device);
        std::vector<uint8_t> rgba;
        SizeI size;
        ASSERT_TRUE(device->ReadPixels(rgba, size));
        // Takes one pixel in 37, about 3500 of the 129600. As 480 is 36 more than a multiple of
        // 37, the sampled columns shift by one from row to row instead of repeating.
        for (size_t i = 0; i < rgba.size(); i += 4 * 37) {
            colours.insert((uint32_t{rgba[i]} << 16) | (uint32_t{rgba[i + 1]} << 8) | rgba[i + 2]);
        }
        host.Quit();
    }
    Graphics::SetDevice(nullptr);
    ExpectPng(png, 480, 270);
    // Sea, panel, ships, text: far more than a cleared frame's single colour.
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
}  // namespace engine
