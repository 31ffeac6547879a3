/*
 * Plays an island's background loop and its occasional one-shot sounds through the music handler's
 * channels, and checks their volume, timing and end. The player is added on top of AudioFixture,
 * so what it starts can be read back from the channels, the handler's records and the null
 * device's list of plays. Time moves only when the host is stepped, by 1/60 s a frame, so waits
 * and fades can be checked against exact bounds. The dictionary tests at the end cover the other
 * half: which loops an island type can draw from.
 */
#include "ui/AmbientPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/ui/AudioFixture.h"
#include "ui/layout/AudioLayout.h"

namespace {

using IslandType = velmora::IslandMapStruct::IslandType;

class AmbientPlayerTest : public uitest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        player = engine::GameObject::Create("AmbientPlayer")->AddComponent<velmora::AmbientPlayer>();
    }
    // Owned by its game object, not by the fixture. Tests that destroy that object must not use
    // the pointer's target afterwards.
    velmora::AmbientPlayer* player = nullptr;
};

TEST_F(AmbientPlayerTest, TheLoopFadesInQuietlyAndLoops) {
    player->SetLooping(Clip("waves", 48000 * 4));
    // All channels are free at the start, so the loop takes the first one.
    ASSERT_EQ(player->channel, 0);
    EXPECT_TRUE(Channel(0)->IsLooping());
    EXPECT_EQ(Channel(0)->GetVolume(), 0.0f);
    host->Step(20);
    // The full level is 0.15 times the sound setting. After 20 frames, a third of a second, the
    // fade must have reached nine tenths of that without passing it.
    EXPECT_GE(Channel(0)->GetVolume(), 0.9f * 0.15f * settings.getSoundVolume());
    EXPECT_LE(Channel(0)->GetVolume(), 0.15f * settings.getSoundVolume());
    // The handler's record keeps the plain 0.15; the sound setting is multiplied in only for the
    // channel's own volume.
    EXPECT_FLOAT_EQ(handler->internalRecordData[0].baseVolume, 0.15f);
}

TEST_F(AmbientPlayerTest, FadeOutStopsLoopAndOneShot) {
    player->SetLooping(Clip("waves", 48000 * 4));
    // The one-shot is started by hand to avoid the random choice and wait. Both clips last four
    // seconds, so silence after 20 frames can come only from the fade and not from a clip running
    // out.
    player->ambientChannel = handler->PlayAudio(Clip("bird", 48000 * 4));
    ASSERT_EQ(player->ambientChannel, 1);
    player->FadeOutSounds(false);
    EXPECT_TRUE(Channel(0)->IsPlaying());
    host->Step(20);
    EXPECT_FALSE(Channel(0)->IsPlaying());
    EXPECT_FALSE(Channel(1)->IsPlaying());
}

TEST_F(AmbientPlayerTest, LoadingAnotherSceneSilencesTheIslandAtOnce) {
    engine::SceneManager::RegisterScene("ambient-island", [] {
        velmora::AudioLayout::BuildAmbientPlayer(nullptr)->SetLooping(Clip("waves", 48000 * 4));
    });
    engine::SceneManager::RegisterScene("ambient-sea", [] {});
    // The fixture's player goes first, and a frame passes so that the destruction takes effect.
    // Otherwise it would still be the instance when the island scene builds its own player.
    engine::Object::Destroy(player->GetGameObject());
    host->Step(1);
    ASSERT_TRUE(host->LoadScene("ambient-island"));
    host->Step(1);
    ASSERT_TRUE(Channel(0)->IsPlaying());
    // No frame is stepped between this load and the check below, so a gradual fade would not pass:
    // the loop has to be stopped by the time the load returns.
    ASSERT_TRUE(host->LoadScene("ambient-sea"));
    // The player's channels outlive the island; its loop must not follow into the sea scene.
    EXPECT_FALSE(Channel(0)->IsPlaying());
}

TEST_F(AmbientPlayerTest, OneShotsPlayOnTheFirstFrameThenWaitSomeTimesTheirLength) {
    const auto bird = Clip("bird", 24000);  // half a second
    player->InitAmbient({bird});
    host->Step(1);
    ASSERT_EQ(player->ambientChannel, 0);
    EXPECT_EQ(Channel(0)->GetClip(), bird);
    // The pitch varies a little from play to play, downwards only, so a repeated call sounds
    // slightly different.
    EXPECT_GE(Channel(0)->GetPitch(), 0.95f);
    EXPECT_LE(Channel(0)->GetPitch(), 1.0f);
    EXPECT_FLOAT_EQ(handler->internalRecordData[0].baseVolume, 0.2f);
    // 1.5 to 4.5 lengths, less the frame that already passed.
    EXPECT_GE(player->waitTime, 1.5f * 0.5f - 1.0f / 60.0f - 1e-4f);
    // With a clip of 0.5 s the wait lies between 0.75 s and 2.25 s. One frame of it has already
    // been used, so the lowest value that can be seen here is about 0.733 s.
    EXPECT_LE(player->waitTime, 4.5f * 0.5f);

    // Dropping the first play from the device's list means that whatever appears below is a later
    // one.
    device->ClearEvents();
    // 0.7 s is still inside the shortest possible wait, so nothing may sound. The 1.7 s that
    // follow bring the total to 2.4 s, past the longest wait of 2.25 s, so a play must have
    // happened whatever was drawn.
    host->StepSeconds(0.7f);
    EXPECT_TRUE(device->Plays().empty());
    host->StepSeconds(1.7f);
    EXPECT_FALSE(device->Plays().empty());
}

TEST_F(AmbientPlayerTest, OneShotsRestWhileTheGameIsPaused) {
    player->InitAmbient({Clip("bird", 24000)});
    engine::Time::SetTimeScale(0.0f);
    // 300 frames are five seconds of real frames, but at time scale zero no game time passes. The
    // channel stays at -1, which means that no one-shot has been started.
    host->Step(300);
    EXPECT_TRUE(device->Plays().empty());
    EXPECT_EQ(player->ambientChannel, -1);
    engine::Time::SetTimeScale(1.0f);
    host->Step(1);
    EXPECT_EQ(player->ambientChannel, 0);
}

TEST_F(AmbientPlayerTest, TheFirstPlayerMadeIsTheInstance) {
    auto* second = engine::GameObject::Create("Other")->AddComponent<velmora::AmbientPlayer>();
    EXPECT_EQ(velmora::AmbientPlayer::instance(), player);
    engine::Object::Destroy(player->GetGameObject());
    // Destruction takes effect during the frame. The second player is still alive then, yet it
    // does not move up to become the instance.
    host->Step(1);
    EXPECT_EQ(velmora::AmbientPlayer::instance(), nullptr);
    (void)second;
}

// Reuses the audio set-up for its host and Clip helper; these tests fill a dictionary of their own
// and leave the player alone.
class DictionaryHolderTest : public AmbientPlayerTest {};

TEST_F(DictionaryHolderTest, EveryIslandTypeAndTheOpenSeaHasALoopFromItsOwnEntry) {
    velmora::DictionaryHolder dictionary;
    velmora::AudioLayout::FillAmbientLoops(dictionary);
    // None is the open sea of the sea map: soft waves.
    ASSERT_TRUE(dictionary.HasLoop(IslandType::None));
    EXPECT_EQ(dictionary.GetRandomClip(IslandType::None)->Name(), "amb_waves_soft");
    // The loop walks the enum by number and ends at Botanical, so it covers a type only if its
    // value lies in that range.
    for (int t = 1; t <= static_cast<int>(IslandType::Botanical); ++t) {
        const auto type = static_cast<IslandType>(t);
        ASSERT_TRUE(dictionary.HasLoop(type)) << t;
        const auto recipes = velmora::AudioLayout::AmbientLoopRecipes(type);
        const auto clip = dictionary.GetRandomClip(type);
        ASSERT_NE(clip, nullptr) << t;
        // An entry may hold several clips and the pick is random, so the name is looked for among
        // all the recipes of the type.
        EXPECT_NE(std::find_if(recipes.begin(), recipes.end(), [&](const char* r) { return clip->Name() == r; }),
                  recipes.end())
            << t;
    }
    EXPECT_EQ(dictionary.GetRandomClip(IslandType::Forest)->Name(), "amb_forest");
    EXPECT_EQ(dictionary.GetRandomClip(IslandType::Market)->Name(), "amb_town");
}

TEST_F(DictionaryHolderTest, ARandomClipComesFromTheFirstEntryOfTheType) {
    velmora::DictionaryHolder dictionary;
    const auto a = Clip("a");
    const auto b = Clip("b");
    dictionary.AMBIENT_LOOPS.push_back({IslandType::Lake, {a, b}});
    // A second entry for the same type is ignored: the search stops at the first match, so this
    // clip must not turn up.
    dictionary.AMBIENT_LOOPS.push_back({IslandType::Lake, {Clip("never")}});
    std::set<std::string> seen;
    // Forty draws make it practically certain that both clips are seen if they are equally likely;
    // missing one would have a chance of about 2 in 2^40.
    for (int i = 0; i < 40; ++i) seen.insert(dictionary.GetRandomClip(IslandType::Lake)->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
    EXPECT_FALSE(dictionary.HasLoop(IslandType::Forest));
}

}  // namespace
