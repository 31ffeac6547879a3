#pragma once
// The sea-map window: the one component of the sea scene that every other sea-map screen talks
// to. It is a stacked menu (the bottom one of the scene) and a bus listener; it draws the map's
// tiles, island icons, markers and pointers, runs the player's sailing each frame, moves the
// camera and shows island information. Its rules live in small parts that run without it:
// SailingState (movement, fuel, fast-forward, tow, octopus), MapCamera (focus, limits, scroll),
// IslandSelection (hover, gamepad pick, the visit candidate) and MapOverlay (markers, flying
// text stacks). The window reads input, places pictures and carries out what the parts decide.
//
// Caravans sail in CaravanAutomation whenever sailing time passes (AdvanceMoveTime); the window
// draws their route lines and icons, selects one for its route editor (CaravanMenu) and lets the
// editor pick islands on the map. Sea events are the EventFactory's, which the window asks each
// frame of navigation (EvaluateSeaEvents).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "seamap/parts/CaravanAutomation.h"
#include "seamap/parts/IslandSelection.h"
#include "seamap/parts/MapCamera.h"
#include "seamap/parts/MapOverlay.h"
#include "seamap/parts/SailingState.h"
#include "trade/PriceComparer.h"
#include "trade/ShipFleetMenuButton.h"
#include "ui/MenuManager.h"
#include "world/IslandMapStruct.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace velmora {

class AnimatedLineRenderer;
class CaravanMenu;
class EventFactory;
class FogOfWar;
class GameMap;
class GameSession;
class IslandDescriptor;
class MapIcon;
class MapQuickNavMenu;
class ShipData;
class ShippingOfficeTileStruct;
class UIMapTile;

class MapWindow : public engine::Component,
                  public MenuManager::Menu,
                  public ObserverEngine::ObserverListener,
                  public PriceComparer::MapWindowLink,
                  public SailingState::Hooks,
                  public ShipFleetMenuButton::CaravanRoutePlanner {
public:
    enum class MapMode : int32_t { Navigation = 0, CaravanOverview = 1, CaravanIslandChoice = 2, Locked = 3 };

    // The icon of an island type.
    struct MapPointImage {
        IslandMapStruct::IslandType islandType = IslandMapStruct::IslandType::None;
        engine::SpritePtr uiIcon;
    };

    static constexpr float MOUSE_SELECTION_DELAY = IslandSelection::MOUSE_SELECTION_DELAY;
    static constexpr float MAP_APPEAR_TIME = 0.75f;
    static constexpr float SCROLLING_PER_SEC = MapCamera::SCROLLING_PER_SEC;
    // The largest pointer movement (screen units) that still counts as a click.
    static constexpr float allowedClickDist = 5.f;
    static constexpr const char* ISLAND_SCENE = "MapScene";
    static constexpr const char* ENCOUNTER_SCENE = "EventScene";
    static constexpr const char* MAP_PART_TAG = "map_part";
    static constexpr const char* GAME_STATE_CHANNEL = "GAME_STATE";
    static constexpr const char* GAME_DEFEAT_MESSAGE = "GAME_DEFEAT";
    static constexpr float OCTOPUS_FADE_IN = 1.5f;
    static constexpr float OCTOPUS_WAIT = 2.f;
    static constexpr float SCENE_FADE_TIME = 1.f;
    static constexpr float MUSIC_FADE_TIME = 0.5f;
    static constexpr float INFO_FADE_TIME = 0.25f;

    // ---- the menu stack ----
    std::string GetId() override;
    void MenuEnable(bool maximizing) override;
    void MenuDisable(bool minimizing) override;
    void SetInteractable(bool interactable) override;

    // ---- the bus ----
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // ---- display ----
    // Opens the window as a menu and rebuilds icons, markers and pointers from the session. The
    // sea scene opens it with (false, true, true, -1, nullptr); the fleet list opens it over the
    // island scene with a caravan to edit.
    void Show(bool _hideEnabled, bool instant, bool connectToResourceProduction, int32_t selectedCaravanColorIdx,
              ShipData* _caravan);
    void Hide();
    // The sea tiles and their frame, and the camera limits; once per scene.
    void FillTiles();
    engine::SpritePtr getIcon(IslandMapStruct::IslandType type) const;
    engine::GameObject* getIslandWithid(int32_t id) const;
    bool IsIslandRevealed(int32_t id) const;
    MapMode CurrentMapMode() const { return currentMapMode; }

    // ---- sailing ----
    bool MoveThroughMap();
    void TryFastForward();
    void FFEnable() { sailing.ffEnabled = true; }
    void FFDisable() { sailing.ffEnabled = false; }
    float getShipSpeed();
    void EmergencyFuel(bool stopMove) override;
    void TowToPortOffer();
    void TowToPort();
    int32_t getTowCost() const;
    void CheckForLoss();
    void ConfirmVisit() override;
    void OnIslandClick(int32_t islandId);
    void OnPointerDown(engine::PointerEventData& data);
    void OnPointerUp(engine::PointerEventData& data);
    void OnPointerClick(engine::PointerEventData& data);
    // Plots a route from the ship to a map point and offers the confirm button; points outside
    // the sailable area of the map plot nothing.
    void DrawRouteTowards(engine::Vector2 point);
    void OnConfirmMovement();
    void MoveTowardsWithRouteDrawn(engine::Vector2 point);
    void OnMapPointEntry(int32_t islandId);
    void OnMapPointLeave(int32_t islandId);
    // The one way sailing time passes: caravans step, then the clock.
    void AdvanceMoveTime(float seconds) override;
    // A longer stretch of sailing time at once (the day spent on an island), passed in steps no
    // longer than a fast-forwarded frame so the caravans handle their points on the way.
    void PassTime(float seconds);
    // The point a route to an island aims at: the right edge of its icon, within the map.
    engine::Vector2 IslandRoutePoint(int32_t islandId) const;

    // ---- camera and selection ----
    void FocusMap(engine::Vector2 point, bool centerOnPoint, bool instant, float focusTime, float scale);
    void DisplayIslandInfo(int32_t id, bool forced, bool instant);
    void DisableIslandInfo();
    void ShowQuickNavMenu();
    int32_t getCurrentIslandSelection() const;
    int32_t getCurrentMouseSelection() const;
    void OnMapPointSelected(int32_t id);
    void OnMapPointDeselected(int32_t id);
    bool canSeeIslandInfo(int32_t islandId) const;
    void ShowSelector(engine::Image* selector);

    // ---- caravans: their lines and icons, selecting one and the route editor's map modes ----
    void SetMapMode(MapMode newMapMode);
    // Lists the offices again and rebuilds the overlay (after route edits and on opening), or
    // only moves the icons to their caravans.
    void UpdateCaravanInfo(bool addedRemovedPoints);
    void RefreshCaravanPoints(const std::vector<ShippingOfficeTileStruct*>& shippingOfficeList, bool addedRemovedPoints);
    engine::GameObject* createCaravanShip(ShipData* ship, int32_t colorShipIdx);
    int32_t CountUnusedCaravans() const;
    void SendCaravanStatusMessage();
    // Selects a caravan and opens its route editor; nullptr goes back to sailing.
    void SetCaravanData(ShipData* caravan, int32_t selectedCaravanColorIdx);
    void PopulateCaravanMenu(ShipData* caravan, bool reset);
    void ReturnToNavigationMode();
    void HideWithCaravanOverlayMode();
    // The action bar's caravan button: the first caravan without a route, with its editor.
    void StartUnusedCaravan();
    // The fleet list's route button, over the island scene.
    void PlanRoute(int32_t caravanIndex, ShipData& caravan) override;
    // The colour of caravan index i (white past the table's end).
    static engine::Color CaravanColor(int32_t index);

    // ---- what the price table and the navigation lists ask ----
    bool CaravanOfficeModeHideEnabled() const override { return caravanOfficeModeHideEnabled; }
    bool HasSelectedCaravan() const override { return selectedCaravan != nullptr; }
    int32_t GetMapMode() const override { return static_cast<int32_t>(currentMapMode); }
    void FocusMap(int32_t islandId) override;
    void MarkIsland(int32_t islandId) override;
    void FocusIslandWithGamepad(int32_t islandId) override;
    void DrawRouteTowards(int32_t islandId) override;
    void SetCaravanActiveIsland(int32_t islandId) override;

    bool IsTopMenu() const;
    GameSession* Session() const;
    GameMap* Map() const;
    ShipData* PlayerShip() const;
    engine::Vector2 ShipPosition() const;

    // ---- scene data ----
    engine::RectTransform* mapWindow = nullptr;
    engine::Prefab mapPoint;
    engine::Prefab octopusAppearance;
    engine::Prefab starMarkPrefab;
    engine::Prefab starMarkPrefabFollowing;
    engine::Prefab ownedIslandPrefab;
    engine::Prefab mainObjectiveIslandPrefab;
    engine::Prefab bankTargetPrefab;
    engine::Prefab notVisitedYetPrefab;
    engine::Prefab caravanLineRendererPrefab;
    engine::Prefab caravanPointPrefab;
    engine::Prefab caravanShipPrefab;
    engine::Prefab clickHelperPrefab;
    engine::RectTransform* mapPointContainer = nullptr;
    engine::RectTransform* mapPointOverlayContainer = nullptr;
    engine::RectTransform* fogOverlayContainer = nullptr;
    engine::RectTransform* caravanOverlayContainer = nullptr;
    // Above the fog with the map: the route's confirm button, the visit button, the cross.
    engine::RectTransform* mapUiContainer = nullptr;
    engine::GameObject* quickNavButton = nullptr;
    MapQuickNavMenu* mapNavMenu = nullptr;
    engine::GameObject* ffButton = nullptr;
    engine::Image* islandSelector = nullptr;
    // The island picked for a caravan (by pad, list or click), -1 for none.
    int32_t caravanSelectedIslandIndex = -1;
    engine::Image* caravanSelector = nullptr;
    CaravanMenu* caravanMenu = nullptr;
    engine::Prefab objectivePointerPrefab;
    AnimatedLineRenderer* playerPathRenderer = nullptr;
    engine::RectTransform* uiEffectHolder = nullptr;
    engine::GameObject* toShipPointer = nullptr;
    engine::Image* shipImage = nullptr;
    // Follows the ship above the fog and carries the pointers towards quests and the bank.
    engine::RectTransform* shipPointerHolder = nullptr;
    engine::Image* targetCross = nullptr;
    FogOfWar* fogOfWar = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    engine::Button* eventInteractButton = nullptr;
    // Storms, wind and crates around the ship.
    EventFactory* eventFactory = nullptr;
    bool isInteractable = true;
    std::vector<ShippingOfficeTileStruct*> caravanOffices;
    bool caravanOfficesListed = false;
    std::vector<MapPointImage> islandIcons;
    bool initialized = false;
    bool closing = false;
    MapMode currentMapMode = MapMode::Navigation;
    IslandDescriptor* islandInfoDisplay = nullptr;
    engine::Button* visitButton = nullptr;
    engine::Button* towButton = nullptr;
    engine::Label* towButtonText = nullptr;
    engine::Vector2 basePos;
    engine::Vector2 visitButtonBasePos;
    // Sea tiles by zone code, and the frame pieces.
    std::vector<engine::Prefab> tilePrefabs;
    engine::RectTransform* tileContainer = nullptr;
    engine::Prefab leftBorderPrefab;
    engine::Prefab bottomBorderPrefab;
    engine::Prefab cornerPrefab;
    bool isMouseDown = false;
    engine::Vector2 mousePressStartPos;
    engine::Vector2 mousePressMapPos;
    engine::Vector3 hiddenMapPos{-115.f, -2048.f, 0.f};
    bool caravanOfficeModeHideEnabled = false;
    // Only the sea scene tows an empty ship: over an island the window only edits caravan routes,
    // and the ship refuels or leaves from the island itself.
    bool offerTowOnWake = true;
    // Entry k is the icon of island id k.
    std::vector<engine::Handle<engine::GameObject>> islands;
    ShipData* selectedCaravan = nullptr;
    std::map<int32_t, AnimatedLineRenderer*> lineRenderers;
    std::map<int32_t, engine::GameObject*> caravanShips;
    float lastGamepadSelectionCheck = 0.f;
    int32_t activeSelection = -1;
    int32_t lastInfoDisplayed = -1;
    int32_t lastClickedIsland = -1;
    engine::RectTransform* mapDisplay = nullptr;
    // The canvas whose reference resolution sets the camera limits.
    engine::Canvas* uiScaler = nullptr;
    engine::RectTransform* ConfirmMovementButton = nullptr;
    // The ship's sight, before a spyglass widens it.
    int32_t baseSight = 0;

    // The parts.
    SailingState sailing;
    MapCamera camera;
    IslandSelection selection;
    MapOverlay overlay;
    // What the caravans did since time last passed, kept to reuse its list.
    CaravanAutomation::StepOutcome caravanStep;

    // The octopus capture's and the visit's scene changes, replaceable by tests.
    static inline std::function<void(const std::string&)> loadScene;

protected:
    void Awake() override;
    void Update() override;

private:
    void MovementControls();
    void VisitLogic();
    void HandleCameraControls();
    void ScrollWithGamepad();
    void GamepadHoverPick();
    void ApplyCamera();
    void PlaceShipFacing(float x0);
    void PlaceVisitButton(int32_t islandId);
    void ShowRouteLine(engine::Vector2 target);
    void HideRouteLine();
    void BeginCapture();
    void LeaveFor(const std::string& scene, std::function<void()> beforeLoad);
    void BuildIsland(GameSession& session, GameMap& map, IslandMapStruct& island);
    void AddBuildingEntries(GameSession& session, IslandMapStruct& island, bool instant);
    void AddPointer(engine::GameObject* target);
    void ReturnPooledChildren(engine::RectTransform* container);
    void ShowFlyingText(int32_t islandId, const std::string& text, engine::SpritePtr icon, bool aboveFog);
    // Sails the caravans, adding what they did to caravanStep; ShowCaravanStep draws it.
    void StepCaravans(float seconds);
    void ShowCaravanStep();
    void HandleCaravanControls();
    void PickIslandInDirection(float h, float v);
    // The island icons as the gamepad picks see them.
    std::vector<IslandSelection::IconSpot> IconSpots() const;
    void PingRoutePoint(const CaravanAutomation::Ping& ping);
    void EvaluateSeaEvents();
    bool MouseActive() const;
    bool GamepadActive() const;
    engine::Vector2 PointerMapPosition() const;
    engine::Vector2 IconSize(int32_t islandId) const;
    engine::Vector2 IconPosition(int32_t islandId) const;
    void ListenOn(const char* channel);

    int32_t towCostShown_ = 0;
};

}  // namespace velmora
