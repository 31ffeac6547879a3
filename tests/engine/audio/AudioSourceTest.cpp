/*
 * Checks AudioSource by playing constant-valued clips into the null audio device and reading back
 * both the mixed samples and the device's event record. The fixture makes one GameObject with a
 * source for each test, and the tests call Pump() to move audio time on by an exact number of
 * frames. Because the clips hold one known value, volumes, mixing and loop positions reduce to
 * simple arithmetic at 48000 frames a second.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestUtil.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

class AudioSourceTest : public scenetest::SceneTest {
protected:
    // The scene must exist before the object is created, and the null device is put in place
    // before the source is added, so the source plays on the device the tests read.
    void SetUp() override {
        SceneTest::SetUp();
        device = &AudioSystem::UseNullDevice();
        go = GameObject::Create("SoundPlayer");
        source = go->AddComponent<AudioSource>();
    }
    // The scene is torn down first, while the device its sources played on is still in place.
    void TearDown() override {
        SceneTest::TearDown();
        AudioSystem::UseNullDevice();
    }

    NullAudioDevice* device = nullptr;
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsLoopSetAfterPlayIncluded) {
    source->SetPitch(1.0f);
    source->SetVolume(0.5f);
    source->SetClip(audiotest::Constant("wave", 0.8f, 100));
    source->Play();
    // Set on a voice that is already playing, so the change has to reach the mixer and cannot wait
    // for the next Play().
    source->SetLoop(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetClip()->Name(), "wave");

    // The output is interleaved stereo, so index 2 * 249 is the left sample of the last frame. 250
    // frames of a 100-frame clip are two full passes and 50 frames more, which is the time
    // expected below.
    const std::vector<float> out = device->Pump(250);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[2 * 249], 0.4f);  // past the clip's end: it loops
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 50.0 / 48000.0, 1e-9);

    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "wave");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[0].voice, source->Voice());
    EXPECT_EQ(device->EventsOfType(AudioEvent::Type::Loop).back().loop, true);
}

TEST_F(AudioSourceTest, EachSourceHasItsOwnVoice) {
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>(VoiceKind::Music);
    EXPECT_NE(other->Voice(), source->Voice());
    EXPECT_EQ(other->Kind(), VoiceKind::Music);
    source->SetClip(audiotest::Constant("a", 0.25f, 100));
    other->SetClip(audiotest::Constant("b", 0.5f, 100));
    source->Play();
    other->Play();
    // Voices are summed: 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(device->Pump(1)[0], 0.75f);
    other->Stop();
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseMuteAndFadeKeepTheirPlace) {
    source->SetClip(audiotest::Constant("c", 1.0f, 48000));
    source->Play();
    device->Pump(100);
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());

    source->SetMute(true);
    EXPECT_EQ(audiotest::Rms(device->Pump(100)), 0.0);
    // 100 frames before the pause and 100 while muted make 200; no frames are pumped during the
    // pause.
    EXPECT_NEAR(source->GetTime(), 200.0 / 48000.0, 1e-9);  // muted, it plays on
    source->SetMute(false);
    EXPECT_FALSE(source->IsMuted());

    // 0.01 s is 480 frames, so the first 240 bring the volume from 1 to 0.5 and the next 240 to 0.
    // The clip has far more left, so it is the fade's end that stops it.
    source->FadeTo(0.0f, 0.01f, true);
    device->Pump(240);
    EXPECT_NEAR(source->GetVolume(), 0.5f, 1e-3f);
    device->Pump(240);
    EXPECT_EQ(source->GetVolume(), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSound) {
    source->SetClip(audiotest::Constant("c", 0.5f, 1000));
    // A looping clip does not run out, so only the deactivation can stop it.
    source->SetLoop(true);
    source->Play();
    go->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device->Stops().size(), 1u);
}

TEST_F(AudioSourceTest, DestroyingTheObjectFreesTheVoice) {
    source->SetClip(audiotest::Constant("c", 0.5f, 1000));
    source->SetLoop(true);
    source->Play();
    // The id is copied now because the source must not be read after its object is destroyed.
    const VoiceId voice = source->Voice();
    Object::Destroy(go);
    Frame();
    EXPECT_FALSE(AudioSystem::Mixer().State(voice).valid);
    EXPECT_EQ(audiotest::Rms(device->Pump(10)), 0.0);
}

}  // namespace
}  // namespace engine
