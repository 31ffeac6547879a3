/*
 * Plays small made-up clips through AudioMixer and checks the samples, voice states and recorded
 * requests that result. A test sets up a voice by its id, then pumps a NullAudioDevice, which asks
 * the mixer for that many frames and returns them as interleaved left and right samples. No real
 * time is involved: positions and timed fades advance only as frames are pumped, so ends can be
 * checked to the exact frame. Clips are mostly constant, which makes an output sample equal to
 * clip level times volume.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

using audiotest::Constant;

// GoogleTest builds a new fixture for each test, so voices, volumes and recorded events do not
// carry over.
class AudioMixerTest : public ::testing::Test {
protected:
    // Output rate and number of effect voices. It must be declared before the device and the
    // voice, which are initialised from it in this order.
    AudioMixer mixer{48000, 4};
    NullAudioDevice device{mixer, 48000};
    VoiceId voice = mixer.EffectVoice(0);

    // Pumps one frame at a time until the voice stops; the number of frames it took.
    int FramesUntilStopped(int limit) {
        // The check follows the pump, so n includes the frame that ended the clip. Pumping larger
        // blocks would blur the count. A voice still playing after limit frames gives -1.
        for (int n = 1; n <= limit; ++n) {
            device.Pump(1);
            if (!mixer.IsPlaying(voice)) return n;
        }
        return -1;
    }
};

struct SpeedCase {
    float pitch;
    int clipRate;
    int expectedFrames;  // output frames at 48 kHz to play 1000 frames of clip
};

// Joins the fixture to the parameter, so each case starts with an untouched mixer.
class AudioMixerSpeedTest : public AudioMixerTest, public ::testing::WithParamInterface<SpeedCase> {};

// Each output frame moves through the clip by pitch * clipRate / 48000 frames. Pitch 2 at 24000 Hz
// gives a step of 1, so 1000 frames last 1000; pitch 1 at 24000 Hz gives 0.5, so they last 2000.
TEST_P(AudioMixerSpeedTest, PitchAndRateSetHowFastTheClipIsConsumed) {
    const SpeedCase c = GetParam();
    mixer.Play(voice, Constant("c", 0.5f, 1000, c.clipRate), 1.0f, c.pitch);
    EXPECT_EQ(FramesUntilStopped(10000), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 48000, 1000}, SpeedCase{2.0f, 48000, 500},
                                           SpeedCase{0.5f, 48000, 2000}, SpeedCase{1.0f, 24000, 2000},
                                           SpeedCase{2.0f, 24000, 1000}));

TEST_F(AudioMixerTest, PitchTwoPlaysAnOctaveUp) {
    // A square wave with a period of 8 frames: at pitch 2 the output changes sign every 2 frames.
    std::vector<float> square;
    // Four frames up, then four down. At pitch 2 every second one is read, leaving two of each
    // sign.
    for (int i = 0; i < 800; ++i) square.push_back((i / 4) % 2 == 0 ? 0.5f : -0.5f);
    mixer.Play(voice, AudioClip::FromFloat("sq", 48000, 1, square), 1.0f, 2.0f, true);
    const std::vector<float> out = device.Pump(16);
    // The left sample of frame f is at f * 2.
    for (int f = 0; f < 16; ++f) EXPECT_FLOAT_EQ(out[static_cast<size_t>(f) * 2], (f / 2) % 2 == 0 ? 0.5f : -0.5f) << f;
}

TEST_F(AudioMixerTest, LoopWrapsAndKeepsPlaying) {
    std::vector<float> ramp;
    // Each sample gives its own index in hundredths, so an output value tells which clip frame was
    // read.
    for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<float>(i) / 100.0f);
    mixer.Play(voice, AudioClip::FromFloat("ramp", 48000, 1, ramp), 1.0f, 1.0f, true);
    // 350 frames are three passes of 100 and half of a fourth. The last one read is clip frame 49,
    // and the position already points at the next, 50.
    const std::vector<float> out = device.Pump(350);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(out[2 * 99], 0.99f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);  // back at the start
    EXPECT_FLOAT_EQ(out[2 * 349], 0.49f);
    EXPECT_NEAR(mixer.Position(voice), 50.0 / 48000.0, 1e-9);

    // Turning the loop off lets it run out at the end of the current pass.
    mixer.SetLoop(voice, false);
    // 49 frames take the position from 50 to 99, leaving one frame to play. The pump after that
    // finishes the pass.
    device.Pump(49);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    device.Pump(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, StopSilencesAndRewinds) {
    mixer.Play(voice, Constant("c", 0.5f, 48000), 1.0f, 1.0f, true);
    device.Pump(100);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.Position(voice), 0.0);
    EXPECT_EQ(audiotest::Rms(device.Pump(64)), 0.0);
    // Resume does not restart a stopped voice; Play does.
    mixer.Resume(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // Play with only a voice uses the clip the voice already holds.
    mixer.Play(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, PauseHoldsThePositionAndResumeContinues) {
    mixer.Play(voice, Constant("c", 0.5f, 48000), 1.0f, 1.0f, false);
    device.Pump(100);
    mixer.Pause(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    // Pumping while paused gives silence and must not use up the clip: the position below is still
    // 100, and one more frame after Resume makes it 101.
    EXPECT_EQ(audiotest::Rms(device.Pump(500)), 0.0);
    EXPECT_NEAR(mixer.Position(voice), 100.0 / 48000.0, 1e-9);
    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.Pump(1)[0], 0.5f);
    EXPECT_NEAR(mixer.Position(voice), 101.0 / 48000.0, 1e-9);
}

TEST_F(AudioMixerTest, FadeReachesItsTargetAfterTheTime) {
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f, 1.0f, true);
    // Half a second is 24000 frames, pumped as two halves. Midway the volume is 1 + (0.25 - 1) *
    // 0.5 = 0.625.
    mixer.FadeTo(voice, 0.25f, 0.5f);
    device.Pump(12000);
    EXPECT_NEAR(mixer.Volume(voice), 0.625f, 1e-3);  // halfway
    EXPECT_TRUE(mixer.State(voice).fading);
    device.Pump(12000);
    EXPECT_FLOAT_EQ(mixer.Volume(voice), 0.25f);
    EXPECT_FALSE(mixer.State(voice).fading);
    EXPECT_FLOAT_EQ(device.Pump(1)[0], 0.25f);
    // Without the stop flag a finished fade leaves the voice running at its new volume.
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, FadeCanStopTheVoiceAtItsEnd) {
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f, 1.0f, true);
    // The last argument asks for a stop when the fade ends. 0.01 s is 480 frames, so the voice
    // lives through 479 and stops on the next.
    mixer.FadeTo(voice, 0.0f, 0.01f, true);
    device.Pump(479);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    device.Pump(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, PlayingAgainEndsAFadeOutAndItsStop) {
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f, 1.0f, true);
    mixer.FadeTo(voice, 0.0f, 0.01f, true);
    device.Pump(240);
    // Play drops both the running fade and its pending stop. Half of the 480 frames have passed,
    // so the volume stays at the 0.5 it had reached instead of returning to 1. The next pump runs
    // well past the old end to show that no stop fires.
    mixer.Play(voice);
    device.Pump(480);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Volume(voice), 0.5f, 1e-3f);
    EXPECT_FALSE(mixer.State(voice).fading);
}

TEST_F(AudioMixerTest, SetVolumeOrCompleteEndsAFade) {
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f, 1.0f, true);
    mixer.FadeTo(voice, 0.0f, 1.0f, true);
    mixer.SetVolume(voice, 0.75f);
    // A full second covers the whole length of the cancelled fade, so a leftover target or stop
    // would show here.
    device.Pump(48000);
    EXPECT_FLOAT_EQ(mixer.Volume(voice), 0.75f);
    EXPECT_TRUE(mixer.IsPlaying(voice));

    mixer.FadeTo(voice, 0.0f, 1.0f, true);
    // Unlike SetVolume, completing a fade jumps to its target and carries out its stop, with no
    // frames pumped.
    mixer.CompleteFade(voice);
    EXPECT_EQ(mixer.Volume(voice), 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, FadeTimeIsWholeFramesWithoutFloatCreep) {
    // 0.001f is a hair above a millisecond; it must still be 48 frames, not 49.
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f, 1.0f, true);
    mixer.FadeTo(voice, 0.0f, 0.001f, true);
    device.Pump(47);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    device.Pump(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, ZeroTimeFadeAppliesAtOnce) {
    mixer.Play(voice, Constant("c", 1.0f, 48000), 1.0f);
    mixer.FadeTo(voice, 0.4f, 0.0f);
    // Nothing is pumped in between, so the volume must change inside FadeTo itself.
    EXPECT_FLOAT_EQ(mixer.Volume(voice), 0.4f);
}

// Levels of two clips, the master volume and the output they should give.
struct SumCase {
    float a;
    float b;
    float master;
    float expected;
};

class AudioMixerSumTest : public AudioMixerTest, public ::testing::WithParamInterface<SumCase> {};

// The master volume applies before the clamp: (0.7 + 0.6) * 0.5 = 0.65, whereas clamping first
// would give 0.5. The loop covers both channels, so it also shows that a mono clip reaches left
// and right alike.
TEST_P(AudioMixerSumTest, VoicesSumAndTheResultIsClamped) {
    const SumCase c = GetParam();
    mixer.SetMasterVolume(c.master);
    mixer.Play(mixer.EffectVoice(0), Constant("a", c.a, 100));
    mixer.Play(mixer.MusicVoice(), Constant("b", c.b, 100));
    const std::vector<float> out = device.Pump(10);
    for (float s : out) EXPECT_FLOAT_EQ(s, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerSumTest,
                         ::testing::Values(SumCase{0.3f, 0.2f, 1.0f, 0.5f}, SumCase{0.7f, 0.6f, 1.0f, 1.0f},
                                           SumCase{-0.7f, -0.6f, 1.0f, -1.0f}, SumCase{0.7f, 0.6f, 0.5f, 0.65f},
                                           SumCase{0.5f, -0.5f, 1.0f, 0.0f}));

TEST_F(AudioMixerTest, StereoClipKeepsItsSides) {
    // The sides differ in size and sign, so swapping or averaging them would show. Volume 0.5
    // halves both.
    mixer.Play(voice, AudioClip::FromFloat("st", 48000, 2, {0.25f, -0.5f, 0.25f, -0.5f}), 0.5f);
    const std::vector<float> out = device.Pump(1);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
}

TEST_F(AudioMixerTest, Int16ClipPlaysAtTheSameLevelAsFloat) {
    // 16384 / 32768 is 0.5.
    mixer.Play(voice, AudioClip::FromInt16("i16", 48000, 1, {16384, 16384}));
    EXPECT_FLOAT_EQ(device.Pump(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, PlayEffectTakesTheFirstIdleVoiceOfThePool) {
    // No frames are pumped in this test, so a voice becomes idle only through Stop.
    const auto clip = Constant("c", 0.1f, 1000);
    EXPECT_EQ(mixer.PlayEffect(clip), mixer.EffectVoice(0));
    EXPECT_EQ(mixer.PlayEffect(clip), mixer.EffectVoice(1));
    mixer.Pause(mixer.EffectVoice(1));  // a paused voice is still taken
    EXPECT_EQ(mixer.PlayEffect(clip), mixer.EffectVoice(2));
    mixer.Stop(mixer.EffectVoice(0));
    // The search starts from the front again, so the freed voice 0 is taken before the unused
    // voice 3.
    EXPECT_EQ(mixer.PlayEffect(clip), mixer.EffectVoice(0));
    EXPECT_EQ(mixer.PlayEffect(clip), mixer.EffectVoice(3));
    // With four voices taken the request is refused with an invalid id; no playing voice is cut
    // off for it.
    EXPECT_FALSE(mixer.PlayEffect(clip).IsValid());
}

TEST_F(AudioMixerTest, ReleasedVoiceIdGoesStale) {
    const VoiceId made = mixer.CreateVoice(VoiceKind::Effect);
    mixer.Play(made, Constant("c", 0.5f, 1000), 1.0f, 1.0f, true);
    // Releasing also ends the sound, even for a looping clip.
    mixer.ReleaseVoice(made);
    EXPECT_FALSE(mixer.State(made).valid);
    EXPECT_EQ(audiotest::Rms(device.Pump(10)), 0.0);

    // The slot is reused under a new generation; the old id does not reach it.
    const VoiceId again = mixer.CreateVoice(VoiceKind::Effect);
    EXPECT_EQ(again.index, made.index);
    // The old id has the same index as the new voice, so only the generation keeps this call from
    // starting a clip on it.
    mixer.Play(made, Constant("old", 0.5f, 1000));
    EXPECT_FALSE(mixer.IsPlaying(again));
    // The pool is never released.
    mixer.ReleaseVoice(mixer.MusicVoice());
    EXPECT_TRUE(mixer.State(mixer.MusicVoice()).valid);
}

TEST_F(AudioMixerTest, NewClipStopsTheVoiceButTheSameClipDoesNot) {
    const auto clip = Constant("c", 0.5f, 1000);
    mixer.Play(voice, clip, 1.0f, 1.0f, true);
    // Setting the clip it already has must not interrupt the voice; a different one stops it and
    // does not start by itself.
    mixer.SetClip(voice, clip);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetClip(voice, Constant("other", 0.5f, 1000));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.State(voice).clip->Name(), "other");
}

TEST_F(AudioMixerTest, EmptyOrMissingClipDoesNotPlay) {
    mixer.Play(voice, nullptr);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.Play(voice, AudioClip::FromFloat("empty", 48000, 1, {}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // No expectation follows: mixing just has to cope with a voice whose clip has no frames.
    device.Pump(10);
}

TEST_F(AudioMixerTest, OutOfRangeSettingsAreKeptInRange) {
    // Volume is held between 0 and 1, so 3 becomes 1. Pitch is held between 0 and kMaxPitch, so -2
    // becomes 0 and does not play backwards.
    mixer.Play(voice, Constant("c", 0.5f, 1000), 3.0f, -2.0f);
    EXPECT_EQ(mixer.Volume(voice), 1.0f);
    EXPECT_EQ(mixer.State(voice).pitch, 0.0f);
    mixer.SetPitch(voice, 1000.0f);
    EXPECT_EQ(mixer.State(voice).pitch, AudioMixer::kMaxPitch);
    mixer.SetVolume(voice, -1.0f);
    EXPECT_EQ(mixer.Volume(voice), 0.0f);
}

TEST_F(AudioMixerTest, NullDeviceRecordsRequestsWithTheirParameters) {
    // The device notes requests as they are made, without any pumping. The five calls become five
    // events in call order: two plays, then loop, fade and stop.
    mixer.Play(mixer.MusicVoice(), Constant("theme", 0.1f, 1000), 0.8f, 1.0f, true);
    mixer.Play(voice, Constant("click", 0.1f, 1000), 0.5f, 1.25f, false);
    mixer.SetLoop(voice, true);
    mixer.FadeTo(mixer.MusicVoice(), 0.0f, 2.0f);
    mixer.Stop(voice);

    const auto& events = device.Events();
    ASSERT_EQ(events.size(), 5u);
    const auto plays = device.Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "theme");
    EXPECT_EQ(plays[0].kind, VoiceKind::Music);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "click");
    EXPECT_EQ(plays[1].voice, voice);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.25f);
    // A play event keeps the parameters it was made with; the later SetLoop is an event of its own
    // and does not alter it.
    EXPECT_FALSE(plays[1].loop);
    EXPECT_EQ(events[2].type, AudioEvent::Type::Loop);
    EXPECT_TRUE(events[2].loop);
    EXPECT_EQ(events[3].type, AudioEvent::Type::Fade);
    EXPECT_FLOAT_EQ(events[3].fadeSeconds, 2.0f);
    const auto stops = device.Stops();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].clip, "click");
    EXPECT_EQ(stops[0].voice, voice);
}

TEST_F(AudioMixerTest, NullDeviceKeepsItsRecordBounded) {
    device.SetEventLimit(10);
    for (int i = 0; i < 25; ++i) mixer.SetVolume(voice, static_cast<float>(i) / 100.0f);
    // A range is accepted, so old events may be dropped in batches. The lower bound also
    // guarantees that back and front below have something to read.
    ASSERT_LE(device.Events().size(), 10u);
    ASSERT_GE(device.Events().size(), 5u);
    EXPECT_FLOAT_EQ(device.Events().back().volume, 0.24f);  // the newest are kept
    // With n events kept, the oldest is number 25 - n: for 10 that is 0.15, for 5 it is 0.20.
    EXPECT_FLOAT_EQ(device.Events().front().volume,
                    static_cast<float>(25 - device.Events().size()) / 100.0f);  // in order, none lost between
    // A limit of zero empties the record and keeps later requests out of it.
    device.SetEventLimit(0);
    EXPECT_TRUE(device.Events().empty());
    mixer.Stop(voice);
    EXPECT_TRUE(device.Events().empty());
}

TEST_F(AudioMixerTest, PumpSecondsAdvancesByThatMuchAudio) {
    mixer.Play(voice, Constant("c", 0.5f, 48000 * 3), 1.0f, 1.0f);
    // 1.5 s at 48000 Hz is 72000 frames. The clip lasts three seconds, so it does not end before
    // the position is read.
    device.PumpSeconds(1.5);
    EXPECT_EQ(mixer.FramesMixed(), 72000);
    EXPECT_NEAR(mixer.Position(voice), 1.5, 1e-9);
}

}  // namespace
}  // namespace engine
