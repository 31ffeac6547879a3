/*
 * Builds three scenes in which the music games play themselves. Each builder calls BuildWorld for
 * the shared session, camera, interface and games, then queues timed actions on the world's Script
 * instead of starting the game at once. As the scene runs, Script counts frames and fires those
 * actions, which start a game or sheet and, in the tune and carrot scenes, press the note panel in
 * the player's place. The session is shared by all three scenes, so what one changes in it is
 * still there for the next.
 */
#include "island/MusicGamesShowcase.h"

#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "core/FactionRelationship.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "island/PixelUnits.h"
#include "island/layout/MusicGamesLayout.h"
#include "island/music/CarrotMinigameMenu.h"
#include "island/music/SingingCarrot.h"
#include "island/music/SpellPlaying.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/SoundSheetLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

constexpr float kGround = -62.0f;

// Runs its steps at their frames, once each, and its watcher every frame from its frame on.
class Script : public engine::Component {
public:
    struct Step {
        int frame;
        std::function<void()> action;
    };
    // Steps due in the same frame run in the order they were added. An action must not add to this
    // list, since Update is looping over it while the action runs.
    std::vector<Step> steps;
    // Optional: with no action set, Update skips it.
    Step watcher;

protected:
    void Update() override {
        // Counting up first makes the first update frame 1, so a step set for frame 1 runs in it.
        ++frame_;
        for (Step& step : steps) {
            if (step.action && frame_ >= step.frame) {
                // The action is taken out of its step before it is called, and the step is then
                // emptied explicitly because a moved-from function has no guaranteed state. The
                // empty step fails the test above in later frames, which is what makes each step
                // run once.
                std::function<void()> action = std::move(step.action);
                step.action = nullptr;
                action();
            }
        }
        // Comes after the steps, so the watcher sees what they did in this frame.
        if (watcher.action && frame_ >= watcher.frame) watcher.action();
    }

private:
    int frame_ = 0;
};

// The sprite's name doubles as the object's name. The object is returned so that a caller can
// adjust it further, as BuildWorld does with the ground's scale.
engine::GameObject* Picture(const char* sprite, engine::GameObject::ParentRef parent, engine::Vector3 at, int order,
                            float scale = 1.0f) {
    engine::GameObject* object = engine::GameObject::Create(sprite, parent);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite))->SetSortingOrder(order);
    return object;
}

// A session with a ship in port and the carrot's friendship, so the carrot's rewards land.
GameSession& Session() {
    // Built on the first call and kept until the program ends, which lets BuildWorld hand out its
    // plain address.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 6, 5, 6, 12, 40, 12.5f, 40.f, 0.8f, 4, 4000, 30.0f));
        auto map = std::make_unique<GameMap>(2, 2, GameMap::MapSettings{});
        // The faction goes in while the local pointer still owns the map; after the move below,
        // map is null.
        map->factions.AddFaction(FactionRelationship::Faction(SingingCarrot::CARROT_FACTION, "Singing Carrot",
                                                              {{"carrot_friend_acuaintance", "carrot_friend_acuaintance_desc", 30},
                                                               {"carrot_friend_friend", "carrot_friend_friend_desc", 60}}));
        s->currentMap = std::move(map);
        s->flagList.push_back(SingingCarrot::WOKEN_FLAG);
        return s;
    }();
    return *session;
}

// The world camera over a strip of island, the scene's interface and the music games.
struct World {
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    MusicGamesLayout::MusicGames games;
    Script* script = nullptr;
};

// Sets up what the three scenes have in common and returns pointers into it, so the builders can
// add their own objects under root and their own steps to script.
World BuildWorld() {
    // Static, so a catalogue read here outlives this function. It is read only when no loader is
    // active yet.
    static std::unique_ptr<ResourceLoader> catalogue;
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ActiveSession::Set(&Session());

    World world;
    world.root = engine::GameObject::Create("MusicGames");
    // Applied before the first picture is made, so the whole scene is built at one unit per pixel.
    // It sits on the root, and the earlier scale returns when the root is destroyed.
    world.root->AddComponent<PixelUnits>()->Apply();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(200.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    engine::GameObject* ground = Picture("buildings/island_ground", world.root, {40.0f, -40.0f, 0.0f}, -30);
    ground->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});

    AudioLayout::BuildMusicHolder(world.root, AudioLayout::MusicScene::Island, 0);
    // The canvas has to exist before the effects and the music games, which are both built on it.
    world.canvas = MenuLayouts::BuildSceneInterface();
    EffectLayout::Build(world.canvas->GetGameObject());
    world.games = MusicGamesLayout::Build(world.canvas, world.root);
    world.script = world.root->AddComponent<Script>();
    return world;
}

void BuildTuneGame() {
    World world = BuildWorld();
    SpellPlaying* game = world.games.tuneGame;
    const std::vector<int32_t>& tune = NoteSequences::NOTE_SEQUENCE_HANDS;
    // The tune is captured by value, so the step holds its own copy of the notes when it runs.
    world.script->steps.push_back({1, [game, tune] {
                                       game->StartPlaying(tune, engine::SpriteRegistry::Find(SoundSheetLayout::SHEET_GIANTS),
                                                          [] {}, [] {}, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, -1, -1,
                                                          SoundSheet::DEFAULT_NOTES_PER_LINE, "The Song of the Hands");
                                   }});
    // The first four notes, played on the panel's buttons as a player would.
    for (int i = 0; i < 4; ++i) {
        const int32_t note = tune[static_cast<size_t>(i)];
        // The presses fall on frames 40, 52, 64 and 76, well after the game starts at frame 1. The
        // panel is looked up when the press is due, not now, and without a panel the press is
        // dropped.
        world.script->steps.push_back({40 + 12 * i, [note] {
                                           if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu())
                                               panel->ButtonPress(note);
                                       }});
    }
}

void BuildCarrotSong() {
    World world = BuildWorld();
    engine::GameObject* ship = Picture("ships/ship_sloop", world.root, {-250.0f, -70.0f, 0.0f}, -20);
    engine::GameObject* display = engine::GameObject::Create("CarrotIsland", world.root);
    display->GetTransform()->SetPosition({60.0f, kGround + 18.0f, 0.0f});
    SingingCarrot* carrot = MusicGamesLayout::BuildSingingCarrot(display, {});
    // Set while building, so the carrot already has its ship when the docking message reaches it
    // at frame 1.
    carrot->dockedShip = ship;
    world.script->steps.push_back({1, [carrot] { carrot->Receive(ObserverEngine::ObserverMessage("ship_docked")); }});
    world.script->steps.push_back({40, [carrot] { carrot->SingMe([] {}, 2, 3); }});
    // The captain echoes each song, a note every fifth of a second, once the carrot waits for it.
    world.script->watcher = {60, [carrot, wait = 0]() mutable {
                                 if (carrot->currentStatus != SingingCarrot::STATUS::WAITING_PLAYER_INPUT) return;
                                 if (++wait % 12 != 0) return;
                                 // The position is read from the carrot each time instead of being
                                 // counted here, so the echo follows the carrot's own progress. An
                                 // index past the end of the song presses nothing.
                                 const auto i = static_cast<size_t>(carrot->lastNoteIndex);
                                 if (i >= carrot->generatedSequence.size()) return;
                                 if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu())
                                     panel->ButtonPress(carrot->generatedSequence[i]);
                             }};
}

void BuildScrollReveal() {
    World world = BuildWorld();
    SoundSheet* sheet = world.games.sheet;
    // The sheet is filled by Init first and revealed in the same step, so no frame passes between
    // the two.
    world.script->steps.push_back({1, [sheet] {
                                       sheet->Init(SoundSheetLayout::NoteColors(), NoteSequences::BOTANICAL_NOTE_SEQUENCE,
                                                   true, engine::SpriteRegistry::Find(SoundSheetLayout::SHEET_BOTANICAL),
                                                   {110.0f, -160.0f}, 0.0f, SoundSheet::DEFAULT_NOTES_PER_LINE, "");
                                       sheet->Reveal();
                                   }});
}

}  // namespace

void MusicGamesShowcase::Register() {
    // The builders are passed by name without being called, so these lines build no scene
    // themselves.
    engine::SceneManager::RegisterScene("island_tune_game", BuildTuneGame);
    engine::SceneManager::RegisterScene("island_carrot_song", BuildCarrotSong);
    engine::SceneManager::RegisterScene("island_scroll_reveal", BuildScrollReveal);
}

}  // namespace velmora
