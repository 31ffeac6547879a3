#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine {
namespace {

std::vector<uint8_t> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<uint8_t>& rgba, SizeI size, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void ExpectNear(Pixel got, Pixel want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST(NullRenderDeviceTest, RecordsDrawsOfTheCurrentFrame) {
    NullRenderDevice device({800, 600});
    auto texture = device.CreateTexture(64, 32);
    ASSERT_TRUE(texture);

    device.BeginFrame(Color::Black());
    device.DrawRect({10, 20, 30, 40}, Color(1, 0, 0, 1));
    device.DrawTextureRegion(*texture, {16, 8, 32, 16}, {100, 100, 64, 32}, Color(1, 1, 1, 0.5f));
    ASSERT_EQ(device.Draws().size(), 2u);
    const auto& rect = device.Draws()[0];
    EXPECT_EQ(rect.texture, nullptr);
    EXPECT_EQ(rect.corners[0], (PointF{10, 20}));
    EXPECT_EQ(rect.corners[2], (PointF{40, 60}));
    EXPECT_EQ(rect.color, Color(1, 0, 0, 1));

    const auto* last = device.LastDraw();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->texture, texture.get());
    // Texels become 0..1 texture units.
    EXPECT_FLOAT_EQ(last->uv.x, 0.25f);
    EXPECT_FLOAT_EQ(last->uv.y, 0.25f);
    EXPECT_FLOAT_EQ(last->uv.w, 0.5f);
    EXPECT_FLOAT_EQ(last->uv.h, 0.5f);
    EXPECT_FLOAT_EQ(last->color.a, 0.5f);
    EXPECT_EQ(device.Stats().drawCalls, 2);
    device.EndFrame();

    device.BeginFrame(Color::White());
    EXPECT_TRUE(device.Draws().empty());
    EXPECT_EQ(device.Stats().drawCalls, 0);
    EXPECT_EQ(device.FrameCount(), 2);
    EXPECT_EQ(device.LastClearColor(), Color::White());
}

TEST(NullRenderDeviceTest, RotatedRectangleTurnsClockwiseAboutItsPivot) {
    // 90 degrees about the centre of a 20x10 rectangle centred at (50, 50).
    const QuadCorners c = RenderDevice::RectCorners({40, 45, 20, 10}, 90.0f);
    EXPECT_NEAR(c[0].x, 55.0f, 1e-4f);  // top-left swings to the top-right side
    EXPECT_NEAR(c[0].y, 40.0f, 1e-4f);
    EXPECT_NEAR(c[2].x, 45.0f, 1e-4f);
    EXPECT_NEAR(c[2].y, 60.0f, 1e-4f);
    // Pivot at the top-left corner keeps that corner in place.
    const QuadCorners p = RenderDevice::RectCorners({40, 45, 20, 10}, 37.0f, {0, 0});
    EXPECT_NEAR(p[0].x, 40.0f, 1e-4f);
    EXPECT_NEAR(p[0].y, 45.0f, 1e-4f);
}

TEST(NullRenderDeviceTest, ClipsNestByIntersectionAndCullOutsideDraws) {
    NullRenderDevice device({800, 600});
    device.BeginFrame(Color::Black());
    EXPECT_FALSE(device.CurrentClip().has_value());
    device.PushClip({100, 100, 200, 200});
    device.PushClip({250, 50, 200, 100});
    ASSERT_TRUE(device.CurrentClip().has_value());
    EXPECT_EQ(*device.CurrentClip(), (RectF{250, 100, 50, 50}));
    EXPECT_EQ(device.ClipDepth(), 2);

    device.DrawRect({260, 110, 10, 10}, Color::White());  // inside both
    device.DrawRect({120, 120, 10, 10}, Color::White());  // inside the outer clip only
    ASSERT_EQ(device.Draws().size(), 1u);
    ASSERT_TRUE(device.LastDraw()->clip.has_value());
    EXPECT_EQ(*device.LastDraw()->clip, (RectF{250, 100, 50, 50}));
    EXPECT_EQ(device.Stats().culled, 1);

    device.PopClip();
    EXPECT_EQ(*device.CurrentClip(), (RectF{100, 100, 200, 200}));
    device.DrawRect({120, 120, 10, 10}, Color::White());
    EXPECT_EQ(device.Draws().size(), 2u);
    device.PopClip();
    EXPECT_FALSE(device.CurrentClip().has_value());
    device.DrawRect({900, 10, 10, 10}, Color::White());  // off the output
    EXPECT_EQ(device.Draws().size(), 2u);
    device.DrawRect({5, 5, 10, 10}, Color::White());
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_FALSE(device.Draws().back().clip.has_value());

    LogCapture log;
    device.PopClip();  // one pop too many: warned, nothing breaks
    EXPECT_TRUE(log.Contains("no clip rectangle to pop"));
    device.PushClip({0, 0, 10, 10});
    device.EndFrame();
    device.BeginFrame(Color::Black());  // a clip left pushed does not leak into the next frame
    EXPECT_EQ(device.ClipDepth(), 0);
    EXPECT_TRUE(log.Contains("clip rectangles left pushed"));
}

TEST(NullRenderDeviceTest, WideLinesBecomeQuadsAndHairlinesStrips) {
    NullRenderDevice device({200, 200});
    device.BeginFrame(Color::Black());
    const PointF strip[3] = {{10, 10}, {100, 10}, {100, 100}};
    device.DrawLineStrip(strip, Color::White(), 1.0f);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].kind, NullRenderDevice::DrawKind::LineStrip);
    EXPECT_EQ(device.Draws()[0].points.size(), 3u);

    device.DrawLine({10, 50}, {110, 50}, Color::White(), 4.0f);
    ASSERT_EQ(device.Draws().size(), 2u);
    const auto& quad = device.Draws()[1];
    EXPECT_EQ(quad.kind, NullRenderDevice::DrawKind::Quad);
    EXPECT_NEAR(std::abs(quad.corners[0].y - quad.corners[3].y), 4.0f, 1e-4f);
}

TEST(NullRenderDeviceTest, BatchNeedsWholeQuads) {
    NullRenderDevice device({200, 200});
    device.BeginFrame(Color::Black());
    std::vector<Vertex> v(6);
    LogCapture log;
    device.DrawQuads(nullptr, v);
    EXPECT_TRUE(device.Draws().empty());
    EXPECT_TRUE(log.Contains("not a multiple of 4"));
    v.resize(8);
    v[4].position = {50, 60};
    device.DrawQuads(nullptr, v);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Stats().quads, 2);
    EXPECT_EQ(device.Draws()[0].corners[2], (PointF{50, 60}));
}

TEST(TextureTest, RuntimeUpdateReplacesPixelsAndRejectsWrongSizes) {
    NullRenderDevice device;
    auto fog = device.CreateTexture(4, 3, {}, TextureFilter::Point);
    ASSERT_TRUE(fog);
    EXPECT_EQ(fog->Filter(), TextureFilter::Point);
    EXPECT_EQ(fog->Pixels(), std::vector<uint8_t>(48, 0));
    const int before = fog->Version();

    EXPECT_TRUE(fog->Update(Solid(4, 3, 10, 20, 30, 255)));
    EXPECT_EQ(fog->Pixels()[4 * 5 + 2], 30);
    EXPECT_GT(fog->Version(), before);

    const std::vector<uint8_t> one = {1, 2, 3, 4};
    EXPECT_TRUE(fog->UpdateRect(3, 2, 1, 1, one));
    EXPECT_EQ(fog->Pixels()[(2 * 4 + 3) * 4 + 3], 4);
    EXPECT_EQ(fog->Pixels()[(2 * 4 + 2) * 4 + 3], 255);

    const int after = fog->Version();
    EXPECT_FALSE(fog->Update(Solid(3, 3, 0, 0, 0, 0)));
    EXPECT_FALSE(fog->UpdateRect(3, 2, 2, 1, Solid(2, 1, 0, 0, 0, 0)));
    EXPECT_FALSE(fog->UpdateRect(-1, 0, 1, 1, one));
    EXPECT_EQ(fog->Version(), after);
    EXPECT_EQ(fog->Pixels()[(2 * 4 + 3) * 4 + 3], 4);

    LogCapture log;
    EXPECT_EQ(device.CreateTexture(0, 5), nullptr);
    EXPECT_EQ(device.CreateTexture(2, 2, one), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

// Both devices that keep pixels must draw the same pictures.
enum class Offscreen { Sdl, Software };

class OffscreenTest : public ::testing::TestWithParam<Offscreen> {
protected:
    static std::unique_ptr<RenderDevice> Make(SizeI size) {
        if (GetParam() == Offscreen::Sdl) return SdlRenderDevice::Offscreen(size);
        return std::make_unique<SoftwareRenderDevice>(size);
    }
    void SetUp() override {
        device = Make({64, 48});
        ASSERT_TRUE(device);
        EXPECT_EQ(device->OutputSize(), (SizeI{64, 48}));
    }
    std::vector<uint8_t> Frame() {
        std::vector<uint8_t> rgba;
        SizeI size;
        EXPECT_TRUE(device->ReadPixels(rgba, size));
        EXPECT_EQ(size, (SizeI{64, 48}));
        return rgba;
    }
    std::unique_ptr<RenderDevice> device;
};

INSTANTIATE_TEST_SUITE_P(Devices, OffscreenTest, ::testing::Values(Offscreen::Sdl, Offscreen::Software),
                         [](const auto& info) { return info.param == Offscreen::Sdl ? "Sdl" : "Software"; });

TEST_P(OffscreenTest, OneColorStrengthBlendsTowardTheFlatColourKeepingAlpha) {
    auto opaque = device->CreateTexture(8, 8, Solid(8, 8, 200, 40, 40, 255));
    auto half = device->CreateTexture(8, 8, Solid(8, 8, 200, 40, 40, 128));
    ASSERT_TRUE(opaque && half);
    struct Case {
        float strength;
        Pixel onBlack;      // opaque picture
        Pixel halfOnBlue;   // half-transparent picture over blue (0, 0, 200)
    };
    const Case cases[] = {
        {0.0f, {200, 40, 40, 255}, {100, 20, 120, 255}},
        {0.5f, {227, 147, 147, 255}, {114, 74, 174, 255}},
        {1.0f, {255, 255, 255, 255}, {128, 128, 228, 255}},
    };
    for (const Case& c : cases) {
        device->BeginFrame(Color::Black());
        device->DrawRect({32, 0, 32, 48}, Color::FromBytes(0, 0, 200));
        Quad q;
        q.texture = opaque.get();
        q.corners = RenderDevice::RectCorners({0, 0, 16, 16});
        q.oneColorStrength = c.strength;
        device->DrawQuad(q);
        q.texture = half.get();
        q.corners = RenderDevice::RectCorners({40, 0, 16, 16});
        device->DrawQuad(q);
        device->EndFrame();
        const auto frame = Frame();
        ExpectNear(At(frame, {64, 48}, 8, 8), c.onBlack, 3, "opaque");
        ExpectNear(At(frame, {64, 48}, 48, 8), c.halfOnBlue, 4, "half transparent");
        ExpectNear(At(frame, {64, 48}, 8, 30), {0, 0, 0, 255}, 0, "background untouched");
    }
}

TEST_P(OffscreenTest, OneColorUsesTheGivenColourAndTheColourMultiply) {
    auto white = device->CreateTexture(4, 4, Solid(4, 4, 255, 255, 255, 255));
    Quad q;
    q.texture = white.get();
    q.corners = RenderDevice::RectCorners({0, 0, 16, 16});
    q.color = Color::FromBytes(0, 255, 0);
    q.oneColor = Color::FromBytes(255, 0, 0);
    q.oneColorStrength = 0.25f;
    device->BeginFrame(Color::Black());
    device->DrawQuad(q);
    device->EndFrame();
    ExpectNear(At(Frame(), {64, 48}, 8, 8), {64, 191, 0, 255}, 3, "green toward red by a quarter");
}

TEST_P(OffscreenTest, RuntimeTextureUpdateShowsInTheNextFrame) {
    auto fog = device->CreateTexture(2, 2, Solid(2, 2, 255, 0, 0, 255), TextureFilter::Point);
    ASSERT_TRUE(fog);
    auto draw = [&] {
        device->BeginFrame(Color::Black());
        device->DrawTexture(*fog, {0, 0, 32, 32});
        device->EndFrame();
        return Frame();
    };
    ExpectNear(At(draw(), {64, 48}, 20, 20), {255, 0, 0, 255}, 0, "before");
    // Clear one corner (the way fog pixels fade out) and upload again.
    const std::vector<uint8_t> clearPixel = {0, 0, 0, 0};
    ASSERT_TRUE(fog->UpdateRect(1, 1, 1, 1, clearPixel));
    const auto after = draw();
    ExpectNear(At(after, {64, 48}, 20, 20), {0, 0, 0, 255}, 0, "cleared quarter");
    ExpectNear(At(after, {64, 48}, 4, 4), {255, 0, 0, 255}, 0, "kept quarter");
}

TEST_P(OffscreenTest, DrawsKeepThePixelsTheirTextureHadWhenDrawn) {
    auto changing = device->CreateTexture(2, 2, Solid(2, 2, 255, 0, 0, 255));
    auto doomed = device->CreateTexture(2, 2, Solid(2, 2, 0, 0, 255, 255));
    device->BeginFrame(Color::Black());
    device->DrawTexture(*changing, {0, 0, 10, 10});
    device->DrawTexture(*doomed, {40, 0, 10, 10});
    ASSERT_TRUE(changing->Update(Solid(2, 2, 0, 255, 0, 255)));
    device->DrawTexture(*changing, {20, 0, 10, 10});
    doomed.reset();  // freed while its draw may still be waiting
    device->EndFrame();
    const auto f = Frame();
    ExpectNear(At(f, {64, 48}, 5, 5), {255, 0, 0, 255}, 0, "drawn before the update");
    ExpectNear(At(f, {64, 48}, 25, 5), {0, 255, 0, 255}, 0, "drawn after the update");
    ExpectNear(At(f, {64, 48}, 45, 5), {0, 0, 255, 255}, 0, "texture freed after drawing");
}

TEST_P(OffscreenTest, UvBeyondOneRepeatsTheTexture) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255};  // red | green
    auto stripes = device->CreateTexture(2, 1, px, TextureFilter::Point);
    Quad q;
    q.texture = stripes.get();
    q.corners = RenderDevice::RectCorners({0, 0, 40, 10});
    q.uv = {0, 0, 2, 1};
    device->BeginFrame(Color::Black());
    device->DrawQuad(q);
    // Flipped: u from 1 down to 0 shows green first.
    q.corners = RenderDevice::RectCorners({0, 20, 20, 10});
    q.uv = {1, 0, -1, 1};
    device->DrawQuad(q);
    device->EndFrame();
    const auto f = Frame();
    ExpectNear(At(f, {64, 48}, 5, 5), {255, 0, 0, 255}, 0, "first repeat, left");
    ExpectNear(At(f, {64, 48}, 15, 5), {0, 255, 0, 255}, 0, "first repeat, right");
    ExpectNear(At(f, {64, 48}, 25, 5), {255, 0, 0, 255}, 0, "second repeat, left");
    ExpectNear(At(f, {64, 48}, 35, 5), {0, 255, 0, 255}, 0, "second repeat, right");
    ExpectNear(At(f, {64, 48}, 45, 5), {0, 0, 0, 255}, 0, "past the quad");
    ExpectNear(At(f, {64, 48}, 4, 25), {0, 255, 0, 255}, 0, "flipped, left");
    ExpectNear(At(f, {64, 48}, 15, 25), {255, 0, 0, 255}, 0, "flipped, right");
}

TEST_P(OffscreenTest, TurnedQuadsCoverTheirTurnedShape) {
    auto white = device->CreateTexture(4, 4, Solid(4, 4, 255, 255, 255, 255));
    device->BeginFrame(Color::Black());
    // A 20x20 square turned 45 degrees about its centre (32, 24): a diamond reaching 14 pixels
    // out along the axes and leaving the old corners empty.
    Quad q;
    q.texture = white.get();
    q.corners = RenderDevice::RectCorners({22, 14, 20, 20}, 45.0f);
    device->DrawQuad(q);
    device->EndFrame();
    const auto f = Frame();
    ExpectNear(At(f, {64, 48}, 32, 24), {255, 255, 255, 255}, 0, "centre");
    ExpectNear(At(f, {64, 48}, 44, 24), {255, 255, 255, 255}, 0, "right tip");
    ExpectNear(At(f, {64, 48}, 32, 12), {255, 255, 255, 255}, 0, "top tip");
    ExpectNear(At(f, {64, 48}, 23, 15), {0, 0, 0, 255}, 0, "old top-left corner");
    ExpectNear(At(f, {64, 48}, 41, 33), {0, 0, 0, 255}, 0, "old bottom-right corner");
    ExpectNear(At(f, {64, 48}, 47, 24), {0, 0, 0, 255}, 0, "past the tip");
}

TEST_P(OffscreenTest, HalfTransparentQuadsBlendEveryPixelOnce) {
    // The diagonal between a quad's two triangles must be neither skipped nor blended twice,
    // wherever the quad lands between pixels and however it is turned. Far from the origin
    // floats are coarse, and layouts scaled by 2/3 (a 1920-wide design on a 1280-wide screen)
    // put the diagonal within a hair of pixel centres: the hard cases.
    auto wide = Make({1280, 720});
    ASSERT_TRUE(wide);
    const SizeI wideSize{1280, 720};
    for (int i = 0; i < 40; ++i) {
        const float n = static_cast<float>(i);
        const float k = 2.0f / 3.0f;
        const RectF rect = i % 4 == 0   ? RectF{600.0f + n / 4.0f, 300.0f, 32.0f + n, 32.0f + n / 2.0f}
                           : i % 4 == 1 ? RectF{(1100.0f + n) * k, (600.0f + n) * k, (150.0f + n) * k, (147.0f + n) * k}
                                        : RectF{900.0f + n * 0.137f, 500.0f + n * 0.097f, 40.0f - n * 0.1f, 30.0f + n * 0.04f};
        const bool turned = i % 4 == 3;
        Quad q;
        q.corners = RenderDevice::RectCorners(rect, turned ? n * 0.4f : 0.0f);
        q.color = Color(1, 1, 1, 0.5f);
        wide->BeginFrame(Color::Black());
        wide->DrawQuad(q);
        wide->EndFrame();
        std::vector<uint8_t> f;
        SizeI size;
        ASSERT_TRUE(wide->ReadPixels(f, size));
        // Pixels well inside: the rectangle less 2 pixels, or its middle when turned.
        const float inset = turned ? std::min(rect.w, rect.h) * 0.3f : 2.0f;
        const int x0 = static_cast<int>(std::ceil(rect.x + inset)), x1 = static_cast<int>(rect.Right() - inset);
        const int y0 = static_cast<int>(std::ceil(rect.y + inset)), y1 = static_cast<int>(rect.Bottom() - inset);
        ASSERT_LT(x0, x1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ASSERT_NEAR(At(f, wideSize, x, y).r, 128, 1) << "quad " << i << " at " << x << "," << y;
            }
        }
    }
    // A quad folded into a triangle (last two corners equal), as radial fills make them.
    device->BeginFrame(Color::Black());
    Quad tri;
    tri.corners = {PointF{2, 2}, PointF{10, 2}, PointF{10, 10}, PointF{10, 10}};
    tri.color = Color::White();
    device->DrawQuad(tri);
    device->EndFrame();
    const auto f = Frame();
    ExpectNear(At(f, {64, 48}, 8, 4), {255, 255, 255, 255}, 0, "inside the triangle");
    ExpectNear(At(f, {64, 48}, 3, 8), {0, 0, 0, 255}, 0, "the folded-away half");
}

TEST_P(OffscreenTest, ClipRectangleLimitsPixels) {
    device->BeginFrame(Color::Black());
    device->PushClip({10, 10, 20, 20});
    device->DrawRect({0, 0, 64, 48}, Color::White());
    device->PopClip();
    device->DrawLine({0, 40}, {63, 40}, Color::FromBytes(0, 0, 255));
    device->EndFrame();
    const auto f = Frame();
    ExpectNear(At(f, {64, 48}, 15, 15), {255, 255, 255, 255}, 0, "inside the clip");
    ExpectNear(At(f, {64, 48}, 5, 5), {0, 0, 0, 255}, 0, "outside the clip");
    ExpectNear(At(f, {64, 48}, 35, 15), {0, 0, 0, 255}, 0, "outside the clip");
    ExpectNear(At(f, {64, 48}, 32, 40), {0, 0, 255, 255}, 0, "line after the pop");
}

TEST(SdlRenderDeviceTest, TexturesMayOutliveTheirDevice) {
    TexturePtr texture;
    {
        auto device = SdlRenderDevice::Offscreen({16, 16});
        ASSERT_TRUE(device);
        texture = device->CreateTexture(4, 4, Solid(4, 4, 1, 2, 3, 4));
    }
    // The device is gone: the texture keeps its pixels, and updating or freeing it is harmless.
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->Update(Solid(4, 4, 9, 9, 9, 9)));
    EXPECT_EQ(texture->Pixels()[0], 9);
    texture.reset();
}

TEST(SdlRenderDeviceTest, RejectsBadSizes) {
    LogCapture log;
    EXPECT_EQ(SdlRenderDevice::Offscreen({0, 10}), nullptr);
    EXPECT_EQ(SdlRenderDevice::ForWindow(nullptr, false), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The windowed path on SDL's dummy video driver: a real window and renderer, no screen.
TEST(SdlRenderDeviceTest, DrawsIntoAWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 160, 90, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto device = SdlRenderDevice::ForWindow(window, false);
        ASSERT_TRUE(device);
        EXPECT_FALSE(device->IsOffscreen());
        EXPECT_EQ(device->OutputSize(), (SizeI{160, 90}));
        auto texture = device->CreateTexture(2, 2, Solid(2, 2, 0, 200, 0, 255));
        device->BeginFrame(Color::FromBytes(0, 0, 120));
        device->DrawTexture(*texture, {10, 10, 20, 20});
        std::vector<uint8_t> px;
        SizeI size;
        ASSERT_TRUE(device->ReadPixels(px, size));
        EXPECT_EQ(size, (SizeI{160, 90}));
        ExpectNear(At(px, size, 20, 20), {0, 200, 0, 255}, 2, "the texture");
        ExpectNear(At(px, size, 100, 60), {0, 0, 120, 255}, 2, "the clear colour");
        device->EndFrame();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Our rasteriser smooths scaled pictures (SDL's software renderer samples the nearest texel).
TEST(SoftwareRenderDeviceTest, ScaledLinearTexturesBlendBetweenTexels) {
    SoftwareRenderDevice device({64, 48}, 1);
    const std::vector<uint8_t> px = {0, 0, 0, 255, 255, 255, 255, 255};  // black | white
    auto ramp = device.CreateTexture(2, 1, px, TextureFilter::Linear);
    auto blocks = device.CreateTexture(2, 1, px, TextureFilter::Point);
    device.BeginFrame(Color::FromBytes(0, 0, 200));
    device.DrawTexture(*ramp, {0, 0, 40, 10});
    device.DrawTexture(*blocks, {0, 10, 40, 10});
    // Turned half a circle: the same ramp from white to black, through the general path.
    Quad turned;
    turned.texture = ramp.get();
    turned.corners = RenderDevice::RectCorners({0, 30, 40, 10}, 180.0f);
    device.DrawQuad(turned);
    device.EndFrame();
    std::vector<uint8_t> f;
    SizeI size;
    ASSERT_TRUE(device.ReadPixels(f, size));
    int last = -1;
    for (int x = 0; x < 40; ++x) {
        const int v = At(f, size, x, 5).r;
        EXPECT_GE(v, last) << x;  // never darker to the right
        last = v;
        EXPECT_NEAR(At(f, size, 39 - x, 35).r, v, 2) << x;
    }
    EXPECT_LT(At(f, size, 5, 5).r, 10);
    EXPECT_NEAR(At(f, size, 20, 5).r, 128, 16);
    EXPECT_GT(At(f, size, 34, 5).r, 245);
    // Point filtering keeps hard blocks.
    EXPECT_EQ(At(f, size, 19, 15).r, 0);
    EXPECT_EQ(At(f, size, 20, 15).r, 255);
    // Edges do not pull in the background: alpha stays whole across the ramp.
    EXPECT_EQ(At(f, size, 20, 5).b, At(f, size, 20, 5).r);
}

// Stretched pictures are kept sampled between frames: what a later frame shows must still follow
// the texture's pixels, the tint, the clip and the thread bands of that frame.
TEST(SoftwareRenderDeviceTest, KeptStretchedPicturesFollowTheirTextureTintAndClip) {
    const SizeI size{640, 480};
    std::vector<uint8_t> ramp(8 * 4 * 4);
    for (size_t i = 0; i < ramp.size(); i += 4) {
        ramp[i] = static_cast<uint8_t>(i * 7);
        ramp[i + 1] = static_cast<uint8_t>(255 - i * 3);
        ramp[i + 2] = 40;
        ramp[i + 3] = i % 12 == 0 ? 128 : 255;
    }
    auto frame = [&](SoftwareRenderDevice& device, const Texture& texture, const Color& tint, bool clipped) {
        device.BeginFrame(Color::FromBytes(0, 0, 90));
        if (clipped) device.PushClip({10, 20, 50, 60});
        device.DrawTexture(texture, {3.3f, 4.6f, 600.0f, 470.0f}, tint);  // enough for two bands
        if (clipped) device.PopClip();
        device.EndFrame();
        std::vector<uint8_t> f;
        SizeI got;
        EXPECT_TRUE(device.ReadPixels(f, got));
        return f;
    };
    const Color half(1.0f, 0.5f, 0.5f, 0.6f);

    SoftwareRenderDevice kept(size, 4);
    auto texture = kept.CreateTexture(8, 4, ramp, TextureFilter::Linear);
    frame(kept, *texture, Color::White(), true);  // samples only some rows, in the first band
    SoftwareRenderDevice fresh(size, 1);
    auto same = fresh.CreateTexture(8, 4, ramp, TextureFilter::Linear);
    // The whole picture, tinted, as a device that never drew it before draws it.
    EXPECT_EQ(frame(kept, *texture, half, false), frame(fresh, *same, half, false));

    ASSERT_TRUE(texture->Update(Solid(8, 4, 0, 255, 0, 255)));
    ExpectNear(At(frame(kept, *texture, Color::White(), false), size, 300, 400), {0, 255, 0, 255}, 0, "updated");
    texture.reset();
    auto other = kept.CreateTexture(8, 4, Solid(8, 4, 0, 0, 255, 255), TextureFilter::Linear);
    ExpectNear(At(frame(kept, *other, Color::White(), false), size, 300, 400), {0, 0, 255, 255}, 0, "new texture");
}

// A frame drawn over the last one keeps its pixels only where nothing changed: every change to
// the draws must still show exactly as a device drawing that frame alone shows it.
TEST(SoftwareRenderDeviceTest, AFrameAfterAnotherIsThePictureOfItsOwnDraws) {
    const SizeI size{320, 240};
    std::vector<uint8_t> ramp(16 * 8 * 4);
    for (size_t i = 0; i < ramp.size(); i += 4) {
        ramp[i] = static_cast<uint8_t>(i * 5);
        ramp[i + 1] = static_cast<uint8_t>(200 - i);
        ramp[i + 2] = 90;
        ramp[i + 3] = i % 16 == 0 ? 100 : 255;
    }
    enum Change { NONE, MOVED, REMOVED, ADDED, TEXTURE_UPDATED, CLEAR_COLOUR, LINE_MOVED, CLIP_GROWN, READ_MID_FRAME };
    struct Case {
        Change change;
        const char* name;
        bool still;  // nothing to draw again
    };
    const Case cases[] = {
        {NONE, "the same frame", true},
        {MOVED, "a sprite moved", false},
        {REMOVED, "a panel gone from the middle", false},
        {ADDED, "a dimmer added on top", false},
        {TEXTURE_UPDATED, "a texture's pixels changed", false},
        {CLEAR_COLOUR, "another clear colour", false},
        {LINE_MOVED, "a line moved", false},
        {CLIP_GROWN, "a larger clip", false},
        {READ_MID_FRAME, "pixels read half-way", false},
    };
    auto draw = [&](SoftwareRenderDevice& device, Texture& picture, Change change) {
        device.BeginFrame(change == CLEAR_COLOUR ? Color::FromBytes(10, 60, 20) : Color::FromBytes(0, 0, 90));
        device.DrawRect({20, 20, 200, 150}, Color::FromBytes(200, 180, 40));
        if (change != REMOVED) device.DrawRect({60.5f, 40.25f, 100, 60}, Color(0.2f, 0.3f, 0.9f, 0.5f));
        const float x = change == MOVED ? 151.0f : 150.0f;
        device.DrawTexture(picture, {x, 100, 16, 8});                 // at its own size
        device.DrawTexture(picture, {30, 170, 230, 55}, Color(1, 0.8f, 0.8f, 0.9f));  // stretched
        if (change == READ_MID_FRAME) {
            std::vector<uint8_t> rgba;
            SizeI got;
            EXPECT_TRUE(device.ReadPixels(rgba, got));
        }
        device.PushClip({0, 0, change == CLIP_GROWN ? 300.0f : 120.0f, 240});
        device.DrawTextureRegion(picture, {0, 0, 16, 8}, {90, 120, 64, 32}, Color::White(), 30.0f);
        device.PopClip();
        const float y = change == LINE_MOVED ? 12.0f : 10.0f;
        device.DrawLine({5, y}, {310, y + 200}, Color::FromBytes(255, 255, 255, 180));
        if (change == ADDED) device.DrawRect({0, 0, 320, 240}, Color(0, 0, 0, 0.4f));
        device.EndFrame();
        std::vector<uint8_t> rgba;
        SizeI got;
        EXPECT_TRUE(device.ReadPixels(rgba, got));
        return rgba;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRenderDevice kept(size, 4);
        auto picture = kept.CreateTexture(16, 8, ramp, TextureFilter::Linear);
        draw(kept, *picture, NONE);
        if (c.change == TEXTURE_UPDATED) {
            std::vector<uint8_t> other = ramp;
            for (size_t i = 0; i < other.size(); i += 4) other[i + 2] = 250;
            ASSERT_TRUE(picture->Update(other));
        }
        const std::vector<uint8_t> again = draw(kept, *picture, c.change);

        SoftwareRenderDevice fresh(size, 1);
        auto same = fresh.CreateTexture(16, 8, picture->Pixels(), TextureFilter::Linear);
        EXPECT_EQ(again, draw(fresh, *same, c.change));
        if (c.still) {
            EXPECT_EQ(kept.LastFramePixels(), 0);
        } else {
            EXPECT_GT(kept.LastFramePixels(), 0);
        }
    }
}

// Inside a stretched picture each pixel is the mean of the four texels around its sample point,
// weighted in 256ths by nearness (the last weight takes what rounding left) and rounded down;
// where one of the four is clear the pixel is an edge and lets the background through. Drawn four
// times its size, the sample points fall on eighths of texels, so the weights are exact.
TEST(SoftwareRenderDeviceTest, StretchedPicturesMixTheFourNearestTexels) {
    const int tw = 4, th = 2, scale = 4;
    std::vector<uint8_t> texels(static_cast<size_t>(tw * th * 4));
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : (i * 53 + 17) % 256);
    const int clearTexel = 6;  // second row, third column
    texels[clearTexel * 4 + 3] = 0;
    SoftwareRenderDevice device({40, 20}, 1);
    auto picture = device.CreateTexture(tw, th, texels, TextureFilter::Linear);
    const int left = 8, top = 4;
    device.BeginFrame(Color::FromBytes(0, 0, 0, 0));  // a clear screen keeps the picture's alpha
    device.DrawTexture(*picture, {static_cast<float>(left), static_cast<float>(top), tw * scale * 1.0f, th * scale * 1.0f});
    device.EndFrame();
    std::vector<uint8_t> got;
    SizeI size;
    ASSERT_TRUE(device.ReadPixels(got, size));

    // Pixel i samples at (i + 0.5) / 4 - 0.5 texels from the first texel's centre: the texel at or
    // before that point, and the weight of the one after it.
    auto sample = [](int i, int& first, int& weight) {
        const int eighths = 2 * i - 3;
        first = eighths >= 0 ? eighths / 8 : -((7 - eighths) / 8);
        weight = (eighths - 8 * first) * 32;
    };
    int edges = 0;
    for (int y = 0; y < th * scale; ++y) {
        for (int x = 0; x < tw * scale; ++x) {
            int iu = 0, wu = 0, iv = 0, wv = 0;
            sample(x, iu, wu);
            sample(y, iv, wv);
            const int u[2] = {std::clamp(iu, 0, tw - 1), std::clamp(iu + 1, 0, tw - 1)};
            const int v[2] = {std::clamp(iv, 0, th - 1), std::clamp(iv + 1, 0, th - 1)};
            const int w0 = (256 - wu) * (256 - wv) / 256, w1 = wu * (256 - wv) / 256, w2 = (256 - wu) * wv / 256;
            const int w[4] = {w0, w1, w2, 256 - w0 - w1 - w2};
            const int at[4] = {v[0] * tw + u[0], v[0] * tw + u[1], v[1] * tw + u[0], v[1] * tw + u[1]};
            const Pixel p = At(got, size, left + x, top + y);
            if (std::find(std::begin(at), std::end(at), clearTexel) != std::end(at)) {
                ++edges;
                EXPECT_LT(p.a, 255) << x << ", " << y;
                continue;
            }
            int mean[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c) mean[c] += texels[static_cast<size_t>(at[k] * 4 + c)] * w[k];
            ASSERT_EQ((std::array<int, 4>{p.r, p.g, p.b, p.a}), (std::array<int, 4>{mean[0] / 256, mean[1] / 256, mean[2] / 256, 255}))
                << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(edges, 0);
}

// The rows are shared out among threads by the work they hold, so the busy part of a frame (here
// stretched pictures crowded at the bottom, sampled afresh as they move) gets thin bands and the
// empty top a thick one. Wherever the cuts fall, every row must be drawn exactly once: a row drawn
// twice blends the dimmer twice, a row left out keeps the last frame's pixels.
TEST(SoftwareRenderDeviceTest, BandsCutByWorkDrawWhatOneThreadDraws) {
    const SizeI size{960, 540};
    // Texels of every kind (opaque, clear, half-transparent), the colours changing along the rows.
    std::vector<uint8_t> ramp(24 * 12 * 4);
    for (size_t i = 0; i < ramp.size(); ++i) {
        const size_t texel = i / 4;
        const uint8_t alpha = texel % 5 == 0 ? 0 : (texel % 3 == 0 ? 140 : 255);
        ramp[i] = i % 4 == 3 ? alpha : static_cast<uint8_t>(texel * (i % 4 + 3) * 7);
    }
    auto frame = [&](SoftwareRenderDevice& device, const Texture& picture, float drift, bool dimmed) {
        device.BeginFrame(Color::FromBytes(0, 30, 90));
        device.DrawRect({0, 0, 960, 40}, Color::FromBytes(200, 180, 40));
        for (int k = 0; k < 12; ++k) {
            const float x = static_cast<float>(k * 80) + drift;
            device.DrawTexture(picture, {x - 30.0f, 430.0f + static_cast<float>(k % 3) * 20.0f, 150.0f, 70.0f});
        }
        Quad turned;
        turned.texture = &picture;
        turned.corners = RenderDevice::RectCorners({300, 200, 400, 300}, 25.0f);
        turned.color = Color(1, 1, 1, 0.7f);
        device.DrawQuad(turned);
        if (dimmed) device.DrawRect({0, 0, 960, 540}, Color(0, 0, 0, 0.35f));
        device.EndFrame();
        std::vector<uint8_t> rgba;
        SizeI got;
        EXPECT_TRUE(device.ReadPixels(rgba, got));
        return rgba;
    };
    SoftwareRenderDevice many(size, 8);
    SoftwareRenderDevice one(size, 1);
    auto manyPicture = many.CreateTexture(24, 12, ramp, TextureFilter::Linear);
    auto onePicture = one.CreateTexture(24, 12, ramp, TextureFilter::Linear);
    struct Step {
        float drift;
        bool dimmed;
    };
    // Moving a fraction of a pixel resamples every picture. Without the dimmer a move changes only
    // the box around the pictures, which is cut into bands of its own.
    for (const Step step : {Step{0.0f, true}, Step{0.3f, true}, Step{0.55f, true}, Step{0.55f, false}, Step{0.8f, false}}) {
        SCOPED_TRACE(step.drift);
        EXPECT_EQ(frame(many, *manyPicture, step.drift, step.dimmed), frame(one, *onePicture, step.drift, step.dimmed));
    }
}

// Only the box around what changed is drawn again; after ForgetFrame the whole screen is.
TEST(SoftwareRenderDeviceTest, ASmallChangeRedrawsASmallBox) {
    SoftwareRenderDevice device({640, 480}, 2);
    auto frame = [&](float x) {
        device.BeginFrame(Color::Black());
        device.DrawRect({0, 0, 640, 480}, Color::FromBytes(30, 90, 140));
        device.DrawRect({x, 200, 10, 10}, Color::FromBytes(255, 0, 0));
        device.EndFrame();
    };
    frame(100);
    EXPECT_EQ(device.LastFramePixels(), 640 * 480);
    frame(104);
    EXPECT_GT(device.LastFramePixels(), 14 * 10);
    EXPECT_LT(device.LastFramePixels(), 30 * 20);
    std::vector<uint8_t> rgba;
    SizeI size;
    ASSERT_TRUE(device.ReadPixels(rgba, size));
    EXPECT_EQ(At(rgba, size, 101, 205).r, 30);   // where the square was
    EXPECT_EQ(At(rgba, size, 110, 205).r, 255);  // where it is
    device.ForgetFrame();
    frame(104);
    EXPECT_EQ(device.LastFramePixels(), 640 * 480);
}

// Blending works on several pixels at once; each must still be straight-alpha "over" in whole
// numbers (colour (s a + d (255 - a)) / 255 and alpha a + d (255 - a) / 255, rounded down),
// and adding saturates, whatever the pixel's place in the row.
TEST(SoftwareRenderDeviceTest, BlendsEveryPixelOfARowByTheSameWholeNumberRule) {
    const int w = 45, h = 6;  // rows that do not split into fours
    auto texels = [&](int seed, bool varyAlpha) {
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
        for (size_t i = 0; i < px.size(); ++i) {
            px[i] = static_cast<uint8_t>((i * 37 + static_cast<size_t>(seed) * 11) % 256);
            if (i % 4 == 3 && !varyAlpha) px[i] = 255;
            if (i % 4 == 3 && varyAlpha && (i / 4) % 7 == 0) px[i] = (i / 4) % 2 ? 0 : 255;  // clear and opaque texels too
        }
        return px;
    };
    using Px = std::array<int, 4>;
    auto over = [](Px d, Px s) {
        const int a = s[3], ia = 255 - a;
        if (a == 0) return d;
        return Px{(s[0] * a + d[0] * ia) / 255, (s[1] * a + d[1] * ia) / 255, (s[2] * a + d[2] * ia) / 255,
                  a + d[3] * ia / 255};
    };
    auto add = [](Px d, Px s) {
        return Px{std::min(255, d[0] + s[0] * s[3] / 255), std::min(255, d[1] + s[1] * s[3] / 255),
                  std::min(255, d[2] + s[2] * s[3] / 255), d[3]};
    };
    const std::vector<uint8_t> under = texels(1, true), top = texels(2, true);
    const Px dimmer{40, 90, 200, 150}, glow{250, 30, 120, 200};

    SoftwareRenderDevice device({64, 48}, 1);
    auto first = device.CreateTexture(w, h, under, TextureFilter::Point);
    auto second = device.CreateTexture(w, h, top, TextureFilter::Point);
    device.BeginFrame(Color::FromBytes(10, 20, 30, 40));
    device.DrawTexture(*first, {3, 2, static_cast<float>(w), static_cast<float>(h)});
    device.DrawTexture(*second, {3, 2, static_cast<float>(w), static_cast<float>(h)});
    device.DrawRect({5, 4, 41, 3}, Color::FromBytes(40, 90, 200, 150));
    device.DrawQuad(Quad{nullptr, RenderDevice::RectCorners({1, 6, 47, 1}), {0, 0, 1, 1}, Color::FromBytes(250, 30, 120, 200),
                         0.0f, Color::White(), BlendMode::Additive});
    device.EndFrame();
    std::vector<uint8_t> got;
    SizeI size;
    ASSERT_TRUE(device.ReadPixels(got, size));

    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            Px want{10, 20, 30, 40};
            if (x >= 3 && x < 3 + w && y >= 2 && y < 2 + h) {
                const size_t i = (static_cast<size_t>(y - 2) * w + static_cast<size_t>(x - 3)) * 4;
                want = over(want, {under[i], under[i + 1], under[i + 2], under[i + 3]});
                want = over(want, {top[i], top[i + 1], top[i + 2], top[i + 3]});
            }
            if (x >= 5 && x < 46 && y >= 4 && y < 7) want = over(want, dimmer);
            if (x >= 1 && x < 48 && y == 6) want = add(want, glow);
            const Pixel p = At(got, size, x, y);
            ASSERT_EQ((Px{p.r, p.g, p.b, p.a}), want) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace engine
