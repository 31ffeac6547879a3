/*
 * Checks the defaults of a settings object, the curve from slider volume to played volume, and the
 * lookup from frame limit index to frame rate. The last test sends bad numbers through a save and
 * a load, and looks for the repaired values on the object that was read back. The tests build
 * their own objects and share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/Settings.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

using velmora::Settings;

TEST(SettingsTest, NewSettingsHoldTheDefaults) {
    const Settings s;
    EXPECT_FLOAT_EQ(s.soundVolume, 1.f);
    EXPECT_FLOAT_EQ(s.musicVolume, 0.5f);
    EXPECT_EQ(s.frameLimitIndex, 1);
    EXPECT_EQ(s.GetFrameRateCap(), 60);
    EXPECT_TRUE(s.dockingAnimations);
    EXPECT_EQ(s.islandScrollSensitivity, 3);
    EXPECT_EQ(s.mouseScrollwheelSensitivity, 1);
    EXPECT_FALSE(s.hardwareCursor);
    EXPECT_TRUE(s.showWeeklySummary);
    EXPECT_TRUE(s.showUpgradeCosts);
    EXPECT_FALSE(s.fixedIslandScrollSpeed);
}

TEST(SettingsTest, VolumeCurveAndMuteThreshold) {
    struct Case {
        float volume;
        bool on;
        float curve;
    };
    // The expected curve is exp(6.9 * volume) / 1000, so 0 gives 0.001 and 1 gives about 0.992.
    // The on flag needs a volume above 0.01: 0.01 itself is still muted.
    const Case cases[] = {
        {0.f, false, 0.001f},
        // Muted although the curve is still a little above its floor.
        {0.01f, false, std::exp(0.069f) / 1000.f},
        {0.0101f, true, std::exp(6.9f * 0.0101f) / 1000.f},
        {0.5f, true, std::exp(3.45f) / 1000.f},
        {1.f, true, std::exp(6.9f) / 1000.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        Settings s;
        s.soundVolume = c.volume;
        s.musicVolume = c.volume;
        EXPECT_EQ(s.isSoundOn(), c.on);
        EXPECT_EQ(s.isMusicOn(), c.on);
        EXPECT_FLOAT_EQ(s.getSoundVolume(), c.curve);
        EXPECT_FLOAT_EQ(s.getMusicVolume(), c.curve);
    }
    Settings s;
    s.soundVolume = 0.01f;
    EXPECT_GT(s.getSoundVolume(), 0.001f);
    s.soundVolume = 1.f;
    EXPECT_LT(s.getSoundVolume(), 1.f);
    EXPECT_GT(s.getSoundVolume(), 0.99f);
}

TEST(SettingsTest, FrameRateCapsByIndex) {
    const std::vector<int32_t> caps{30, 60, 90, 120, 144, -1};
    for (size_t i = 0; i < caps.size(); ++i) {
        Settings s;
        s.frameLimitIndex = static_cast<int32_t>(i);
        EXPECT_EQ(s.GetFrameRateCap(), caps[i]);
        EXPECT_EQ(Settings::FRAMERATE_CAPS[i], caps[i]);
    }
    Settings s;
    // The six caps fill indexes 0 to 5, so 6 is the first one past the end and falls back to 60,
    // the cap of the default index 1.
    s.frameLimitIndex = 6;
    EXPECT_EQ(s.GetFrameRateCap(), 60);
}

TEST(SettingsTest, DamagedValuesAreMendedOnReading) {
    struct Case {
        float sound, music;
        int32_t frameIndex;
        float expectedSound, expectedMusic;
        int32_t expectedIndex;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Volumes outside 0 to 1 move to the nearer end, infinity included. NaN has no nearer end and
    // becomes the field's default, 1 for sound and 0.5 for music. A bad frame index becomes 1, not
    // the closest valid one.
    const Case cases[] = {
        {0.3f, 0.6f, 4, 0.3f, 0.6f, 4},
        {2.f, -1.f, 6, 1.f, 0.f, 1},
        {nan, nan, -1, 1.f, 0.5f, 1},
        {std::numeric_limits<float>::infinity(), 0.f, INT32_MIN, 1.f, 0.f, 1},
    };
    for (const Case& c : cases) {
        engine::BinaryWriter w;
        Settings written;
        written.soundVolume = c.sound;
        written.musicVolume = c.music;
        written.frameLimitIndex = c.frameIndex;
        written.Save(w);
        const std::vector<uint8_t> bytes = w.TakeBytes();
        engine::BinaryReader r(bytes);
        const Settings read(r, 17);
        EXPECT_TRUE(r.AtEnd());
        EXPECT_FLOAT_EQ(read.soundVolume, c.expectedSound);
        EXPECT_FLOAT_EQ(read.musicVolume, c.expectedMusic);
        EXPECT_EQ(read.frameLimitIndex, c.expectedIndex);
    }
}
