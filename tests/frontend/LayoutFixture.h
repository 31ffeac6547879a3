#pragma once
// What the device-layout tests share: a headless host at 1/64 s frames (binary-exact, so the
// components' 0.025 s re-runs land on known frames), a render output of a chosen size standing
// in for the phone's screen, and a canvas of 2 pixels per unit, so a band of 80 pixels is 40
// canvas units.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace layouttest {

// Bands come out of anchors (pixels over screen size, times canvas size): close, not exact.
inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class LayoutFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        engine::Graphics::SetDevice(&device);
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        SetScreen(2400, 1080);
    }
    void TearDown() override {
        host.reset();
        engine::Graphics::SetDevice(nullptr);
    }

    void SetScreen(int width, int height) {
        device.SetOutputSize({width, height});
        engine::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }

    static void UseTwoPixelsPerUnit(engine::Canvas* canvas) {
        canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
        canvas->SetConstantScaleFactor(2.0f);
    }

    // A root canvas at 2 pixels per unit, made once per test.
    engine::Canvas* Canvas() {
        if (!canvas_) {
            canvas_ = engine::Canvas::CreateRoot("TestCanvas");
            UseTwoPixelsPerUnit(canvas_);
        }
        return canvas_;
    }

    // A rectangle on the test canvas, anchored at the centre.
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 size, engine::Vector2 position = {}) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, Canvas()->GetGameObject());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    void StepSeconds(float seconds) { host->StepSeconds(seconds); }

    engine::NullRenderDevice device{{2400, 1080}};
    std::unique_ptr<engine::HeadlessHost> host;

private:
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace layouttest
