/*
 * Tests the player for sound effects and music against a recording audio device. Effects share a
 * fixed set of channels, and PlayAudio returns the channel it took or -1 when it refuses; music
 * has a source of its own. Each volume is the player's setting, passed through a curve, times a
 * base volume kept per channel, so a settings change can work it out anew. Fades run on real time
 * and go on while the game is paused. Most tests clear the device's events first, so that they
 * count only their own plays.
 */
#include "ui/MusicHandler.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/ui/AudioFixture.h"

namespace {

using engine::AudioEvent;
using uitest::Curve;

class MusicHandlerTest : public uitest::AudioFixture {};

// One set of raw settings, before the curve, and the base volume used for both the effect and the
// music.
struct VolumeCase {
    float soundSetting;
    float musicSetting;
    float baseVolume;
};

class MusicHandlerVolumeTest : public MusicHandlerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MusicHandlerVolumeTest, ChannelsAndMusicTakeTheSettingsCurveTimesTheirBaseVolume) {
    const VolumeCase c = GetParam();
    const int channel = handler->PlayAudio(Clip("fx"), 1.0f, 1.0f, c.baseVolume);
    ASSERT_EQ(channel, 0);
    handler->PlayMusic(Clip("song"), c.baseVolume, true, 0.1f);

    settings.soundVolume = c.soundSetting;
    settings.musicVolume = c.musicSetting;
    // The settings were changed directly, so the handler takes them over only through this call.
    // For settings of 0.5 and 0.25 with a base volume of 0.5, the effect becomes Curve(0.5) x 0.5
    // and the music Curve(0.25) x 0.5.
    velmora::MusicHandler::RefreshMusicSounds();

    // No random 0.9-1 factor here: a settings change gives exactly setting x base volume.
    EXPECT_FLOAT_EQ(Channel(0)->GetVolume(), Curve(c.soundSetting) * c.baseVolume);
    EXPECT_FALSE(Channel(0)->IsMuted());
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), Curve(c.musicSetting) * c.baseVolume);
    EXPECT_FALSE(handler->musicSource->IsMuted());
    // A channel never used has a base volume of 0, so it stays silent.
    EXPECT_FLOAT_EQ(Channel(1)->GetVolume(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Curve, MusicHandlerVolumeTest,
                         ::testing::Values(VolumeCase{1.0f, 1.0f, 1.0f}, VolumeCase{0.5f, 0.25f, 0.5f},
                                           VolumeCase{0.02f, 0.75f, 1.0f}, VolumeCase{0.8f, 0.02f, 0.3f}));

TEST_F(MusicHandlerTest, PlayedVolumeIsTheCallersTimesARandomNineTenthsToOneTimesTheSetting) {
    settings.soundVolume = 0.6f;
    for (int i = 0; i < 20; ++i) {
        const int channel = handler->PlayAudio(Clip("fx" + std::to_string(i)), 1.0f, 1.0f, 0.5f);
        ASSERT_GE(channel, 0);
        const float v = Channel(channel)->GetVolume();
        // With a base volume of 0.5 the result lies between 0.45 and 0.5 times the curve value.
        // The small margin allows for float rounding.
        EXPECT_GE(v, 0.9f * 0.5f * Curve(0.6f) - 1e-6f);
        EXPECT_LE(v, 0.5f * Curve(0.6f) + 1e-6f);
        // Stopping at once frees the channel, so the loop never runs out of channels.
        handler->StopChannel(channel, 0.0f);
    }
}

TEST_F(MusicHandlerTest, SoundOffMutesChannelsAndRefusesEffectsWhileMusicPlays) {
    settings.soundVolume = 0.0f;
    velmora::MusicHandler::RefreshMusicSounds();
    for (int i = 0; i < kChannels; ++i) EXPECT_TRUE(Channel(i)->IsMuted());
    device->ClearEvents();

    // A refused effect returns -1 and leaves no trace: no play on the device and no clip in the
    // channel's record.
    EXPECT_EQ(handler->PlayAudio(Clip("fx")), -1);
    EXPECT_TRUE(device->Plays().empty());
    EXPECT_EQ(handler->internalRecordData[0].clip, nullptr);

    handler->PlayMusic(Clip("song"), 1.0f, true, 0.1f);
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].kind, engine::VoiceKind::Music);
    EXPECT_EQ(plays[0].clip, "song");

    // Sound back on: the next effect is heard again.
    settings.soundVolume = 1.0f;
    // Playing unmutes the channel by itself; no refresh is called after the setting changes.
    EXPECT_EQ(handler->PlayAudio(Clip("fx")), 0);
    EXPECT_FALSE(Channel(0)->IsMuted());
}

// The expected order relies on the fixture having exactly three channels: with a fourth, the last
// clip would go there instead of taking over channel 0.
TEST_F(MusicHandlerTest, ChannelsAreChosenInOrderAndRecordedOnTheDevice) {
    const auto a = Clip("a");
    const auto b = Clip("b");
    const auto c = Clip("c");
    device->ClearEvents();

    EXPECT_EQ(handler->PlayAudio(a), 0);
    EXPECT_EQ(handler->PlayAudio(b), 1);
    // Restarting a playing clip takes its own channel, not a free one.
    EXPECT_EQ(handler->PlayAudio(b), 1);
    // A duplicate plays alongside on the next free channel.
    EXPECT_EQ(handler->PlayAudio(a, 1.0f, 1.0f, 1.0f, true, false, true), 2);
    // Every channel busy with other clips: channel 0 is taken over.
    EXPECT_EQ(handler->PlayAudio(c), 0);
    EXPECT_EQ(Channel(0)->GetClip(), c);

    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 5u);
    // Pairs of channel and clip in playing order. The restart shows up as a second play of b on
    // channel 1.
    const std::vector<std::pair<int, std::string>> expected{{0, "a"}, {1, "b"}, {1, "b"}, {2, "a"}, {0, "c"}};
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(ChannelOfVoice(plays[i].voice), expected[i].first) << i;
        EXPECT_EQ(plays[i].clip, expected[i].second) << i;
    }
    EXPECT_EQ(handler->internalRecordData[0].clip, c);
    EXPECT_FLOAT_EQ(handler->internalRecordData[0].baseSetting, settings.getSoundVolume());
}

TEST_F(MusicHandlerTest, AClipAlreadyPlayingIsNotStartedTwiceWithoutRestartOrDuplicate) {
    const auto a = Clip("a");
    ASSERT_EQ(handler->PlayAudio(a), 0);
    device->ClearEvents();
    // The three flags are restart, loop and duplicate. With the first and last off, a clip that is
    // still sounding is refused with -1.
    EXPECT_EQ(handler->PlayAudio(a, 1.0f, 1.0f, 1.0f, false, false, false), -1);
    EXPECT_TRUE(device->Plays().empty());
    // Once it has ended it may start again.
    host->Step(70);
    EXPECT_FALSE(Channel(0)->IsPlaying());
    EXPECT_EQ(handler->PlayAudio(a, 1.0f, 1.0f, 1.0f, false, false, false), 0);
}

TEST_F(MusicHandlerTest, PitchIsDrawnInsideTheRange) {
    for (int i = 0; i < 10; ++i) {
        const int channel = handler->PlayAudio(Clip("p"), 0.8f, 1.2f, 1.0f);
        EXPECT_GE(Channel(channel)->GetPitch(), 0.8f);
        EXPECT_LE(Channel(channel)->GetPitch(), 1.2f);
    }
}

TEST_F(MusicHandlerTest, RandomizedAudioPicksAmongTheWholeList) {
    const auto only = Clip("only");
    for (int i = 0; i < 5; ++i) {
        // With a single entry, an index drawn one past the end would show up here.
        const int channel = handler->PlayRandomizedAudio({only}, 1.0f, 1.0f, 1.0f);
        EXPECT_EQ(Channel(channel)->GetClip(), only);
    }
    const std::vector<engine::AudioClipPtr> three{Clip("x"), Clip("y"), Clip("z")};
    std::set<std::string> seen;
    // If each clip is equally likely, the chance that one of the three never comes up in 60 draws
    // is about 1 in 10 billion.
    for (int i = 0; i < 60; ++i) {
        const int channel = handler->PlayRandomizedAudio(three, 1.0f, 1.0f, 1.0f);
        seen.insert(Channel(channel)->GetClip()->Name());
        handler->StopChannel(channel, 0.0f);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"x", "y", "z"}));

    engine::LogCapture log;
    // An empty list is logged and refused with -1 instead of drawing an index from nothing.
    EXPECT_EQ(handler->PlayRandomizedAudio({}, 1.0f, 1.0f, 1.0f), -1);
    EXPECT_TRUE(log.Contains("Audio not found"));
}

TEST_F(MusicHandlerTest, StopChannelStopsAtOnceFadesOrIgnoresUnknownChannels) {
    handler->PlayAudio(Clip("a"));
    handler->PlayAudio(Clip("b"));
    // Both ends of the range are tried: -1, which a refused PlayAudio returns and a caller may
    // pass straight on, and the first number past the last channel.
    handler->StopChannel(-1, 0.25f);
    handler->StopChannel(kChannels, 0.0f);
    EXPECT_TRUE(Channel(0)->IsPlaying());
    EXPECT_TRUE(Channel(1)->IsPlaying());

    // So short a fade counts as none: the channel is silent without a frame being stepped.
    handler->StopChannel(0, 0.005f);
    EXPECT_FALSE(Channel(0)->IsPlaying());

    // After 5 frames the fade is still under way and the channel audible; after 20 it has ended
    // and the channel is stopped.
    handler->StopChannel(1, 0.25f);
    host->Step(5);
    EXPECT_TRUE(Channel(1)->IsPlaying());
    EXPECT_GT(Channel(1)->GetVolume(), 0.0f);
    host->Step(15);
    EXPECT_FALSE(Channel(1)->IsPlaying());
}

TEST_F(MusicHandlerTest, ANewSoundOnAChannelBeingStoppedEndsTheStopFirst) {
    const auto a = Clip("a");
    ASSERT_EQ(handler->PlayAudio(a), 0);
    handler->StopChannel(0, 0.5f);
    // Channel 0 still plays a (fading); restarting a takes it, the pending stop must not cut it.
    ASSERT_EQ(handler->PlayAudio(a, 1.0f, 1.0f, 1.0f), 0);
    const float volume = Channel(0)->GetVolume();
    // Without a fade-in the volume is set in full at once, and 0.9 is the lowest random factor. An
    // unfinished stop would have lowered it.
    EXPECT_GE(volume, 0.9f * settings.getSoundVolume());
    // These frames run past the end of the 0.5 s stop, so a stop still pending would have silenced
    // the channel by now.
    host->Step(40);
    EXPECT_TRUE(Channel(0)->IsPlaying());
    EXPECT_FLOAT_EQ(Channel(0)->GetVolume(), volume);
}

TEST_F(MusicHandlerTest, FadeInStartsSilentAndReachesTheVolumeEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    // The arguments after the volume are restart, loop, duplicate, fade in and the fade's length.
    // The clip is made long enough not to end during the fade.
    const int channel = handler->PlayAudio(Clip("amb", 48000 * 3), 1.0f, 1.0f, 0.5f, true, true, false, true, 0.25f);
    ASSERT_EQ(channel, 0);
    EXPECT_EQ(Channel(0)->GetVolume(), 0.0f);
    EXPECT_TRUE(Channel(0)->IsLooping());
    host->Step(20);
    // Only a lower bound can be checked, because the random factor from 0.9 to 1 applies to this
    // effect too.
    EXPECT_GE(Channel(0)->GetVolume(), 0.9f * 0.5f * settings.getSoundVolume());
}

TEST_F(MusicHandlerTest, MusicFadesInAndTheSameSongIsNotRestarted) {
    const auto song = Clip("song", 48000 * 10);
    handler->PlayMusic(song, 1.0f, true, 0.5f);
    EXPECT_EQ(handler->musicSource->GetVolume(), 0.0f);
    EXPECT_TRUE(handler->musicSource->IsPlaying());
    EXPECT_TRUE(handler->musicSource->IsLooping());
    host->Step(40);
    // Music gets no random factor, so its final volume can be compared exactly.
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), settings.getMusicVolume());
    EXPECT_FLOAT_EQ(handler->musicData.baseSetting, settings.getMusicVolume());

    device->ClearEvents();
    // Had the same song been started again, its position would have jumped back below this one.
    const double position = handler->musicSource->GetTime();
    handler->PlayMusic(song, 1.0f, true, 0.5f);
    EXPECT_TRUE(device->Plays().empty());
    EXPECT_GE(handler->musicSource->GetTime(), position);

    // Another song replaces it.
    handler->PlayMusic(Clip("other", 48000 * 10), 0.5f, true, 0.5f);
    ASSERT_EQ(device->Plays().size(), 1u);
    EXPECT_EQ(device->Plays()[0].clip, "other");
    host->Step(40);
    // The new song's own base volume of 0.5 applies, not the 1.0 of the song before.
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), settings.getMusicVolume() * 0.5f);
}

TEST_F(MusicHandlerTest, MusicStartedWhileOffStaysSilentAfterMusicIsTurnedOn) {
    settings.musicVolume = 0.0f;
    velmora::MusicHandler::RefreshMusicSounds();
    EXPECT_TRUE(handler->musicSource->IsMuted());
    handler->PlayMusic(Clip("song", 48000 * 10), 1.0f, true, 0.5f);
    EXPECT_FALSE(handler->musicSource->IsPlaying());
    // Starting music while it is off stores a base volume of 0. Turning music on later multiplies
    // the setting by that 0, so the source stays silent until PlayMusic is called again.
    EXPECT_EQ(handler->musicData.baseVolume, 0.0f);
    EXPECT_EQ(handler->musicSource->GetVolume(), 0.0f);

    settings.musicVolume = 1.0f;
    velmora::MusicHandler::RefreshMusicSounds();
    EXPECT_EQ(handler->musicSource->GetVolume(), 0.0f);
    // New music is heard.
    handler->PlayMusic(Clip("next", 48000 * 10), 1.0f, true, 0.1f);
    host->Step(10);
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), settings.getMusicVolume());
}

TEST_F(MusicHandlerTest, FadeOutMusicLeavesItPlayingSilently) {
    // The fade-in takes 2 s and is still running when the fade-out begins. The fade-out has to end
    // it, or the volume would climb again.
    handler->PlayMusic(Clip("song", 48000 * 10), 1.0f, true, 2.0f);
    host->Step(3);
    handler->FadeOutMusic(0.2f);
    host->Step(20);
    EXPECT_EQ(handler->musicSource->GetVolume(), 0.0f);
    // Fading out music only lowers the volume. FadeOutSounds, by contrast, stops its channels.
    EXPECT_TRUE(handler->musicSource->IsPlaying());
}

TEST_F(MusicHandlerTest, FadeOutSoundsRunsOnRealTimeStopsAndRestoresVolumes) {
    ASSERT_EQ(handler->PlayAudio(Clip("a", 48000 * 5), 1.0f, 1.0f, 0.8f), 0);
    ASSERT_EQ(handler->PlayAudio(Clip("b", 48000 * 5), 1.0f, 1.0f, 0.4f), 1);
    // The volumes are read back because each contains its own random factor.
    const float startA = Channel(0)->GetVolume();
    const float startB = Channel(1)->GetVolume();
    engine::Time::SetTimeScale(0.0f);
    handler->FadeOutSounds(0.5f);
    // After 15 frames the 0.5 s fade is partly done; the 20 that follow complete it.
    host->Step(15);
    EXPECT_TRUE(Channel(0)->IsPlaying());
    EXPECT_LT(Channel(0)->GetVolume(), startA);
    EXPECT_GT(Channel(0)->GetVolume(), 0.0f);
    host->Step(20);
    EXPECT_FALSE(Channel(0)->IsPlaying());
    EXPECT_FALSE(Channel(1)->IsPlaying());
    // The volume returns only after the channel has stopped, so the restored level is not heard
    // but is in place for later use.
    EXPECT_FLOAT_EQ(Channel(0)->GetVolume(), startA);
    EXPECT_FLOAT_EQ(Channel(1)->GetVolume(), startB);
}

TEST_F(MusicHandlerTest, ReadjustLogsTheMusicVolumes) {
    handler->PlayMusic(Clip("song"), 0.5f, true, 0.1f);
    engine::LogCapture log;
    handler->ReadjustMusicSounds();
    // The text must match the log line letter by letter, spelling included.
    EXPECT_TRUE(log.Contains("Music ovlume?"));
    EXPECT_TRUE(log.Contains(" base volume? 0.5"));
}

TEST_F(MusicHandlerTest, OneHandlerForTheWholeRun) {
    // The scene creates a player with two channels each time it loads. The channel count at the
    // end shows that the handler left over is the fixture's own and not one of these.
    engine::SceneManager::RegisterScene("music-scene", [] { velmora::MusicHandler::CreatePlayer(2); });
    ASSERT_TRUE(host->LoadScene("music-scene"));
    host->Step(1);
    EXPECT_EQ(velmora::MusicHandler::currentHandler(), handler);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<velmora::MusicHandler>().size(), 1u);
    ASSERT_TRUE(host->LoadScene("music-scene"));
    host->Step(1);
    EXPECT_EQ(velmora::MusicHandler::currentHandler(), handler);
    EXPECT_EQ(handler->sfxSource.size(), static_cast<size_t>(kChannels));
}

TEST_F(MusicHandlerTest, WithoutConnectedSettingsANewProfilesDefaultsApply) {
    engine::GameObject* other = nullptr;
    engine::Object::Destroy(handler->GetGameObject());
    // The old handler needs a frame to go and give up its registration; a new one created before
    // that would not become the current handler.
    host->Step(1);
    EXPECT_EQ(velmora::MusicHandler::currentHandler(), nullptr);
    other = velmora::MusicHandler::CreatePlayer(2);
    // From here on only the new handler may be used, since the fixture's pointer refers to a
    // destroyed one.
    auto* fresh = other->GetComponent<velmora::MusicHandler>();
    ASSERT_EQ(velmora::MusicHandler::currentHandler(), fresh);
    const int channel = fresh->PlayAudio(Clip("a"), 1.0f, 1.0f, 1.0f);
    ASSERT_EQ(channel, 0);
    // The random factor can take off up to a tenth, hence the lower bound of 0.9 times the default
    // volume after the curve.
    EXPECT_GE(fresh->sfxSource[0]->GetVolume(), 0.9f * Curve(velmora::Settings::DEFAULT_SOUND_VOLUME));
}

}  // namespace
