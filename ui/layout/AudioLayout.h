#pragma once
// The sound side of the scenes: which effect recipe and which song fills each clip of a scene's
// MusicHolder, the ambient loops of the island types, and the players' objects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/AmbientPlayer.h"
#include "ui/DictionaryHolder.h"
#include "ui/MusicHolder.h"

namespace velmora {

class AudioLayout {
public:
    enum class MusicScene { MainMenu, Sea, Island, Encounter };

    // Song names (files "<name>.notes" in the music folder).
    static constexpr const char* SONG_MAIN_MENU = "main_menu";
    static constexpr const char* SONG_SEA = "open_sea";
    static constexpr const char* SONG_ENCOUNTER = "encounter";
    // The island song of a region (biome 0 to 3); the central one for anything else.
    static std::string IslandSong(int32_t biome);
    static std::vector<std::string> AllSongs();
    static std::string SongPath(const std::string& song);
    // Renders every song in the background at start-up, so no scene waits for its music.
    static void PreloadMusic();

    // The voices of the music games: tracks of the note file "voices/music_games.notes" in the
    // audio folder, whose notes in order are the games' notes 0, 1, 2...
    static constexpr const char* VOICE_TUNE = "tune";
    static constexpr const char* VOICE_CARROT_LA = "carrot_la";
    static constexpr const char* VOICE_CARROT_AH = "carrot_ah";
    static constexpr const char* VOICE_DUDUK = "duduk";
    static std::string VoicesPath();
    // One clip per note of the voice, rendered through the sound font; empty (logged) when the
    // file or the track cannot be read.
    static std::vector<engine::AudioClipPtr> NoteVoice(const std::string& voice);

    // Effect recipe names, by what they are used for.
    struct NamedClip {
        MusicHolder::Clip MusicHolder::*field;
        const char* recipe;
    };
    struct NamedClips {
        MusicHolder::Clips MusicHolder::*field;
        std::vector<const char*> recipes;
    };
    static const std::vector<NamedClip>& EffectClips();
    static const std::vector<NamedClips>& EffectClipLists();

    // A song's clip once it has been rendered (by the start-up preload), else nullptr at once.
    static engine::AudioClipPtr ReadySong(const std::string& song);

    // Every effect, and the music of the scene (the island's of its region). Without
    // waitForSongs a song not rendered yet is left empty rather than rendered now, so a scene
    // that must come up quickly can start its music once the song is ready.
    static void FillMusicHolder(MusicHolder& holder, MusicScene scene, int32_t biome = 0, bool waitForSongs = true);
    static void FillAmbientLoops(DictionaryHolder& dictionary);
    // The ambient loop recipes of an island type; empty for types that have none.
    static std::vector<const char*> AmbientLoopRecipes(IslandMapStruct::IslandType type);

    static MusicHolder* BuildMusicHolder(engine::GameObject::ParentRef parent, MusicScene scene, int32_t biome = 0,
                                         bool waitForSongs = true);
    // The ambient player with its loop table on one object.
    static AmbientPlayer* BuildAmbientPlayer(engine::GameObject::ParentRef parent);
};

}  // namespace velmora
