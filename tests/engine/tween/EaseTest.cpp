/*
 * Checks engine::EaseValue from two sides. A table of hand-computed points pins the shape of each
 * curve within a small tolerance, and a second pass holds the same curves to shared rules: exact
 * ends, clamped input and no step backwards. Neither test keeps state, so they can run alone or in
 * either order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;

TEST(EaseTest, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float s45 = std::sqrt(0.5f);  // sin and cos of a quarter turn's half
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and InOutQuad at 0.75 is 1 - 2 *
    // 0.25^2 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::Linear, 0.8f, 0.8f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::InQuad, 0.1f, 0.01f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::OutQuad, 0.9f, 0.99f},
        {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},      {Ease::InSine, 0.5f, 1.0f - s45},
        {Ease::OutSine, 0.5f, s45},            {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1.0f - s45) / 2.0f},
        {Ease::Smoothstep, 0.5f, 0.5f},        {Ease::Smoothstep, 0.25f, 0.15625f},
        {Ease::Smoothstep, 0.75f, 0.84375f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-6f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EndsAreExactAndOutsideIsClamped) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::Smoothstep}) {
        EXPECT_EQ(engine::EaseValue(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(engine::EaseValue(e, 1.0f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(engine::EaseValue(e, -3.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(engine::EaseValue(e, 7.0f), 1.0f) << static_cast<int>(e);
        // NaN fails every ordered comparison, so a clamp must handle it on purpose to give the
        // start value.
        EXPECT_EQ(engine::EaseValue(e, std::nanf("")), 0.0f) << static_cast<int>(e);
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {  // every curve only ever moves forward
            // Dividing the counter avoids the drift of a running sum, so step 100 is exactly 1.
            const float v = engine::EaseValue(e, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, last) << static_cast<int>(e) << " at step " << i;
            last = v;
        }
    }
}
