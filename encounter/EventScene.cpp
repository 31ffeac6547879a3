/*
 * Drives the encounter as a chain of callbacks, each stage starting the next. Awake sets up ship,
 * sky and octopus; the docking callback leads through a delay to the dialogue, closing the
 * dialogue leads to the battle, and the battle calls PlayerWins or PlayerLoses, which change the
 * gold and end in FadeToSea. Callbacks given to the ship, the dialogues and the battle hold a
 * Handle to the scene and do nothing once it is gone. Where a ship, dialogue menu or fader is
 * absent, the next stage is called directly so that the chain goes on.
 */
#include "encounter/EventScene.h"

#include <utility>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "encounter/OctoBattle.h"
#include "encounter/Octopus.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/ui/Canvas.h"
#include "island/Docking.h"
#include "island/layout/IslandBackdropLayout.h"
#include "ui/AmbientPlayer.h"
#include "ui/Fader.h"
#include "ui/IntroDialogMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/animation/ParallaxBackground.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

engine::Color Bytes(int r, int g, int b) { return engine::Color::FromBytes(r, g, b, 255); }

std::string T(const std::string& key) { return TranslationHandler::Translate(key); }

}  // namespace

// Integer division drops the remainder: 1234 gold loses 123, and 9 gold loses nothing.
int32_t EventScene::LossPenalty(int32_t gold) { return gold > 0 ? gold / 10 : 0; }

void EventScene::Awake() {
    instance = this;
    LoadingIndicator::Hide();
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // Both are needed below: the session records the screen to resume on, and the ship's type
    // picks the docking ship.
    if (!session || !ship) {
        engine::Log::Error("EventScene.Awake - No game or no ship to carry off");
        return;
    }
    // A game saved from here on continues in the encounter.
    session->currentScreen = GameSession::EVENT;

    // Gives nullptr both when the pool makes no copy and when the copy has no Docking, so callers
    // need one test for either case.
    const auto spawn = [](const DockingShipSelector& entry) -> Docking* {
        const engine::Vector3 at{DOCKING_SHIP_X, entry.dockingY, DOCKING_SHIP_Z};
        engine::GameObject* made = VelmoraPoolManager::Create(entry.dockingShip, at, 0.0f);
        if (!made) return nullptr;
        made->GetTransform()->SetPosition(at);
        return made->GetComponent<Docking>();
    };
    // Every entry of the ship's type is made; the last one docks.
    for (const DockingShipSelector& entry : possibleDockingShips) {
        if (entry.dockingShipType != ship->shipType || !entry.dockingShip.IsValid()) continue;
        // A spawn that fails leaves the ship of an earlier matching entry in place.
        if (Docking* docking = spawn(entry)) dockingShip = docking;
    }
    // A ship type the scene data lacks still arrives, as the nearest size.
    if (!dockingShip) {
        if (const DockingShipSelector* entry = LocalMapScene::ChooseDockingShip(possibleDockingShips, ship->shipType))
            dockingShip = spawn(*entry);
    }

    engine::GameObject* marker = engine::GameObject::Create("DockMarker");
    marker->GetTransform()->SetPosition({DOCK_MARKER_X, 0.0f, DOCK_MARKER_Z});
    dockMarker_ = marker;
    if (dockingShip) {
        dockingShip->Init(*ship, marker, 0.0f, [self = engine::Handle<EventScene>(this)] {
            if (EventScene* scene = self.Get()) scene->ShipDocked();
        }, false);
    } else {
        // Without any ship to show, the encounter must still go on.
        engine::Log::Error("EventScene.Awake - The scene has no docking ship at all");
        // Stands in for the docking callback, so the same delay and dialogue follow.
        ShipDocked();
    }
    InitBackgrounds(ZONE_BACKGROUNDS);
    PreliminaryEventPrep();
}

void EventScene::Start() {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (handler) {
        // The profile's settings reach the handler before PlayProperSoundtrack below asks it to
        // play.
        if (Profile* profile = Profile::getInstance()) handler->Connect(profile->settings);
    }
    const bool playing = handler && handler->musicSource && handler->musicSource->IsPlaying();
    engine::Log::Info(std::string("is music playing?") + (playing ? "True" : "False"));
    PlayProperSoundtrack();
}

void EventScene::Update() {
    // The sky stays behind the camera as it follows the ship in.
    if (!staticBackground || !staticBackground->GetSprite()) return;
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 c = camera->GetTransform()->Position();
        // Only x and y follow the camera; z is held at 0.
        staticBackground->GetTransform()->SetPosition({c.x, c.y, 0.0f});
    }
}

void EventScene::OnDestroy() {
    // Cleared only while it still points here, so another EventScene that has set instance in its
    // own Awake keeps it.
    if (instance == this) instance = nullptr;
}

void EventScene::PlayProperSoundtrack() {
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    if (holder && handler && holder->giantSoundtrack) handler->PlayMusic(holder->giantSoundtrack, 1.0f, true, 0.5f);
}

void EventScene::InitBackgrounds(int32_t backgroundType) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || backgroundType != ZONE_BACKGROUNDS) return;
    // The bands are laid out 250 wider than the view: a viewport 1920 wide gives 2170.
    const IslandBackdropLayout::Bands bands(*camera, static_cast<float>(camera->ViewportSize().width) + 250.0f);
    const auto sky = [&](const engine::SpritePtr& sprite, engine::Color colour) {
        // A zone without a sprite keeps the present sky picture, but the camera's background
        // colour changes all the same.
        if (staticBackground && sprite) staticBackground->SetSprite(sprite);
        camera->SetBackgroundColor(colour);
    };

    // The sea the ship was taken from, by the map cell under it.
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // With no map or no ship the id is 0, which then runs through the same zone tests as a real
    // tile id.
    const int32_t zone = map && ship ? map->GetTileIdByMapCoords(ship->mapPosition) : 0;
    // The first matching zone wins. The red zone sets only the sky and the giant clouds; the
    // yellow and light blue ones also tint the background layers.
    if (GameMap::TileIsRedZone(zone)) {
        sky(redZoneBackground, Bytes(72, 153, 172));
        bands.GiantClouds(giantCloudLayers, &LocalMapScene::redZoneColors);
    } else if (GameMap::TileIsYellowZone(zone)) {
        sky(yellowZoneBackground, Bytes(223, 160, 147));
        bands.TintedBackgrounds(backgrounds, Bytes(205, 134, 136), Bytes(216, 149, 142), 60.0f);
        bands.GiantClouds(giantCloudLayers, &LocalMapScene::yellowZoneColors);
    } else if (GameMap::TileIsLightblueZone(zone)) {
        sky(lightblueZoneBackground, Bytes(128, 158, 162));
        bands.TintedBackgrounds(backgrounds, Bytes(106, 136, 148), Bytes(118, 148, 155), 100.0f);
        bands.GiantClouds(giantCloudLayers, &LocalMapScene::lightblueZoneColors);
    } else {
        // Outside the three zones the sky sprite and camera colour stay as they were, and the
        // layers run in plain white.
        const engine::Color white = engine::Color::White();
        const float w = bands.Width();
        const float b = bands.Bottom();
        for (ParallaxBackground* layer : backgrounds) bands.Background(layer, false, white, 0.0f);
        for (ParallaxBackground* layer : cloudLayers) {
            if (!layer) continue;
            engine::Transform* t = layer->GetTransform();
            // The layer drops to the bottom of the bands but keeps its own x and z. Both ends of
            // its path lie 5 above that bottom: with b at -360 they are at -355.
            t->SetPosition({t->Position().x, b, t->Position().z});
            layer->Init({-w, b + 5.0f}, {bands.Right(), b + 5.0f}, false, white, 0.0f);
        }
    }
}

void EventScene::PreliminaryEventPrep() {
    // Awake calls this without waiting for ShipDocked, so the octopus is told to appear before the
    // delay that leads to the dialogue has begun.
    if (octopus) octopus->Appear();
}

// The action is taken by value on purpose: a coroutine copies its parameters into its own frame,
// so a lambda passed as a temporary is still there after the wait. A reference would dangle by
// then.
engine::Routine EventScene::After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    if (action) action();
}

void EventScene::ShipDocked() {
    StartRoutine(After(EVENT_DELAY, [this] { StartEvent(); }));
}

void EventScene::StartEvent() { StartOctopus(); }

void EventScene::ShowOctopusDialog(const std::string& portrait, const std::string& bodyKey,
                                   const std::string& buttonKey, std::function<void()> onClose) {
    // Without a menu there is nothing to close, so onClose runs at once; dropping it would stop
    // the encounter before the battle or before the payout.
    if (!tutorialIntroMenu) {
        if (onClose) onClose();
        return;
    }
    tutorialIntroMenu->Show(portrait, T(HEADER_KEY), T(bodyKey), T(buttonKey), std::move(onClose));
}

void EventScene::StartOctopus() {
    GameSession* session = ActiveSession::Get();
    engine::Handle<EventScene> self(this);
    // Shared by both branches: the last dialogue before the fight gets it as its closing action,
    // whether there are one or two dialogues.
    auto battle = [self] {
        if (EventScene* scene = self.Get()) scene->StartOctoBattle();
    };
    if (session && session->hasFlag(MET_FLAG)) {
        ShowOctopusDialog(PORTRAIT_NORMAL, "octopus_intro_next", "bring_it_on", battle);
        return;
    }
    // Set as the first dialogue opens, not when it closes, so any later StartOctopus with this
    // session takes the short branch above.
    if (session) session->AddFlag(MET_FLAG);
    ShowOctopusDialog(PORTRAIT_NORMAL, "octopus_intro_firstmeet", "do_i_know_you", [self, battle] {
        if (EventScene* scene = self.Get())
            scene->ShowOctopusDialog(PORTRAIT_NORMAL, "octopus_intro_firstmeet_2", "bring_it_on", battle);
    });
}

void EventScene::StartOctoBattle() {
    StartRoutine(After(BATTLE_DELAY, [this] {
        if (!octoBattle) return;
        engine::Handle<EventScene> self(this);
        // OctoBattle stores the two callbacks as OnWin and OnLoss and runs one of them when the
        // battle is decided, hence the Handle in each.
        octoBattle->Show(
            [self] {
                if (EventScene* scene = self.Get()) scene->PlayerWins();
            },
            [self] {
                if (EventScene* scene = self.Get()) scene->PlayerLoses();
            });
    }));
}

void EventScene::PlayerWins() {
    if (octopus) octopus->DefeatStart();
    engine::Handle<EventScene> self(this);
    ShowOctopusDialog(PORTRAIT_DEFEATED, "octo_lost", "button_i_win", [self] {
        EventScene* scene = self.Get();
        if (!scene) return;
        // The gold is added when the dialogue closes, in full and in one step. The coins that fly
        // from octopus to ship are only show: 10 of them for 500 gold, and none without a
        // director.
        if (GameSession* session = ActiveSession::Get()) session->resources.ChangeMoneyBy(WIN_GOLD);
        if (EffectDirector* director = EffectDirector::activeDirector; director && scene->octopus && scene->dockingShip)
            director->FlyUpCoins(scene->octopus->GetGameObject(), scene->dockingShip->GetGameObject(), FLYING_COINS,
                                 COIN_SCALE);
        // Resolves the Handle again, because the scene may be gone by the time the octopus has
        // sunk, even though it was there when the dialogue closed.
        auto sunk = [self] {
            EventScene* sinking = self.Get();
            if (!sinking) return;
            if (MusicHandler* handler = MusicHandler::currentHandler()) handler->FadeOutMusic(MUSIC_FADE_TIME);
            if (AmbientPlayer* ambient = AmbientPlayer::instance()) ambient->FadeOutSounds(false);
            sinking->FadeToSea(WIN_FADE_TIME);
        };
        if (scene->octopus) {
            scene->octopus->FinalizeDefeat(SINK_DELAY, sunk);
        } else {
            // With no octopus to sink, the scene still has to leave, so the closing step runs
            // directly.
            sunk();
        }
    });
}

void EventScene::PlayerLoses() {
    engine::Handle<EventScene> self(this);
    ShowOctopusDialog(PORTRAIT_NORMAL, "octo_won", "button_oh_no", [self] {
        EventScene* scene = self.Get();
        if (!scene) return;
        if (GameSession* session = ActiveSession::Get()) {
            const int32_t gold = session->resources.GetValue(ResourceHolder::GOLD);
            // The penalty is worked out from the gold held at this moment: with 1234,
            // ChangeMoneyBy gets -123.
            session->resources.ChangeMoneyBy(-LossPenalty(gold));
        }
        // The same coins as after a win, but from ship to octopus.
        if (EffectDirector* director = EffectDirector::activeDirector; director && scene->octopus && scene->dockingShip)
            director->FlyUpCoins(scene->dockingShip->GetGameObject(), scene->octopus->GetGameObject(), FLYING_COINS,
                                 COIN_SCALE);
        if (scene->octopus) {
            scene->octopus->Dab();
            // Runs alongside the fade started below: the dab is finalized after 1.2 seconds, while
            // the 2.5 second fade is still darkening the screen.
            scene->StartRoutine(scene->After(DAB_DELAY, [self] {
                if (EventScene* dabbing = self.Get(); dabbing && dabbing->octopus) dabbing->octopus->FinalizeDab();
            }));
        }
        // The music plays on while the octopus swims off.
        scene->FadeToSea(LOSS_FADE_TIME);
    });
}

void EventScene::FadeToSea(float seconds) {
    // The first call wins and the flag is not reset in this class, so a second call can neither
    // restart the fade nor load the sea map twice.
    if (leaving_) return;
    leaving_ = true;
    // Captures nothing, so it can run at the end of the fade without relying on this scene object.
    auto load = [] { engine::SceneManager::LoadScene(NAVIGATION_SCENE); };
    Fader* fader = Fader::Get();
    if (!fader) {
        load();
        return;
    }
    fader->SetColor(engine::Color::Black());
    fader->Fade(mainCanvas ? mainCanvas->GetRectTransform() : nullptr, 0.0f, 1.0f, seconds, true, load);
}

}  // namespace velmora
