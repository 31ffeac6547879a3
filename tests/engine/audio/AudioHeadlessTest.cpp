// Sound in the headless frame loop: the host's null device mixes each frame's time of audio.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

class AudioHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("audio-test", [] { GameObject::Create("Speaker")->AddComponent<AudioSource>(); });
        ASSERT_TRUE(host.LoadScene("audio-test"));
        source = host.Get<AudioSource>("Speaker");
        ASSERT_NE(source, nullptr);
    }

    HeadlessHost host{1.0f / 50.0f};  // 960 frames of audio a frame at 48 kHz
    AudioSource* source = nullptr;
};

TEST_F(AudioHeadlessTest, ClipsEndInStepWithTheFrames) {
    source->SetClip(audiotest::Constant("half-second", 0.5f, 24000));
    source->Play();
    host.Step(24);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.48, 1e-6);
    host.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_NE(AudioSystem::GetNullDevice(), nullptr);
    EXPECT_EQ(AudioSystem::GetNullDevice()->Plays().size(), 1u);
}

TEST_F(AudioHeadlessTest, VolumeTweenReachesItsEndAndCanBeCompletedByTarget) {
    source->SetClip(audiotest::Constant("loop", 0.5f, 4800));
    source->SetLoop(true);
    source->Play();
    bool stopped = false;
    source->DoFade(0.0f, 0.2f).OnComplete([&] {
        source->Stop();
        stopped = true;
    });
    host.Step(5);
    EXPECT_NEAR(source->GetVolume(), 0.5f, 0.01f);
    host.Step(6);
    EXPECT_EQ(source->GetVolume(), 0.0f);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(source->IsPlaying());

    // A second fade cut short by its target jumps to the end and runs its completion.
    source->SetVolume(1.0f);
    source->Play();
    stopped = false;
    source->DoFade(0.25f, 5.0f).OnComplete([&] { stopped = true; });
    EXPECT_EQ(TweenManager::Complete(source), 1);
    EXPECT_EQ(source->GetVolume(), 0.25f);
    EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace engine
