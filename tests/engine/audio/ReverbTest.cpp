#include "engine/audio/Reverb.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

// Interleaved stereo of the given seconds with one click at the start.
std::vector<float> Click(double seconds) {
    std::vector<float> stereo(static_cast<size_t>(seconds * kRate) * 2, 0.0f);
    stereo[0] = stereo[1] = 0.8f;
    return stereo;
}

double RmsOfSide(const std::vector<float>& stereo, int side, double from, double to) {
    std::vector<float> part;
    for (auto f = static_cast<size_t>(from * kRate); f < static_cast<size_t>(to * kRate); ++f) {
        part.push_back(stereo[f * 2 + static_cast<size_t>(side)]);
    }
    return audiotest::Rms(part);
}

// A song's reverb runs on the music worker; when the game quits it must stop at once.
TEST(ReverbTest, ACancelledReverbStopsWithinAFewThousandFrames) {
    const std::vector<float> dry = Click(4.0);
    std::atomic<bool> cancel{true};
    std::vector<float> stopped = dry;
    Reverb::Apply(stopped, kRate, {}, &cancel);
    EXPECT_EQ(stopped, dry);

    cancel = false;
    std::vector<float> ringing = dry;
    Reverb::Apply(ringing, kRate, {}, &cancel);
    EXPECT_GT(RmsOfSide(ringing, 0, 0.5, 1.0), 0.0);
}

TEST(ReverbTest, AClickRingsOnAndDiesAway) {
    std::vector<float> stereo = Click(4.0);
    Reverb::Apply(stereo, kRate, {});
    EXPECT_FLOAT_EQ(stereo[0], 0.8f);  // the dry click is kept; the first echo comes later
    EXPECT_EQ(RmsOfSide(stereo, 0, 0.001, 0.02), 0.0);
    const double early = RmsOfSide(stereo, 0, 0.05, 0.3);
    const double late = RmsOfSide(stereo, 0, 2.0, 2.5);
    const double end = RmsOfSide(stereo, 0, 3.5, 4.0);
    EXPECT_GT(early, 1e-4);
    EXPECT_LT(late, early / 10.0);
    EXPECT_LT(end, late);
    // Full width: the two sides are not the same signal.
    EXPECT_NE(RmsOfSide(stereo, 0, 0.05, 0.3), RmsOfSide(stereo, 1, 0.05, 0.3));
}

TEST(ReverbTest, BiggerRoomsRingLonger) {
    std::vector<float> small = Click(3.0);
    std::vector<float> large = Click(3.0);
    Reverb::Settings settings;
    settings.roomSize = 0.2f;
    Reverb::Apply(small, kRate, settings);
    settings.roomSize = 0.95f;
    Reverb::Apply(large, kRate, settings);
    EXPECT_GT(RmsOfSide(large, 0, 1.5, 2.5), 10.0 * RmsOfSide(small, 0, 1.5, 2.5));
}

TEST(ReverbTest, NoWetLevelChangesNothingAndNoWidthIsMono) {
    std::vector<float> dry = Click(0.5);
    std::vector<float> same = dry;
    Reverb::Settings settings;
    settings.wet = 0.0f;
    Reverb::Apply(same, kRate, settings);
    EXPECT_EQ(same, dry);

    settings.wet = 0.5f;
    settings.width = 0.0f;
    Reverb::Apply(dry, kRate, settings);
    for (size_t i = 0; i < dry.size(); i += 2) ASSERT_FLOAT_EQ(dry[i], dry[i + 1]) << i;
}

}  // namespace
}  // namespace engine
