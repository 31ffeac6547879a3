/*
 * Checks how AudioSystem chooses its output device and advances the mixer. The tests steer SDL
 * through the SDL_AUDIODRIVER variable, call OpenOutput(), then look at the device, the captured
 * log and the mixed samples. The device and mixer are reached through static calls and outlive a
 * single test, so the fixture returns to the null device after each one.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/LogCapture.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An unset variable differs from one set to an empty string, so the optional decides
        // between restoring and removing.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class AudioSystemTest : public ::testing::Test {
protected:
    void TearDown() override { AudioSystem::UseNullDevice(); }
};

TEST_F(AudioSystemTest, UnknownDriverFallsBackToTheNullDeviceWithAWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Capturing has to begin before OpenOutput(), which writes the warning.
    LogCapture log;
    AudioDevice& device = AudioSystem::OpenOutput();
    EXPECT_TRUE(device.IsNull());
    EXPECT_TRUE(log.Contains("AudioSystem.OpenOutput: no audio output, playing through the null device"));
    // The fallback still records and mixes.
    ASSERT_NE(AudioSystem::GetNullDevice(), nullptr);
    AudioSystem::Mixer().Play(AudioSystem::Mixer().MusicVoice(), audiotest::Constant("m", 0.5f, 100));
    EXPECT_FLOAT_EQ(AudioSystem::GetNullDevice()->Pump(1)[0], 0.5f);
    EXPECT_EQ(AudioSystem::GetNullDevice()->Plays().size(), 1u);
}

TEST_F(AudioSystemTest, UpdateMixesTheFramesTimeOnTheNullDevice) {
    AudioSystem::UseNullDevice();
    AudioMixer& mixer = AudioSystem::Mixer();
    // Frames are counted from this baseline, so the test does not depend on the counter starting
    // at zero.
    const int64_t before = mixer.FramesMixed();
    mixer.Play(mixer.EffectVoice(0), audiotest::Constant("c", 0.5f, 4800));
    // 0.05 s at 48000 Hz is 2400 frames, half of the 4800-frame clip. The second update plays the
    // other half and the voice ends.
    AudioSystem::Update(0.05f);
    EXPECT_EQ(mixer.FramesMixed() - before, 2400);
    EXPECT_TRUE(mixer.IsPlaying(mixer.EffectVoice(0)));
    AudioSystem::Update(0.05f);
    EXPECT_FALSE(mixer.IsPlaying(mixer.EffectVoice(0)));
    // A negative time step must add no frames, so the total stays at 4800.
    AudioSystem::Update(-1.0f);
    EXPECT_EQ(mixer.FramesMixed() - before, 4800);
}

TEST_F(AudioSystemTest, DisabledSoundKeepsTheNullDevice) {
    LogCapture log;
    EXPECT_TRUE(AudioSystem::OpenOutput(false).IsNull());
    EXPECT_TRUE(log.Contains("sound is disabled"));
}

TEST_F(AudioSystemTest, DummyDriverOpensAndClosesCleanly) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice& device = AudioSystem::OpenOutput();
    // The dummy driver may or may not give a device; either way playing and closing must not hang.
    AudioSystem::Mixer().Play(AudioSystem::Mixer().EffectVoice(0), audiotest::Constant("c", 0.5f, 4800));
    EXPECT_GT(device.SampleRate(), 0);
    // The two ways of asking for the null device have to agree, whichever device was opened.
    EXPECT_EQ(device.IsNull(), AudioSystem::GetNullDevice() != nullptr);
    AudioSystem::Shutdown();
    // The device is asked for again, since the reference taken before Shutdown() may no longer be
    // valid.
    EXPECT_TRUE(AudioSystem::Device().IsNull());
    EXPECT_FALSE(AudioSystem::Mixer().IsPlaying(AudioSystem::Mixer().EffectVoice(0)));
}

}  // namespace
}  // namespace engine
