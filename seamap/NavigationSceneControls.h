#pragma once
// The root of the sea scene "NavigationScene": records the sea as the screen to resume on,
// fades the scene in, starts the sea's music and ambience, opens the sea-map window, wires the
// scene to the clock (a day passes at once after an island's once-a-day action), charges the
// weekly upkeep on the first day of every week, keeps the action bar's caravan button current,
// answers the pause, ship-panel and action-bar keys, and saves when the scene ends.
#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace velmora {

class BottomActionMenu;
class ContainerControls;
class MapWindow;
class NewWeekDisplay;
class PauseMenu;
class PriceComparer;
class ShipInfoMenu;

class NavigationSceneControls : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr const char* SCENE_NAME = "NavigationScene";

    void Receive(const ObserverEngine::ObserverMessage& message) override;
    // The price-table button: the action bar hides and the table opens, measured from the
    // selected caravan or the player's ship.
    void OpenPriceComparer();
    // The week's bill, charged at once or through the weekly summary, and the loss check.
    void ChargeWeeklyUpkeep();

    static NavigationSceneControls* instance();

    MapWindow* mapWindow = nullptr;
    float hMoveSensitivity = 10.f;
    engine::Canvas* mainCanvas = nullptr;
    ContainerControls* containerControls = nullptr;
    NewWeekDisplay* newWeekDisplay = nullptr;
    PauseMenu* pauseMenu = nullptr;
    BottomActionMenu* bottomActionMenu = nullptr;
    ShipInfoMenu* shipInfoMenu = nullptr;
    PriceComparer* priceComparer = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshActionBar(bool hasCaravans);
    static inline engine::Handle<NavigationSceneControls> instance_;
};

}  // namespace velmora
