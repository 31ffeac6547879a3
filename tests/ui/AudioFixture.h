#pragma once
// A run's audio player on the headless host, connected to settings the test changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/Settings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Random.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/engine/audio/AudioTestUtil.h"
#include "ui/MusicHandler.h"

namespace uitest {

// The settings' own curve, written out independently: e^(6.9 v) / 1000.
inline float Curve(float v) { return std::exp(6.9f * v) / 1000.f; }

class AudioFixture : public ::testing::Test {
protected:
    static constexpr int kChannels = 3;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(1.0f / 60.0f);
        engine::Random::Seed(7);
        device = engine::AudioSystem::GetNullDevice();
        ASSERT_NE(device, nullptr);
        handler = velmora::MusicHandler::CreatePlayer(kChannels)->GetComponent<velmora::MusicHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_EQ(handler->sfxSource.size(), static_cast<size_t>(kChannels));
        ASSERT_NE(handler->musicSource, nullptr);
        handler->Connect(settings);
    }
    void TearDown() override { host.reset(); }

    // A clip one second long, so it is still playing a few frames later.
    static engine::AudioClipPtr Clip(const std::string& name, int64_t frames = 48000) {
        return audiotest::Constant(name, 0.5f, frames);
    }
    engine::AudioSource* Channel(int i) const { return handler->sfxSource[static_cast<size_t>(i)]; }
    int ChannelOfVoice(engine::VoiceId voice) const {
        for (int i = 0; i < kChannels; ++i) {
            if (Channel(i)->Voice() == voice) return i;
        }
        return -1;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    engine::NullAudioDevice* device = nullptr;
    velmora::Settings settings;
    velmora::MusicHandler* handler = nullptr;
};

}  // namespace uitest
