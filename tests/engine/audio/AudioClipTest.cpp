/*
 * Checks how AudioClip turns seconds into frames, loose samples into whole frames and floats into
 * 16-bit values. The clips are built in memory and read back through Sample, with no mixer or
 * device involved.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A partial frame counts as a whole one, so 1.5 frames give 2. But 0.001f is slightly more than
// 0.001 and comes to about 48.000002 frames, which a plain ceiling would make 49. Zero, negative
// and NaN times give 0.
TEST(AudioClipTest, FramesForRoundsUpButForgivesFloatCreep) {
    const struct {
        double seconds;
        int rate;
        int64_t frames;
    } cases[] = {{0.001f, 48000, 48}, {0.1f, 44100, 4410}, {0.2f, 44100, 8820}, {1.0 / 48000.0 * 1.5, 48000, 2},
                 {0.0, 48000, 0},     {-1.0, 48000, 0},   {std::nan(""), 48000, 0}, {2.5, 44100, 110250}};
    for (const auto& c : cases) EXPECT_EQ(AudioClip::FramesFor(c.seconds, c.rate), c.frames) << c.seconds;
}

TEST(AudioClipTest, HoldsWholeFramesAndReadsZeroOutside) {
    const AudioClipPtr clip = AudioClip::FromFloat("st", 100, 2, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_EQ(clip->Frames(), 2);  // the odd fifth sample is dropped
    EXPECT_FLOAT_EQ(clip->Length(), 0.02f);
    // Sample takes the frame, then the channel: frame 1, channel 1 is element 1 * 2 + 1 = 3.
    EXPECT_FLOAT_EQ(clip->Sample(1, 1), 0.4f);
    EXPECT_EQ(clip->Sample(2, 0), 0.0f);
    EXPECT_EQ(clip->Sample(-1, 0), 0.0f);
    EXPECT_EQ(clip->Sample(0, 2), 0.0f);

    // A rate of zero still returns a clip, but an empty one, so callers get no null here.
    const AudioClipPtr bad = AudioClip::FromFloat("bad", 0, 1, {0.5f});
    EXPECT_EQ(bad->Frames(), 0);
    EXPECT_EQ(AudioClip::Silence("s", 48000, 2, 10)->Frames(), 10);
    EXPECT_EQ(AudioClip::Silence("s", 48000, 2, -10)->Frames(), 0);
}

TEST(AudioClipTest, ToInt16RoundsAndClamps) {
    // One step is 1/32768. -1.0 fits exactly as -32768, while 1.0 would need 32768 and is held at
    // 32767. The values 2.0 and -3.0 end at the same two limits.
    const AudioClipPtr clip = AudioClip::ToInt16("m", 100, 1, {0.5f, -1.0f, 1.0f, 2.0f, -3.0f, 1.0f / 65536.0f * 3.0f});
    ASSERT_TRUE(clip->IsInt16());
    EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), 32767.0f / 32768.0f);
    EXPECT_FLOAT_EQ(clip->Sample(3, 0), 32767.0f / 32768.0f);
    EXPECT_FLOAT_EQ(clip->Sample(4, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip->Sample(5, 0), 2.0f / 32768.0f);  // 1.5 steps rounds half to even: 2
    EXPECT_EQ(clip->ToFloat().size(), 6u);
}

}  // namespace
}  // namespace engine
