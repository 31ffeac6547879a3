/*
 * Checks the sound effects from recipe to samples: SfxSynth renders layers of waveforms under an
 * envelope, and SfxLibrary reads such recipes from XML and renders them by name. The synth tests
 * build recipes in code with OneLayer() and measure peaks, sign changes and lengths in chosen time
 * windows. The library tests cover the shipped recipe file, how attributes reach the recipe's
 * fields, reuse of rendered clips, and what happens to bad data.
 */
#include "engine/audio/SfxSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SfxLibrary.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

constexpr int kRate = SfxSynth::kSampleRate;

SfxRecipe OneLayer(SfxRecipe::Waveform wave, float from = 440.0f, float to = 440.0f) {
    SfxRecipe recipe;
    recipe.name = "test";
    SfxRecipe::Layer layer;
    layer.wave = wave;
    layer.startFrequency = from;
    layer.endFrequency = to;
    layer.volume = 0.5f;
    layer.delay = 0.05f;
    // The order is attack, decay, sustain, hold, release. Sustain is a level from 0 to 1, and the
    // other four are seconds.
    layer.envelope = {0.01f, 0.1f, 0.5f, 0.2f, 0.1f};
    recipe.layers.push_back(layer);
    return recipe;
}

float PeakIn(const AudioClip& clip, float from, float to) {
    float peak = 0.0f;
    // The times are cut down to whole frames, and the frame at the end of the window is not
    // included.
    for (auto f = static_cast<int64_t>(from * kRate); f < static_cast<int64_t>(to * kRate); ++f) {
        peak = std::max(peak, std::fabs(clip.Sample(f, 0)));
    }
    return peak;
}

int SignChanges(const AudioClip& clip, float from, float to) {
    int changes = 0;
    // Starts one frame in because each sample is compared with the one before it.
    for (auto f = static_cast<int64_t>(from * kRate) + 1; f < static_cast<int64_t>(to * kRate); ++f) {
        // Zero counts as positive, so silence gives no changes. A plain wave changes sign twice in
        // a cycle.
        if ((clip.Sample(f - 1, 0) < 0.0f) != (clip.Sample(f, 0) < 0.0f)) ++changes;
    }
    return changes;
}

class SfxWaveTest : public ::testing::TestWithParam<SfxRecipe::Waveform> {};

TEST_P(SfxWaveTest, EveryWaveHasTheRecipesLengthEnergyAndEnvelope) {
    const AudioClipPtr clip = SfxSynth::Render(OneLayer(GetParam()));
    // delay 0.05 + attack 0.01 + decay 0.1 + hold 0.2 + release 0.1, plus the silent last frame
    EXPECT_EQ(clip->Frames(), 20286 + 1);  // 0.46 s at 44.1 kHz
    EXPECT_EQ(clip->SampleRate(), kRate);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(audiotest::Rms(*clip), 0.05);
    // The window ends just before the layer's first frame at 0.05 s, so it must hold exact zeros.
    EXPECT_EQ(PeakIn(*clip, 0.0f, 0.0499f), 0.0f);              // nothing before the delay
    EXPECT_LE(PeakIn(*clip, 0.0f, 0.46f), 0.5f + 1e-4f);         // never above the layer's volume
    // The hold lasts from 0.16 to 0.36 s, and its level is volume 0.5 times sustain 0.5. The next
    // check keeps a silent clip from passing.
    EXPECT_LE(PeakIn(*clip, 0.2f, 0.35f), 0.25f + 1e-4f);        // the hold sits at the sustain level
    EXPECT_GT(PeakIn(*clip, 0.2f, 0.35f), 0.15f);
    // With 0.001 s of the 0.1 s release left, the level is 0.5 * 0.01 = 0.005, and times the
    // volume that is 0.0025.
    EXPECT_LT(PeakIn(*clip, 0.459f, 0.46f), 0.003f);             // the release has run out
    EXPECT_EQ(clip->Sample(clip->Frames() - 1, 0), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Waves, SfxWaveTest,
                         ::testing::Values(SfxRecipe::Waveform::Sine, SfxRecipe::Waveform::Square,
                                           SfxRecipe::Waveform::Triangle, SfxRecipe::Waveform::Saw,
                                           SfxRecipe::Waveform::Noise));

TEST(SfxSynthTest, SineSweepRisesInPitch) {
    const AudioClipPtr clip = SfxSynth::Render(OneLayer(SfxRecipe::Waveform::Sine, 200.0f, 800.0f));
    // The layer runs 0.05 to 0.46 s; exponentially swept, it is near 229 Hz in the early window and
    // near 668 Hz in the late one.
    const int early = SignChanges(*clip, 0.06f, 0.12f);
    const int late = SignChanges(*clip, 0.38f, 0.44f);
    // Two sign changes a cycle over 0.06 s make about 27 changes at 229 Hz and about 80 at 668 Hz.
    // The margins allow for the window's edges and the changing pitch.
    EXPECT_NEAR(early, 2 * 0.06 * 229, 3);
    EXPECT_NEAR(late, 2 * 0.06 * 668, 4);
}

TEST(SfxSynthTest, LayersAddUpAndTheLongestSetsTheLength) {
    SfxRecipe recipe = OneLayer(SfxRecipe::Waveform::Square);
    // A copy, so moving its delay leaves the first layer as it was.
    SfxRecipe::Layer late = recipe.layers[0];
    late.delay = 0.6f;
    recipe.layers.push_back(late);
    const AudioClipPtr clip = SfxSynth::Render(recipe);
    // The later layer ends last: a delay of 0.6 s and 0.41 s of envelope make 1.01 s. The first is
    // over at 0.46 s, which leaves the gap checked below.
    EXPECT_NEAR(clip->Length(), 1.01f, 0.001f);
    EXPECT_EQ(PeakIn(*clip, 0.47f, 0.59f), 0.0f);  // the gap between the two
    EXPECT_GT(PeakIn(*clip, 0.6f, 1.0f), 0.2f);
}

TEST(SfxSynthTest, LoudLayersAreClampedAndHugeLengthsCut) {
    SfxRecipe recipe = OneLayer(SfxRecipe::Waveform::Square);
    recipe.layers.push_back(recipe.layers[0]);
    recipe.layers.push_back(recipe.layers[0]);
    // Only the first layer is made too long. The other two still overlap it at the start, where
    // the sum is tested.
    recipe.layers[0].envelope.hold = 1000.0f;
    const AudioClipPtr clip = SfxSynth::Render(recipe);
    // The small allowance leaves room for the silent last frame.
    EXPECT_LE(clip->Length(), SfxSynth::kMaxSeconds + 0.001f);
    // Just after the attack three equal layers of volume 0.5 add up to almost 1.5, so a peak of
    // exactly 1 shows the clamp.
    EXPECT_EQ(PeakIn(*clip, 0.06f, 0.07f), 1.0f);
}

TEST(SfxSynthTest, NoiseFollowsItsSeed) {
    SfxRecipe recipe = OneLayer(SfxRecipe::Waveform::Noise, 8000.0f, 8000.0f);
    const std::vector<float> first = SfxSynth::Render(recipe)->ToFloat();
    // The recipe is rendered again here, so equal samples mean the noise depends on the recipe and
    // its seed, not on earlier renders.
    EXPECT_EQ(SfxSynth::Render(recipe)->ToFloat(), first);
    recipe.seed = 2;
    EXPECT_NE(SfxSynth::Render(recipe)->ToFloat(), first);
}

// A time in seconds and the envelope level expected there.
struct EnvelopeCase {
    float t;
    float level;
};

TEST(SfxSynthTest, EnvelopeShape) {
    const SfxRecipe::Envelope e{0.1f, 0.2f, 0.5f, 0.3f, 0.4f};
    // The attack ends at 0.1, the decay at 0.3, the hold at 0.6 and the release at 1.0. Halfway
    // through the decay, at 0.2, the level is midway between 1 and 0.5, and halfway through the
    // release, at 0.8, it is 0.25. Times before the start or after the end give 0.
    const EnvelopeCase cases[] = {{-0.1f, 0.0f}, {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.2f, 0.75f},
                                  {0.3f, 0.5f},  {0.5f, 0.5f}, {0.8f, 0.25f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
    for (const EnvelopeCase& c : cases) EXPECT_NEAR(e.At(c.t), c.level, 1e-5f) << "t=" << c.t;
    // Stages of zero length are passed over: the level starts at sustain and drops to 0 as soon as
    // the hold ends.
    const SfxRecipe::Envelope instant{0.0f, 0.0f, 0.8f, 0.1f, 0.0f};
    EXPECT_FLOAT_EQ(instant.At(0.0f), 0.8f);
    EXPECT_FLOAT_EQ(instant.At(0.1f), 0.0f);
}

TEST(SfxLibraryTest, TheGamesRecipesAreShortAudibleAndEndSilent) {
    SfxLibrary library;
    ASSERT_TRUE(library.LoadFile(SfxLibrary::DefaultPath()));
    for (const char* name : {"button_click", "button_cancel", "coin", "error_buzz", "page_turn", "splash",
                             "quest_done", "build_hammer", "level_up"}) {
        const AudioClipPtr clip = library.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_LT(clip->Length(), 1.0f) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
        EXPECT_GT(audiotest::Rms(*clip), 0.01) << name;
        // Ending on zero keeps the sound from clicking when its voice stops.
        EXPECT_EQ(clip->Sample(clip->Frames() - 1, 0), 0.0f) << name;
    }
}

TEST(SfxLibraryTest, SharedLibraryHoldsTheGamesRecipes) {
    SfxLibrary file;
    ASSERT_TRUE(file.LoadFile(SfxLibrary::DefaultPath()));
    EXPECT_EQ(SfxLibrary::Shared().Names(), file.Names());
    // Equal pointers mean the second call returned the clip already rendered.
    EXPECT_EQ(SfxLibrary::Shared().Get("coin"), SfxLibrary::Shared().Get("coin"));
}

TEST(SfxLibraryTest, ReadsLayersAndRendersEachSoundOnce) {
    SfxLibrary library;
    // Each attribute has its own value, different from the others of its kind where a mix-up is
    // possible, so a value read into the wrong field shows up below.
    ASSERT_TRUE(library.LoadText(R"(<sounds>
        <sound name="beep" seed="5"><layer wave="square" from="500" to="250" volume="0.4" duty="0.25"
            delay="0.1" attack="0.01" decay="0.02" sustain="0.5" hold="0.03" release="0.04"/></sound>
    </sounds>)"));
    const SfxRecipe* recipe = library.Find("beep");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->seed, 5u);
    ASSERT_EQ(recipe->layers.size(), 1u);
    const SfxRecipe::Layer& layer = recipe->layers[0];
    EXPECT_EQ(layer.wave, SfxRecipe::Waveform::Square);
    EXPECT_FLOAT_EQ(layer.startFrequency, 500.0f);
    EXPECT_FLOAT_EQ(layer.endFrequency, 250.0f);
    EXPECT_FLOAT_EQ(layer.volume, 0.4f);
    EXPECT_FLOAT_EQ(layer.duty, 0.25f);
    EXPECT_FLOAT_EQ(layer.delay, 0.1f);
    EXPECT_FLOAT_EQ(layer.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(layer.envelope.decay, 0.02f);
    EXPECT_FLOAT_EQ(layer.envelope.sustain, 0.5f);
    EXPECT_FLOAT_EQ(layer.envelope.hold, 0.03f);
    EXPECT_FLOAT_EQ(layer.envelope.release, 0.04f);
    // The delay and the four timed stages add up: 0.1 + 0.01 + 0.02 + 0.03 + 0.04. Sustain is a
    // level and adds no time.
    EXPECT_NEAR(recipe->Length(), 0.2f, 1e-6f);
    EXPECT_EQ(library.Get("beep"), library.Get("beep"));
}

TEST(SfxLibraryTest, BadDataIsReportedAndSkipped) {
    SfxLibrary library;
    LogCapture log;
    // Three ways to fail as a whole: broken XML, well-formed XML with another root element, and a
    // file that does not exist.
    EXPECT_FALSE(library.LoadText("<sounds><sound"));
    EXPECT_TRUE(log.Contains("SfxLibrary.LoadText: cannot read the recipes"));
    EXPECT_FALSE(library.LoadText("<other/>"));
    EXPECT_FALSE(library.LoadFile("/nonexistent/sfx.xml"));

    // Drops the messages of the failed loads, so the checks below see only those of the next one.
    log.Clear();
    // Loading succeeds even though parts are refused: the nameless sound and the unknown wave are
    // left out one by one.
    ASSERT_TRUE(library.LoadText(R"(<sounds>
        <sound><layer/></sound>
        <sound name="odd"><layer wave="organ"/><layer wave="sine" volume="-3" attack="nan" from="-5"/></sound>
    </sounds>)"));
    EXPECT_TRUE(log.Contains("SfxLibrary.Load: a sound without a name"));
    EXPECT_TRUE(log.Contains("SfxLibrary.Load: unknown wave 'organ' in sound odd"));
    const SfxRecipe* odd = library.Find("odd");
    ASSERT_NE(odd, nullptr);
    // Only the sine layer is left, and its negative volume, non-numeric attack and negative
    // frequency fall back to a default layer's values.
    ASSERT_EQ(odd->layers.size(), 1u);
    const SfxRecipe::Layer defaults;
    EXPECT_EQ(odd->layers[0].volume, defaults.volume);
    EXPECT_EQ(odd->layers[0].envelope.attack, defaults.envelope.attack);
    EXPECT_EQ(odd->layers[0].startFrequency, defaults.startFrequency);

    // An unknown name gives a null clip and a message, so callers have to expect null.
    EXPECT_EQ(library.Get("missing"), nullptr);
    EXPECT_TRUE(log.Contains("SfxLibrary.Get: no sound named missing"));
}

}  // namespace
}  // namespace engine
