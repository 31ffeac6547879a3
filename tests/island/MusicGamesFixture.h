/*
 * Sets up a playable scene for tests of the music games and offers the means to drive it and
 * listen to it. SetUp fills the session first and then registers Build as a scene; loading that
 * scene runs Build, which sets the pointers to the panel, the games and the objects round them.
 * After StartHearing, StepHearing advances the frames and gathers audio events in heard, from
 * which NotesPlayed and TimesPlayed answer. RecordingGame can take a game's place as the receiver
 * of the panel's input.
 */
#pragma once
// A scene with the music games as an island scene carries them: the world camera, the run's
// audio player on the null device, the interface layer, the note panel, the note sheet, the tune
// game and the singing carrot on its building's display (with its icon, and the island name and
// info button it hides). A session with a ship in port and the carrot's friendship at 0 of 30.
// Frames are 1/16 s, so the games' delays land on whole frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "core/FactionRelationship.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "core/ShipData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "island/layout/MusicGamesLayout.h"
#include "island/music/CarrotMinigameMenu.h"
#include "island/music/SingingCarrot.h"
#include "island/music/SpellPlaying.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MusicHandler.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace musictest {

// A game that only writes down what the panel hands it.
class RecordingGame : public velmora::CarrotMinigameMenu::ButtonPressRegisterer {
public:
    // Notes stay in the order they arrive, repeats included, so a test can compare the whole
    // sequence at once.
    void RegisterInput(int32_t num) override { notes.push_back(num); }
    void CancelInput() override { ++cancels; }
    std::vector<int32_t> notes;
    int cancels = 0;
};

class MusicGamesTest : public ::testing::Test {
public:
    // 0.0625 is a power of two and therefore exact as a float: sixteen frames add up to exactly
    // one second, with no rounding drift.
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kScene = "music_games_under_test";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        // A fixed seed gives the same random draws on each run.
        engine::Random::Seed(5);
        // The active loader is shared state. One that is already in place is used as it is, and
        // catalogue then stays null.
        if (!velmora::ResourceLoader::activeLoader)
            catalogue = std::make_unique<velmora::ResourceLoader>(
                velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath()));
        session.ships.push_back(std::make_unique<velmora::ShipData>(velmora::ShipData::SHIP_TYPE::MEDIUM, 6, 5, 6, 12,
                                                                    40, 12.5f, 40.f, 0.8f, 4, 4000, 30.0f));
        auto map = std::make_unique<velmora::GameMap>(2, 2, velmora::GameMap::MapSettings{});
        // The faction has to go in before the map is moved into the session, because the local
        // pointer is null afterwards. Its two friendship levels need 30 and 60 points.
        map->factions.AddFaction(velmora::FactionRelationship::Faction(
            velmora::SingingCarrot::CARROT_FACTION, "Singing Carrot",
            {{"carrot_friend_acuaintance", "carrot_friend_acuaintance_desc", 30},
             {"carrot_friend_friend", "carrot_friend_friend_desc", 60}}));
        session.currentMap = std::move(map);
        // The active session is a plain address of a member of this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        velmora::ActiveSession::Set(&session);

        // The scene's builder captures this. It must be unregistered in TearDown, or a later load
        // of the scene would call into a dead fixture.
        engine::SceneManager::RegisterScene(kScene, [this] { Build(); });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
        device = engine::AudioSystem::GetNullDevice();
        // These are ASSERTs because the helpers below use the device and the panel without
        // checking them; GoogleTest skips the test body when SetUp fails fatally.
        ASSERT_NE(device, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(velmora::CarrotMinigameMenu::carrotMenu(), panel);
    }
    void TearDown() override {
        // The time scale is static and would otherwise carry over into the next test.
        engine::Time::SetTimeScale(1.0f);
        // The host has to go explicitly and ahead of the rest. It is declared first and members
        // are destroyed in reverse order, so without this line it would outlive the session and
        // the settings its scene was built with.
        host.reset();
        engine::SceneManager::UnregisterScene(kScene);
        velmora::ActiveSession::Set(nullptr);
    }

    void Build() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(200.0f);
        velmora::MusicHandler::CreatePlayer()->GetComponent<velmora::MusicHandler>()->Connect(settings);
        engine::GameObject* root = engine::GameObject::Create("Island");
        velmora::AudioLayout::BuildMusicHolder(root, velmora::AudioLayout::MusicScene::Island, 0);
        engine::Canvas* canvas = velmora::MenuLayouts::BuildSceneInterface();
        velmora::EffectLayout::Build(canvas->GetGameObject());
        // The name and the info button are created under SingingCarrot's own constants, so the
        // scene keeps matching if those names change.
        islandName = engine::RectTransform::Create(velmora::SingingCarrot::ISLAND_NAME_OBJECT, canvas->GetGameObject())
                         ->GetGameObject();
        infoButton = engine::RectTransform::Create(velmora::SingingCarrot::INFO_BUTTON_OBJECT, canvas->GetGameObject())
                         ->GetGameObject();
        const auto games = velmora::MusicGamesLayout::Build(canvas, root);
        panel = games.panel;
        sheet = games.sheet;
        tuneGame = games.tuneGame;

        ship = engine::GameObject::Create("DockedShip", root);
        ship->GetTransform()->SetPosition({-250.0f, -70.0f, 0.0f});
        engine::GameObject* display = engine::GameObject::Create("CarrotDisplay", root);
        engine::GameObject* iconObject = engine::GameObject::Create("Icon", display);
        icon = iconObject->AddComponent<velmora::BuildingInteractionIcon>();
        icon->sr = iconObject->AddComponent<engine::SpriteRenderer>();
        carrot = velmora::MusicGamesLayout::BuildSingingCarrot(display, {60.0f, -44.0f, 0.0f});
        // The carrot is given its ship here, after both exist.
        carrot->dockedShip = ship;
    }

    // Frames until the panel has slid in and takes presses.
    void WaitForPanel() {
        // Forty frames are 2.5 s. The ASSERT leaves just this helper when the panel stays closed;
        // the calling test runs on with the failure recorded.
        ASSERT_TRUE(host->StepUntil([this] { return panel->choiceMenu->IsInteractable(); }, 40));
    }
    // The note of a voice a clip name belongs to; -1 for any other clip.
    static int NoteOf(const std::string& clip, const std::vector<engine::AudioClipPtr>& voice) {
        // The index in the voice is the note's number. Empty entries are skipped but still take up
        // a number, so later notes keep theirs.
        for (size_t n = 0; n < voice.size(); ++n)
            if (voice[n] && voice[n]->Name() == clip) return static_cast<int>(n);
        return -1;
    }

    struct Heard {
        int frame;
        engine::AudioEvent event;
    };
    // Steps one frame at a time, keeping every audio request with the frame it came in.
    void StepHearing(int frames) {
        for (int i = 0; i < frames; ++i) {
            host->Step(1);
            ++frame_;
            const auto& events = device->Events();
            // seen_ is the number of device events already copied. With seen_ at 7 and 9 events
            // present, numbers 7 and 8 are new; with 3 present the list has been emptied in
            // between, so reading starts again at 0.
            for (size_t e = seen_ <= events.size() ? seen_ : 0; e < events.size(); ++e) heard.push_back({frame_, events[e]});
            seen_ = events.size();
        }
    }
    void StartHearing() {
        heard.clear();
        // Events up to this moment are marked as seen, so heard begins with the next frame, which
        // gets number 1.
        seen_ = device->Events().size();
        frame_ = 0;
    }
    // The notes of a voice started in what was heard, in order.
    std::vector<int> NotesPlayed(const std::vector<engine::AudioClipPtr>& voice) const {
        std::vector<int> notes;
        // Requests other than Play are passed over, and so are clips of other voices, for which
        // NoteOf gives -1.
        for (const Heard& h : heard)
            if (h.event.type == engine::AudioEvent::Type::Play)
                if (const int n = NoteOf(h.event.clip, voice); n >= 0) notes.push_back(n);
        return notes;
    }
    int TimesPlayed(const std::string& clip) const {
        int count = 0;
        // The comparison counts as 0 or 1, so the sum is the number of matching Play requests.
        for (const Heard& h : heard) count += h.event.type == engine::AudioEvent::Type::Play && h.event.clip == clip;
        return count;
    }
    std::map<std::string, int> Hold() {
        std::map<std::string, int> goods;
        // Slots with the same key are added together: 5 and 3 of one good give a single entry of
        // 8. Empty slots are left out, so a good that is not aboard has no key in the map.
        for (const auto& slot : session.getPlayerShip()->mainShipContainer.getRawItems())
            if (slot && slot->amount > 0) goods[slot->key] += slot->amount;
        return goods;
    }
    velmora::FactionRelationship::Faction& CarrotFaction() {
        // The result is dereferenced unchecked, so this works while the fixture's session is
        // active and its map still has the carrot's faction.
        return *velmora::ActiveSession::Map()->factions.GetFaction(velmora::SingingCarrot::CARROT_FACTION);
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    velmora::GameSession session;
    velmora::Settings settings;
    engine::NullAudioDevice* device = nullptr;
    velmora::CarrotMinigameMenu* panel = nullptr;
    velmora::SoundSheet* sheet = nullptr;
    velmora::SpellPlaying* tuneGame = nullptr;
    velmora::SingingCarrot* carrot = nullptr;
    velmora::BuildingInteractionIcon* icon = nullptr;
    engine::GameObject* ship = nullptr;
    engine::GameObject* islandName = nullptr;
    engine::GameObject* infoButton = nullptr;
    std::vector<Heard> heard;

private:
    size_t seen_ = 0;
    int frame_ = 0;
};

}  // namespace musictest
