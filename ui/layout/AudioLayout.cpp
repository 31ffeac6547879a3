/*
 * Decides which clips a scene plays and writes them into the components that hold them. Effects
 * are looked up by recipe name through two tables of member pointers, while songs and the notes of
 * a voice go through the shared FluidRenderer. PreloadMusic and the later lookups both build their
 * paths with SongPath, so a song preloaded at start-up is found again under the same path. The two
 * Build functions create an object and fill its holder; the fill functions also work on a holder
 * that already exists.
 */
#include "ui/layout/AudioLayout.h"

#include <optional>

#include "engine/audio/FluidRenderer.h"
#include "engine/audio/NoteSong.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/platform/Log.h"

namespace velmora {

namespace {

using IslandType = IslandMapStruct::IslandType;

constexpr int32_t kRegions = 4;
// The index is the biome number, so the order matters. IslandSong and AllSongs both read this
// array, so a song replaced here is preloaded too; a further region needs kRegions raised with it.
const char* const kIslandSongs[kRegions] = {"island_central", "island_red", "island_yellow", "island_lightblue"};

engine::AudioClipPtr Effect(const char* recipe) { return engine::SfxLibrary::Shared().Get(recipe); }

engine::AudioClipPtr Song(const std::string& song, bool wait = true) {
    if (!wait) return AudioLayout::ReadySong(song);
    return engine::FluidRenderer::Shared().LoadSong(AudioLayout::SongPath(song));
}

}  // namespace

std::string AudioLayout::IslandSong(int32_t biome) {
    // The range check comes before the array access: biome 2 gives island_yellow, while -1 and 4
    // both fall back to index 0, island_central.
    return kIslandSongs[biome >= 0 && biome < kRegions ? biome : 0];
}

std::vector<std::string> AudioLayout::AllSongs() {
    std::vector<std::string> songs{SONG_MAIN_MENU, SONG_SEA, SONG_ENCOUNTER};
    songs.insert(songs.end(), std::begin(kIslandSongs), std::end(kIslandSongs));
    return songs;
}

std::string AudioLayout::SongPath(const std::string& song) {
    return engine::FluidRenderer::DefaultMusicFolder() + "/" + song + ".notes";
}

void AudioLayout::PreloadMusic() {
    std::vector<std::string> paths;
    for (const std::string& song : AllSongs()) paths.push_back(SongPath(song));
    engine::FluidRenderer::Shared().PreloadSongs(paths);
}

std::string AudioLayout::VoicesPath() {
    return std::string(VELMORA_ASSET_DIR) + "/audio/voices/music_games.notes";
}

// The file is read on the first call and the result is kept while the program runs, a failed read
// included: later calls then log the warning and return an empty list without trying the file
// again.
std::vector<engine::AudioClipPtr> AudioLayout::NoteVoice(const std::string& voice) {
    // Read once: every scene with a music game asks for the same few voices.
    static const std::optional<engine::NoteSong> voices = engine::NoteSong::LoadFile(VoicesPath());
    std::vector<engine::AudioClipPtr> clips;
    if (!voices) {
        engine::Log::Warning("AudioLayout.NoteVoice - cannot read " + VoicesPath());
        return clips;
    }
    for (const engine::NoteSong::Track& track : voices->tracks) {
        // The first track with this name wins, as the return below ends the search. A matching
        // track without notes gives an empty list with no warning.
        if (track.name != voice) continue;
        // Clips are pushed in note order, so clip i is the game's note i. Lengths are turned from
        // beats into seconds: 2 beats at 0.5 seconds per beat are rendered as 1 second.
        for (const engine::NoteSong::Note& note : track.notes)
            clips.push_back(engine::FluidRenderer::Shared().RenderNote(
                track.program, note.pitch, note.length * voices->SecondsPerBeat(), note.velocity));
        return clips;
    }
    engine::Log::Warning("AudioLayout.NoteVoice - no voice " + voice);
    return clips;
}

const std::vector<AudioLayout::NamedClip>& AudioLayout::EffectClips() {
    // Member pointers let one loop fill fields that share nothing but their type. A new effect
    // field needs a row here, or FillMusicHolder leaves it as it was.
    static const std::vector<NamedClip> clips{
        {&MusicHolder::confirmSound, "button_click"},
        {&MusicHolder::cancelSound, "button_cancel"},
        {&MusicHolder::touristHmm, "tourist_hmm"},
        {&MusicHolder::successSound, "success"},
        {&MusicHolder::lightningThunder, "lightning_thunder"},
        {&MusicHolder::chargeUpSound, "charge_up"},
        {&MusicHolder::chargeUpParticleCollisionSound, "charge_up_hit"},
        {&MusicHolder::coinParticleCollisionSound, "coin"},
        {&MusicHolder::purchaseDoneSound, "purchase_done"},
        {&MusicHolder::eatSound, "eat"},
        {&MusicHolder::throwSound, "throw"},
        {&MusicHolder::appearRumble, "appear_rumble"},
        {&MusicHolder::disappearRumble, "disappear_rumble"},
        {&MusicHolder::openMouth, "open_mouth"},
        {&MusicHolder::mouthDone, "mouth_done"},
        {&MusicHolder::appearDone, "appear_done"},
        {&MusicHolder::gainSound, "gain"},
        {&MusicHolder::failSound, "error_buzz"},
        {&MusicHolder::questStart, "quest_start"},
        {&MusicHolder::questDone, "quest_done"},
        {&MusicHolder::buildingBeingBuilt, "build_hammer"},
        {&MusicHolder::buildingDoneBuilt, "building_done"},
        {&MusicHolder::audienceClapsApplause, "applause"},
        {&MusicHolder::fireworkSound, "firework"},
        {&MusicHolder::noteRevealed, "note_revealed"},
        {&MusicHolder::handRestoredSound, "hand_restored"},
        {&MusicHolder::grietteRestoredSound, "griette_restored"},
    };
    return clips;
}

const std::vector<AudioLayout::NamedClips>& AudioLayout::EffectClipLists() {
    static const std::vector<NamedClips> lists{
        {&MusicHolder::menuSlides, {"menu_slide_1", "menu_slide_2"}},
        {&MusicHolder::itemPlaced, {"item_placed_1", "item_placed_2", "item_placed_3"}},
        {&MusicHolder::mapEventWind, {"map_wind_1", "map_wind_2"}},
        {&MusicHolder::mapEventStorm, {"map_storm_1", "map_storm_2"}},
        {&MusicHolder::GENERIC_LOOPS, {"amb_bird_1", "amb_bird_2", "amb_gull", "amb_rustle"}},
    };
    return lists;
}

engine::AudioClipPtr AudioLayout::ReadySong(const std::string& song) {
    engine::FluidRenderer& renderer = engine::FluidRenderer::Shared();
    const std::string path = SongPath(song);
    // Readiness is asked first because LoadSong would render a missing song now and hold up the
    // caller.
    return renderer.IsSongReady(path) ? renderer.LoadSong(path) : nullptr;
}

void AudioLayout::FillMusicHolder(MusicHolder& holder, MusicScene scene, int32_t biome, bool waitForSongs) {
    for (const NamedClip& named : EffectClips()) holder.*named.field = Effect(named.recipe);
    for (const NamedClips& named : EffectClipLists()) {
        MusicHolder::Clips& list = holder.*named.field;
        // Emptied first, so filling the same holder twice does not double its lists.
        list.clear();
        for (const char* recipe : named.recipes) list.push_back(Effect(recipe));
    }
    // Only the scene's own songs are loaded: each takes a moment to render unless preloaded.
    switch (scene) {
        // A case writes soundtracks and its own song fields; the song fields of other scenes keep
        // what they held. Without waiting, a song that is not ready still takes its place as a
        // null clip, so soundtracks has one entry rather than none.
        case MusicScene::MainMenu:
            holder.mainmenuSoundtrack = Song(SONG_MAIN_MENU, waitForSongs);
            holder.soundtracks = {holder.mainmenuSoundtrack};
            break;
        case MusicScene::Sea:
            holder.mapSoundtracks = {Song(SONG_SEA, waitForSongs)};
            holder.soundtracks = holder.mapSoundtracks;
            break;
        case MusicScene::Island: {
            auto island = Song(IslandSong(biome), waitForSongs);
            holder.soundtracks = {island};
            holder.purchasableIslandSoundtracks = {island};
            // The market and the giants keep their region's tune.
            holder.marketSoundtrack = island;
            holder.giantSoundtrack = island;
            break;
        }
        case MusicScene::Encounter:
            holder.giantSoundtrack = Song(SONG_ENCOUNTER, waitForSongs);
            holder.soundtracks = {holder.giantSoundtrack};
            break;
    }
}

std::vector<const char*> AudioLayout::AmbientLoopRecipes(IslandType type) {
    switch (type) {
        case IslandType::Forest:
        case IslandType::LumberCamp:
        case IslandType::Apples:
        case IslandType::Botanical:
        case IslandType::Tea:
        case IslandType::Spices:
        case IslandType::Carrot:
            return {"amb_forest"};
        case IslandType::Wheat:
        case IslandType::GemMine:
        case IslandType::StoneMine:
        case IslandType::IronMine:
        case IslandType::Giants:
        case IslandType::GiantHands:
        case IslandType::Wisemen:
            return {"amb_wind"};
        case IslandType::Lake:
        case IslandType::HugeFish:
        case IslandType::Sand:
        case IslandType::Shipwreck:
        case IslandType::HiddenTreasure:
            return {"amb_waves", "amb_waves_soft"};
        case IslandType::Market:
        case IslandType::City:
        case IslandType::TradeHub:
        case IslandType::Bank:
        case IslandType::Mansion:
            return {"amb_town"};
        case IslandType::None:
            // The open sea, which the sea map plays while no island is near.
            return {"amb_waves_soft"};
    }
    // Reached by a value that has no case above; FillAmbientLoops then makes no entry for it.
    return {};
}

void AudioLayout::FillAmbientLoops(DictionaryHolder& dictionary) {
    dictionary.AMBIENT_LOOPS.clear();
    // Walks the enum by number with both ends included, so a type numbered after Botanical would
    // get no entry. None gets one too, with the single clip amb_waves_soft.
    for (int32_t t = static_cast<int32_t>(IslandType::None); t <= static_cast<int32_t>(IslandType::Botanical); ++t) {
        const auto type = static_cast<IslandType>(t);
        const auto recipes = AmbientLoopRecipes(type);
        if (recipes.empty()) continue;
        DictionaryHolder::LoopType entry;
        entry.island = type;
        for (const char* recipe : recipes) entry.clips.push_back(Effect(recipe));
        dictionary.AMBIENT_LOOPS.push_back(std::move(entry));
    }
}

MusicHolder* AudioLayout::BuildMusicHolder(engine::GameObject::ParentRef parent, MusicScene scene, int32_t biome,
                                           bool waitForSongs) {
    // The clips are assigned after AddComponent returns, so code that runs while the component is
    // being added cannot count on them.
    auto* holder = engine::GameObject::Create("MusicHolder", parent)->AddComponent<MusicHolder>();
    FillMusicHolder(*holder, scene, biome, waitForSongs);
    return holder;
}

AmbientPlayer* AudioLayout::BuildAmbientPlayer(engine::GameObject::ParentRef parent) {
    engine::GameObject* go = engine::GameObject::Create("AmbientPlayer", parent);
    // The loop table is added and filled before the AmbientPlayer joins the object, so the player
    // can find it complete from the start.
    FillAmbientLoops(*go->AddComponent<DictionaryHolder>());
    return go->AddComponent<AmbientPlayer>();
}

}  // namespace velmora
