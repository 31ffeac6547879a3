// Tweens driven by the real frame loop: the tween stage reads the frame's scaled and real time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace {

// Starts two tweens from its first update, as a screen's script would.
class Fader : public engine::Component {
public:
    float world = 0.0f;
    float menu = 0.0f;

protected:
    void Start() override {
        engine::TweenManager::To([this] { return world; }, [this](float v) { world = v; }, 1.0f, 1.0f)
            .SetTarget(this)
            .SetLifetime(Lifetime());
        engine::TweenManager::To([this] { return menu; }, [this](float v) { menu = v; }, 1.0f, 1.0f)
            .SetUnscaled()
            .SetTarget(this)
            .SetLifetime(Lifetime());
    }
};

}  // namespace

TEST(TweenFrameLoopTest, TweensMoveInTheFrameThatMadeThemOnBothClocks) {
    auto host = std::make_unique<engine::HeadlessHost>();
    auto* fader = engine::GameObject::Create("Fader")->AddComponent<Fader>();
    host->Step(1, 0.25f);
    EXPECT_FLOAT_EQ(fader->world, 0.25f);
    EXPECT_FLOAT_EQ(fader->menu, 0.25f);

    engine::Time::SetTimeScale(0.0f);  // the pause menu is open
    host->Step(1, 0.25f);
    EXPECT_FLOAT_EQ(fader->world, 0.25f);
    EXPECT_FLOAT_EQ(fader->menu, 0.5f);

    engine::Time::SetTimeScale(1.0f);
    host->Step(1, 0.25f);
    EXPECT_FLOAT_EQ(fader->world, 0.5f);
    EXPECT_FLOAT_EQ(fader->menu, 0.75f);
    EXPECT_TRUE(engine::TweenManager::IsTweening(fader));

    host.reset();  // the host leaves no tween behind
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}
