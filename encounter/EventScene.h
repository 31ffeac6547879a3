#pragma once
// The root of the octopus encounter "EventScene": the octopus has carried the ship off the sea
// map. It records the encounter as the screen to resume on (a game saved here replays it from the
// docking), docks the ship, dresses the sky by the sea zone the ship was taken from, lets the
// octopus rise, talks (twice on the first meeting), runs the note battle and pays out: a win
// brings 500 gold, a loss costs a tenth of the gold. Either way the scene fades out to the sea
// map. It saves nothing itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "island/LocalMapScene.h"

namespace engine {
class Canvas;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class Docking;
class IntroDialogMenu;
class OctoBattle;
class Octopus;
class ParallaxBackground;

class EventScene : public engine::Component {
public:
    using DockingShipSelector = LocalMapScene::DockingShipSelector;

    static constexpr const char* SCENE_NAME = "EventScene";
    static constexpr const char* NAVIGATION_SCENE = "NavigationScene";
    static constexpr const char* MET_FLAG = "OE";
    static constexpr const char* HEADER_KEY = "octopus_header";
    static constexpr const char* PORTRAIT_NORMAL = "octo_normal";
    static constexpr const char* PORTRAIT_DEFEATED = "octo_defeated";
    static constexpr int32_t WIN_GOLD = 500;
    static constexpr int32_t FLYING_COINS = 10;
    static constexpr float COIN_SCALE = 2.0f;
    // The scene always asks for the zone backdrops.
    static constexpr int32_t ZONE_BACKGROUNDS = 11;
    static constexpr float DOCKING_SHIP_X = -315.0f;
    static constexpr float DOCKING_SHIP_Z = 5.0f;
    static constexpr float DOCK_MARKER_X = -75.0f;
    static constexpr float DOCK_MARKER_Z = -5.0f;
    static constexpr float EVENT_DELAY = 1.5f;
    static constexpr float BATTLE_DELAY = 1.0f;
    static constexpr float SINK_DELAY = 0.75f;
    static constexpr float WIN_FADE_TIME = 0.75f;
    static constexpr float LOSS_FADE_TIME = 2.5f;
    static constexpr float DAB_DELAY = 1.2f;
    static constexpr float MUSIC_FADE_TIME = 0.5f;

    // What a lost battle takes: a tenth of the gold, the quotient truncated. Gold at or below
    // zero loses nothing, so a loss never raises it.
    static int32_t LossPenalty(int32_t gold);

    // The loaded encounter's root; nullptr outside it.
    static inline EventScene* instance = nullptr;

    void InitBackgrounds(int32_t backgroundType);
    void PreliminaryEventPrep();
    void ShipDocked();
    void StartEvent();
    void StartOctopus();
    void StartOctoBattle();
    void PlayProperSoundtrack();

    // Scene data.
    std::vector<DockingShipSelector> possibleDockingShips;
    std::vector<ParallaxBackground*> backgrounds;
    std::vector<ParallaxBackground*> cloudLayers;
    engine::GameObject* giantCloudLayers = nullptr;
    Docking* dockingShip = nullptr;
    IntroDialogMenu* tutorialIntroMenu = nullptr;
    OctoBattle* octoBattle = nullptr;
    engine::SpriteRenderer* staticBackground = nullptr;
    engine::SpritePtr redZoneBackground;
    engine::SpritePtr yellowZoneBackground;
    engine::SpritePtr lightblueZoneBackground;
    Octopus* octopus = nullptr;
    // The interface canvas the closing fade covers.
    engine::Canvas* mainCanvas = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayerWins();
    void PlayerLoses();
    void ShowOctopusDialog(const std::string& portrait, const std::string& bodyKey, const std::string& buttonKey,
                           std::function<void()> onClose);
    // The fade to black over the interface, then the sea map.
    void FadeToSea(float seconds);
    engine::Routine After(float seconds, std::function<void()> action);

    engine::Handle<engine::GameObject> dockMarker_;
    bool leaving_ = false;
};

}  // namespace velmora
