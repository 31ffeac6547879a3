/*
 * Checks the tables of AudioLayout against the sounds they lead to: effect recipes, ambient loops,
 * song files and the note voices of the music games. The plain tests fetch clips and songs
 * directly, without a host, and check that names resolve and that lengths and levels suit their
 * use. The MusicHolder tests need AudioFixture, because its shortcuts play through the music
 * handler and are checked on the handler's channels and music source.
 */
#include "ui/layout/AudioLayout.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/NoteSong.h"
#include "engine/audio/SfxLibrary.h"
#include "tests/ui/AudioFixture.h"

namespace {

using velmora::AudioLayout;

TEST(AudioLayoutTest, EveryEffectHasAShortAudibleRecipe) {
    // Recipes come from two tables, one with a single clip per field and one with a list per
    // field. They are gathered first so that both meet the same limits.
    std::vector<const char*> recipes;
    for (const auto& named : AudioLayout::EffectClips()) recipes.push_back(named.recipe);
    for (const auto& named : AudioLayout::EffectClipLists()) recipes.insert(recipes.end(), named.recipes.begin(), named.recipes.end());
    for (const char* recipe : recipes) {
        const auto clip = engine::SfxLibrary::Shared().Get(recipe);
        ASSERT_NE(clip, nullptr) << recipe;
        EXPECT_LT(clip->Length(), 1.0f) << recipe;
        // The level check catches a recipe that yields a clip of the right length with nothing to
        // hear in it.
        EXPECT_GT(audiotest::Rms(*clip), 0.002) << recipe;
    }
}

TEST(AudioLayoutTest, AmbientLoopsStartAndEndSilentSoTheyLoopWithoutAClick) {
    // Island types may share a loop; the set makes sure that each is examined once.
    std::set<std::string> loops;
    for (int t = 0; t <= static_cast<int>(velmora::IslandMapStruct::IslandType::Botanical); ++t) {
        for (const char* r : AudioLayout::AmbientLoopRecipes(static_cast<velmora::IslandMapStruct::IslandType>(t))) {
            loops.insert(r);
        }
    }
    // Without this, an empty table would pass, because the loop below would have nothing to check.
    ASSERT_FALSE(loops.empty());
    for (const std::string& name : loops) {
        const auto clip = engine::SfxLibrary::Shared().Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 1.0f) << name;
        // When the clip repeats, the last sample is followed by the first. The last must be
        // exactly zero and the first within 0.01 of it, so the jump at the seam stays too small to
        // click.
        EXPECT_LT(std::abs(clip->Sample(0, 0)), 0.01f) << name;
        EXPECT_EQ(clip->Sample(clip->Frames() - 1, 0), 0.0f) << name;
    }
}

TEST(AudioLayoutTest, EverySongIsACalmLoopOfOneToTwoMinutes) {
    std::set<std::string> songs;
    for (const std::string& name : AudioLayout::AllSongs()) {
        songs.insert(name);
        std::string error;
        const auto song = engine::NoteSong::LoadFile(AudioLayout::SongPath(name), &error);
        ASSERT_TRUE(song.has_value()) << name << ": " << error;
        // The name written inside the song file has to agree with the name it is listed and loaded
        // under.
        EXPECT_EQ(song->name, name);
        EXPECT_TRUE(song->loop) << name;
        EXPECT_GE(song->LengthSeconds(), 60.0f) << name;
        EXPECT_LE(song->LengthSeconds(), 120.0f) << name;
    }
    // Main menu, sea, encounter and one island song for each of the four regions.
    EXPECT_EQ(songs.size(), 7u);
    std::set<std::string> islands;
    for (int biome = 0; biome < 4; ++biome) islands.insert(AudioLayout::IslandSong(biome));
    EXPECT_EQ(islands.size(), 4u);
    // A biome below the range falls back to the song of biome 0.
    EXPECT_EQ(AudioLayout::IslandSong(-1), AudioLayout::IslandSong(0));
}

class MusicHolderTest : public uitest::AudioFixture {};

TEST_F(MusicHolderTest, ShortcutsPlayTheirClipsAtTheirVolumes) {
    auto* holder = engine::GameObject::Create("MusicHolder")->AddComponent<velmora::MusicHolder>();
    EXPECT_EQ(velmora::MusicHolder::instance(), holder);
    holder->confirmSound = Clip("confirm");
    holder->cancelSound = Clip("cancel");
    // The placed sound is picked from a list. With one clip in it the pick is certain.
    holder->itemPlaced = {Clip("placed")};

    holder->PlayButtonConfirm();
    holder->PlayButtonCancel();
    holder->PlayItemPlacedSound();
    const std::vector<std::pair<std::string, float>> expected{{"confirm", 0.5f}, {"cancel", 1.0f}, {"placed", 0.5f}};
    // The clips last a second and no frame is stepped between the calls, so each shortcut finds
    // the earlier channels busy and takes the next one. Channel i therefore belongs to the i-th
    // call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Channel(i)->GetClip()->Name(), expected[static_cast<size_t>(i)].first);
        EXPECT_FLOAT_EQ(handler->internalRecordData[static_cast<size_t>(i)].baseVolume,
                        expected[static_cast<size_t>(i)].second);
    }
}

TEST_F(MusicHolderTest, ASoundtrackRestartsAtTheConfiguredVolumeAtOnce) {
    auto* holder = engine::GameObject::Create("MusicHolder")->AddComponent<velmora::MusicHolder>();
    // Ten seconds is well beyond the one second stepped below, and a list of one settles the
    // random pick.
    holder->soundtracks = {Clip("isle", 48000 * 10)};
    holder->PlayRandomSoundtrack(1.0f);
    EXPECT_TRUE(handler->musicSource->IsPlaying());
    EXPECT_EQ(handler->musicSource->GetClip()->Name(), "isle");
    // Read before any frame has passed, so the music must start at the configured volume with no
    // fade-in. The check after 60 frames shows that nothing changes it later.
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), settings.getMusicVolume());
    host->Step(60);
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), settings.getMusicVolume());
    EXPECT_TRUE(handler->musicSource->IsLooping());
}

TEST_F(MusicHolderTest, TheLayoutFillsEveryEffectAndTheScenesSong) {
    auto* holder = AudioLayout::BuildMusicHolder(nullptr, AudioLayout::MusicScene::MainMenu);
    for (const auto& named : AudioLayout::EffectClips()) {
        // The table pairs a pointer to a MusicHolder member with a recipe, so this loop reaches
        // every listed field without naming it, and a new table entry is covered too.
        ASSERT_NE(holder->*named.field, nullptr) << named.recipe;
        EXPECT_EQ((holder->*named.field)->Name(), named.recipe);
    }
    EXPECT_EQ(holder->itemPlaced.size(), 3u);
    EXPECT_EQ(holder->GENERIC_LOOPS.size(), 4u);
    // The song is rendered through the synthesiser: a loop exactly as long as its beats.
    ASSERT_NE(holder->mainmenuSoundtrack, nullptr);
    const auto song = engine::NoteSong::LoadFile(AudioLayout::SongPath(AudioLayout::SONG_MAIN_MENU));
    ASSERT_TRUE(song.has_value());
    EXPECT_NEAR(holder->mainmenuSoundtrack->Length(), song->LengthSeconds(), 0.01f);
    // The scene's song is also the sole entry of the soundtrack list, so a random pick in the main
    // menu can only play that song.
    EXPECT_EQ(holder->soundtracks, std::vector<engine::AudioClipPtr>{holder->mainmenuSoundtrack});
}

}  // namespace

namespace {

// Each game holds its notes for a while before stopping them; a clip shorter than that would end
// early, and a voice with a missing note would leave a button silent.
TEST(AudioLayoutTest, EveryMusicGameVoiceHasFourNotesLongEnoughForItsGame) {
    // Pairs a voice with the time its game holds a note.
    struct Voice {
        const char* name;
        float heldSeconds;
    };
    // Names are collected across all voices: four voices with four notes give sixteen, and any
    // note shared within or between voices makes the set smaller.
    std::set<std::string> clips;
    for (const Voice& voice : {Voice{AudioLayout::VOICE_TUNE, 0.62f}, Voice{AudioLayout::VOICE_CARROT_LA, 0.82f},
                               Voice{AudioLayout::VOICE_CARROT_AH, 0.82f}, Voice{AudioLayout::VOICE_DUDUK, 1.0f}}) {
        const auto notes = AudioLayout::NoteVoice(voice.name);
        ASSERT_EQ(notes.size(), 4u) << voice.name;
        for (const auto& note : notes) {
            ASSERT_NE(note, nullptr) << voice.name;
            // The note must outlast the hold by more than a tenth of a second. A note held for 1.0
            // s, for example, has to be longer than 1.1 s.
            EXPECT_GT(note->Length(), voice.heldSeconds + 0.1f) << voice.name;
            clips.insert(note->Name());
        }
    }
    // Sixteen different notes: no voice repeats a note or another voice.
    EXPECT_EQ(clips.size(), 16u);
}

// An unknown name gives an empty list, not a list of null notes.
TEST(AudioLayoutTest, AnUnknownVoiceHasNoNotes) { EXPECT_TRUE(AudioLayout::NoteVoice("kazoo").empty()); }

}  // namespace
