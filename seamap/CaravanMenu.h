#pragma once
// The caravan route editor: the side panel of the sea map in which the player builds a caravan's
// route of up to fifteen stops. Four pages: the route list (each stop with its insert and remove
// buttons, the repeat switch, a new stop, the hold and close), the island choice (islands are
// picked on the map, from the price table or the quick navigation list), the action choice of
// the picked island, and the weekday of a waiting stop. Trading and loading stops get their goods
// order on the exchange screen. The panel drives the map's mode while it is open; every change
// applies to the route at once and the map's overlay is rebuilt.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ResourceContainer.h"
#include "core/ShipRoute.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class ContainerControls;
class GamepadMultiRowMenu;
class MapWindow;
class PriceComparer;
class ShipData;

class CaravanMenu : public engine::Component {
public:
    using VoidCallback = std::function<void()>;
    using PointType = ShipRoute::PointType;
    enum class MenuMode : int32_t { Index = 0, IslandSelect = 1, ActionSelect = 2, DaySelect = 3 };

    static constexpr float MENU_START = -40.f;
    static constexpr int32_t MAX_ROUTE_POINTS = 15;
    static constexpr float LINE_H = 50.f;
    static constexpr float EXISTING_POINT_LINE_H = 90.f;
    // Where the order editors put their two windows.
    static constexpr float FIRST_WINDOW_X = 260.f;
    static constexpr float SECOND_WINDOW_X = 636.f;
    static constexpr float WINDOW_Y = -200.f;

    void Show(ShipData* caravanShip, VoidCallback onClose, MapWindow* w, bool reset);
    void Close();
    void Refresh();
    // The island of the stop being added or edited; islands with nothing to do are refused.
    void SetActiveIsland(int32_t idx);
    void AddNewActionAtTheEnd();
    void InsertBeforeAction(int32_t idx);
    void DeleteAction(int32_t idx);
    void SelectedAction(int32_t idx);
    void SwitchToIslandSelect();
    void SwitchToIndex();
    void ContinuePlottingRoute() { SwitchToIndex(); }
    void SwitchToDayChoice();
    void ShowInventory();
    // The day chosen for the waiting stop at currentActionIndex.
    void ChooseDay(int32_t day);
    // What choosing an action (a new stop at currentActionIndex) or pressing a route row does;
    // empty for an unknown type.
    VoidCallback getClickEvent(PointType actionType, int32_t aidx, bool createNewAction);
    engine::Button* CreateBasicActionButton(const std::string& text, VoidCallback clickEvent, float lastY);
    void HideHint();
    void AdjustElement();
    void HideSelector();
    void ShowSelector();

    static std::string getActionName(PointType pointType, bool desc);

    MenuMode CurrentMode() const { return currentMenuMode; }
    int32_t CurrentActionIndex() const { return currentActionIndex; }
    int32_t CurrentIslandChoice() const { return currentIslandChoice; }
    ShipData* Caravan() const { return caravanShip; }

    // ---- scene data ----
    engine::Prefab actionButtonTemplate;
    engine::Prefab newObjectiveButtonTemplate;
    engine::Prefab navMenuButtonTemplate;
    engine::Prefab dayButtonTemplate;
    engine::Prefab existingActionTemplate;
    engine::Prefab caravanNoteTemplate;
    GamepadMultiRowMenu* menu = nullptr;
    engine::ScrollRect* scrollableRect = nullptr;
    engine::RectTransform* contentTransform = nullptr;
    engine::RectTransform* selector = nullptr;
    PriceComparer* priceComparer = nullptr;
    ContainerControls* containerControls = nullptr;
    engine::RectTransform* spacer = nullptr;
    float baseHeight = 0.f;
    // The island information panel, moved aside while the editor is open.
    engine::RectTransform* IslandInfoMenu = nullptr;

protected:
    void Update() override;

private:
    void BuildIndex();
    void BuildIslandSelect();
    void BuildActionSelect();
    void BuildDaySelect();
    engine::GameObject* Note(const std::string& key, float y);
    engine::Button* TemplateButton(const engine::Prefab& prefab, const std::string& text, VoidCallback click, engine::Vector2 at);
    void BindBack(VoidCallback back);
    void OpenMenu();
    void RouteChanged();
    // A new stop of a type at the chosen island, put in at currentActionIndex; false when the
    // island lacks what the type needs.
    bool InsertNewPoint(PointType type);
    ShipRoute::RoutePoint* PointAt(int32_t idx) const;
    void OpenOrderEditor(PointType type, ShipRoute::RoutePoint& point);
    void MoveIslandInfo(float x);

    ShipData* caravanShip = nullptr;
    VoidCallback onCloseCallback;
    MapWindow* mapWindow = nullptr;
    bool continuous = false;
    MenuMode currentMenuMode = MenuMode::Index;
    int32_t currentActionIndex = 0;
    int32_t currentIslandChoice = -1;
    int32_t nextRow_ = 0;
    // The goods an order editor offers; lives as long as the editor is open.
    ResourceContainer offer_{0};
};

}  // namespace velmora
