/*
 * Drives the editor of a ship's caravan route as one list that is torn down and rebuilt for each
 * page. Show stores the ship, the map window and the close callback, and Refresh builds the page
 * named by currentMenuMode. Adding or inserting a stop sets currentActionIndex, SetActiveIsland
 * sets currentIslandChoice, and the clicks from getClickEvent use both to put a new point into the
 * route. Stops with goods go on to OpenOrderEditor, which edits the order held by the point
 * itself. Button callbacks hold a Handle to the editor and do nothing once it is gone.
 */
#include "seamap/CaravanMenu.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "seamap/CaravanActionButton.h"
#include "seamap/MapWindow.h"
#include "seamap/parts/CaravanRouteEdits.h"
#include "trade/ContainerControls.h"
#include "trade/PriceComparer.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/ToastPanel.h"
#include "ui/effects/EffectDirector.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/QuestList.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

void Notice(const std::string& key) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr(key), false, false);
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

engine::Label* CaptionOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
}

IslandMapStruct* IslandWithId(int32_t id) {
    GameMap* map = ActiveSession::Map();
    return map ? map->GetIslandWithId(id) : nullptr;
}

constexpr engine::Vector3 FIRST_WINDOW{CaravanMenu::FIRST_WINDOW_X, CaravanMenu::WINDOW_Y, 0.f};
constexpr engine::Vector3 SECOND_WINDOW{CaravanMenu::SECOND_WINDOW_X, CaravanMenu::WINDOW_Y, 0.f};
// Where the island information sits while the editor is open, and after.
constexpr float INFO_ASIDE_X = -435.f;
constexpr float INFO_HOME_X = -50.f;

}  // namespace

std::string CaravanMenu::getActionName(PointType pointType, bool desc) {
    const std::string key = CaravanRouteEdits::ActionKey(pointType, desc);
    return key.empty() ? "" : Tr(key);
}

// Without reset the editor comes back on the page still named by currentMenuMode. The ship,
// callback and map window are stored before Refresh, since the page builders read the route and
// set the map's mode from them.
void CaravanMenu::Show(ShipData* ship, VoidCallback onClose, MapWindow* w, bool reset) {
    GetGameObject()->SetActive(true);
    if (reset) currentMenuMode = MenuMode::Index;
    if (menu) MenuManager::AttemptOpen(menu, true);
    caravanShip = ship;
    if (caravanShip && !caravanShip->activeCaravanRoute) caravanShip->activeCaravanRoute = std::make_unique<ShipRoute>();
    onCloseCallback = std::move(onClose);
    mapWindow = w;
    // The height of the view is measured once, while baseHeight is still below 1; Refresh compares
    // the list against it to size the scrolled content.
    if (baseHeight < 1.f && scrollableRect) {
        if (auto* view = dynamic_cast<engine::RectTransform*>(scrollableRect->GetTransform())) baseHeight = view->Size().y;
    }
    Refresh();
    MoveIslandInfo(INFO_ASIDE_X);
}

void CaravanMenu::Close() {
    if (menu) MenuManager::AttemptClose(menu);
    HideHint();
    GetGameObject()->SetActive(false);
    engine::Log::Info("CaravanMenu.Close - On close callback");
    MoveIslandInfo(INFO_HOME_X);
    if (onCloseCallback) {
        // Calls a copy, because the callback may lead back into Show, which would replace
        // onCloseCallback while it is still running.
        VoidCallback callback = onCloseCallback;
        callback();
    }
}

void CaravanMenu::MoveIslandInfo(float x) {
    if (IslandInfoMenu) IslandInfoMenu->SetAnchoredPosition({x, IslandInfoMenu->AnchoredPosition().y});
}

// Rebuilds the current page from nothing: the old rows go, the pad menu forgets its buttons, the
// builder for currentMenuMode adds new ones, and the content grows to fit. Whoever changes the
// mode, the route or currentIslandChoice must do so before the call, as nothing is carried over
// from the old rows.
void CaravanMenu::Refresh() {
    HideHint();
    if (contentTransform) {
        // Walks a copy of the child list, because returning or destroying a row can change the
        // list under the loop.
        const std::vector<engine::Transform*> children = contentTransform->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it == selector || *it == spacer) continue;
            engine::GameObject* child = (*it)->GetGameObject();
            if (!VelmoraPoolManager::Return(child)) engine::Object::Destroy(child);
        }
    }
    if (menu) {
        menu->ClearButtons(false, false);
        menu->RefreshIndicator();
    }
    nextRow_ = 0;
    if (spacer) spacer->GetGameObject()->SetActive(false);
    switch (currentMenuMode) {
        case MenuMode::Index: BuildIndex(); break;
        case MenuMode::IslandSelect: BuildIslandSelect(); break;
        case MenuMode::ActionSelect: BuildActionSelect(); break;
        case MenuMode::DaySelect: BuildDaySelect(); break;
    }
    if (contentTransform && !contentTransform->Children().empty()) {
        engine::Transform* last = contentTransform->Children().back();
        if (last == selector && contentTransform->Children().size() > 1)
            last = contentTransform->Children()[contentTransform->Children().size() - 2];
        if (auto* rect = dynamic_cast<engine::RectTransform*>(last)) {
            // The bottom edge of the last row sets the height. With baseHeight 400 and a last row
            // at y -500 that is 60 high, h is 560 and the content gets a size delta of 160, the
            // part that does not fit the view.
            const float h = std::fabs(rect->AnchoredPosition().y) + rect->SizeDelta().y;
            if (baseHeight < h) contentTransform->SetSizeDelta({contentTransform->SizeDelta().x, h - baseHeight});
        }
    }
    if (scrollableRect) scrollableRect->SetNormalizedPosition({0.f, 1.f});
    if (selector) selector->SetAsLastSibling();
    if (menu) menu->RefreshIndicator();
}

engine::GameObject* CaravanMenu::Note(const std::string& key, float y) {
    engine::GameObject* note = VelmoraPoolManager::Create(caravanNoteTemplate, {}, 0.f);
    engine::RectTransform* rect = RectOf(note);
    if (!rect) return note;
    rect->SetParent(contentTransform, false);
    rect->SetLocalScale({1.f, 1.f, 1.f});
    rect->SetAnchoredPosition({0.f, y});
    if (engine::Label* label = CaptionOf(note)) label->SetText(Tr(key));
    return note;
}

// Returns null when the prefab lacks a rect or a button, so callers test the result before handing
// it to the pad menu. The scale and position are set anew because a pooled object can still carry
// those of its last use.
engine::Button* CaravanMenu::TemplateButton(const engine::Prefab& prefab, const std::string& text, VoidCallback click,
                                            engine::Vector2 at) {
    engine::GameObject* object = VelmoraPoolManager::Create(prefab, {}, 0.f);
    engine::RectTransform* rect = RectOf(object);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!rect || !button) return nullptr;
    rect->SetParent(contentTransform, false);
    rect->SetLocalScale({1.f, 1.f, 1.f});
    rect->SetAnchoredPosition(at);
    if (engine::Label* label = CaptionOf(object)) label->SetText(text);
    // A pooled button may still have the listener of its last row; without this one press would
    // also run that old action.
    button->OnClick().RemoveAllListeners();
    if (click) button->OnClick().AddListener(std::move(click));
    return button;
}

engine::Button* CaravanMenu::CreateBasicActionButton(const std::string& text, VoidCallback clickEvent, float lastY) {
    return TemplateButton(actionButtonTemplate, text, std::move(clickEvent), {0.f, MENU_START - lastY});
}

void CaravanMenu::BindBack(VoidCallback back) {
    if (menu) menu->onCancelButton = std::move(back);
}

void CaravanMenu::HideSelector() {
    if (!selector) return;
    selector->GetGameObject()->SetActive(false);
    selector->SetLocalScale({0.f, 0.f, 1.f});
}

void CaravanMenu::ShowSelector() {
    if (!selector) return;
    selector->GetGameObject()->SetActive(true);
    selector->SetLocalScale({1.f, 1.f, 1.f});
}

void CaravanMenu::OpenMenu() {
    if (!menu) return;
    MenuManager::AttemptOpen(menu, true);
    // The press that brought this page must not also press its first button: the pad cursor
    // waits a frame before it reads buttons again.
    menu->TurnOff();
    menu->TurnOn(true);
}

// Lists the stops, then the route switches, then the fixed buttons. A stop's own button, its
// insert button and its remove button share one pad row; the buttons below take the following rows
// through nextRow_.
void CaravanMenu::BuildIndex() {
    ShowSelector();
    OpenMenu();
    ShipRoute* route = caravanShip ? caravanShip->activeCaravanRoute.get() : nullptr;
    const int32_t count = route ? static_cast<int32_t>(route->routePoints.size()) : 0;
    const engine::Handle<CaravanMenu> self(this);
    // Turns a method taking an index into a callback for the row. The row calls it with its own
    // index, and the handle is asked at each press, so a press after the editor is gone does
    // nothing.
    auto later = [self](void (CaravanMenu::*method)(int32_t)) {
        return [self, method](int32_t i) {
            if (CaravanMenu* editor = self.Get()) (editor->*method)(i);
        };
    };
    for (int32_t i = 0; i < count; ++i) {
        const ShipRoute::RoutePoint& point = *route->routePoints[static_cast<size_t>(i)];
        engine::GameObject* row = VelmoraPoolManager::Create(existingActionTemplate, {}, 0.f);
        engine::RectTransform* rect = RectOf(row);
        auto* entry = row ? row->GetComponent<CaravanActionButton>() : nullptr;
        auto* button = row ? row->GetComponent<engine::Button>() : nullptr;
        if (!rect || !entry || !button) continue;
        rect->SetParent(contentTransform, false);
        rect->SetLocalScale({1.f, 1.f, 1.f});
        rect->SetAnchoredPosition({108.f, MENU_START - EXISTING_POINT_LINE_H * static_cast<float>(i)});
        button->OnClick().RemoveAllListeners();
        if (VoidCallback click = getClickEvent(point.pointType, i, false)) button->OnClick().AddListener(std::move(click));
        IslandMapStruct* island = IslandWithId(point.targetIslandId);
        const std::string name = getActionName(point.pointType, false);
        entry->Init(name + "\n (" + (island ? island->Name() : std::string("?")) + ")", name,
                    getActionName(point.pointType, true), i, later(&CaravanMenu::DeleteAction),
                    later(&CaravanMenu::InsertBeforeAction), later(&CaravanMenu::SelectedAction));
        if (menu) {
            menu->Add(button, i);
            if (entry->addButton) menu->Add(entry->addButton, i);
            if (entry->removeButton) menu->Add(entry->removeButton, i);
        }
    }
    nextRow_ = count;
    if (spacer) {
        spacer->GetGameObject()->SetActive(true);
        spacer->SetAsLastSibling();
        spacer->SetAnchoredPosition({0.f, MENU_START - EXISTING_POINT_LINE_H * static_cast<float>(count)});
    }
    // The offset of the last stop's row, from which the buttons below hang. With 3 stops, no
    // repeat and an unfinished route, lastY is two line heights plus 190, so the button for a new
    // stop lies 240 below the third stop's row.
    const float base = count > 0 ? EXISTING_POINT_LINE_H * static_cast<float>(count - 1) : 0.f;
    float lastY = 0.f;
    auto addRow = [this](engine::Button* button) {
        if (button && menu) menu->Add(button, nextRow_);
        ++nextRow_;
    };
    // The caption names the present state and the press flips it: a repeating route shows
    // repeat_on, and pressing turns repeating off. Restart is offered just when the route is done
    // and does not repeat.
    if (route && route->repeating) {
        lastY = base + 140.f;
        addRow(CreateBasicActionButton(Tr("repeat_on"), [self] {
            CaravanMenu* editor = self.Get();
            if (!editor || !editor->caravanShip) return;
            CaravanRouteEdits::SetRepeating(*editor->caravanShip->activeCaravanRoute, false);
            editor->Refresh();
        }, lastY));
    } else if (route && count > 0) {
        if (route->IsDone()) {
            lastY = base + 140.f;
            addRow(CreateBasicActionButton(Tr("restart_route"), [self] {
                CaravanMenu* editor = self.Get();
                if (!editor || !editor->caravanShip) return;
                Notice("route_restarted");
                CaravanRouteEdits::Restart(*editor->caravanShip->activeCaravanRoute);
                if (editor->mapWindow) editor->mapWindow->UpdateCaravanInfo(true);
                editor->Close();
            }, lastY));
        }
        lastY = base + 190.f;
        addRow(CreateBasicActionButton(Tr("repeat_off"), [self] {
            CaravanMenu* editor = self.Get();
            if (!editor || !editor->caravanShip) return;
            ShipRoute& r = *editor->caravanShip->activeCaravanRoute;
            // Read before SetRepeating, because the map is told only when the route had already
            // ended, and the change could alter what IsDone returns.
            const bool finished = r.IsDone();
            CaravanRouteEdits::SetRepeating(r, true);
            if (finished && editor->mapWindow) editor->mapWindow->UpdateCaravanInfo(true);
            editor->Refresh();
        }, lastY));
    }
    const float y = MENU_START - lastY;
    addRow(TemplateButton(newObjectiveButtonTemplate, Tr("caravan_route_new"), [self] {
        if (CaravanMenu* editor = self.Get()) editor->AddNewActionAtTheEnd();
    }, {0.f, y - 50.f}));
    addRow(TemplateButton(actionButtonTemplate, Tr("ship_storage_alternative"), [self] {
        if (CaravanMenu* editor = self.Get()) editor->ShowInventory();
    }, {0.f, y - 100.f}));
    addRow(TemplateButton(actionButtonTemplate, Tr("button_close"), [self] {
        if (CaravanMenu* editor = self.Get()) editor->Close();
    }, {0.f, y - 150.f}));
    BindBack([self] {
        if (CaravanMenu* editor = self.Get()) editor->Close();
    });
    if (mapWindow) mapWindow->SetMapMode(MapWindow::MapMode::CaravanOverview);
}

// No button here joins the pad menu; Update reads pad presses that do the same as the price and
// quick navigation buttons. The chosen island comes back through SetActiveIsland, which leads to
// the action page.
void CaravanMenu::BuildIslandSelect() {
    HideSelector();
    Note("select_island_route_point", MENU_START);
    const engine::Handle<CaravanMenu> self(this);
    TemplateButton(newObjectiveButtonTemplate, Tr("caravan_select_via_price_panel"), [self] {
        CaravanMenu* editor = self.Get();
        if (editor && editor->priceComparer && editor->caravanShip)
            editor->priceComparer->Show(editor->caravanShip->mapPosition, editor->mapWindow);
    }, {0.f, -105.f});
    TemplateButton(navMenuButtonTemplate, Tr("caravan_select_via_quicknav_panel"), [self] {
        CaravanMenu* editor = self.Get();
        if (!editor) return;
        // The editor hides itself to make room for quick navigation; SetActiveIsland shows it
        // again once an island is chosen.
        editor->GetGameObject()->SetActive(false);
        if (editor->mapWindow) editor->mapWindow->ShowQuickNavMenu();
    }, {0.f, -155.f});
    TemplateButton(actionButtonTemplate, Tr("button_close"), [self] {
        if (CaravanMenu* editor = self.Get()) editor->SwitchToIndex();
    }, {0.f, -305.f});
    BindBack([self] {
        if (CaravanMenu* editor = self.Get()) editor->SwitchToIndex();
    });
    if (mapWindow) mapWindow->SetMapMode(MapWindow::MapMode::CaravanIslandChoice);
}

// Offers what the island in currentIslandChoice allows. Each click keeps the value
// currentActionIndex has at this moment as the place of the new stop. An island that is not found
// leaves just the note and the close button.
void CaravanMenu::BuildActionSelect() {
    ShowSelector();
    OpenMenu();
    Note("select_action", MENU_START);
    const IslandMapStruct* island = IslandWithId(currentIslandChoice);
    const std::vector<PointType> actions = island ? island->getPossibleActions() : std::vector<PointType>{};
    const int32_t n = static_cast<int32_t>(actions.size());
    for (int32_t i = 0; i < n; ++i) {
        engine::Button* button = TemplateButton(actionButtonTemplate, getActionName(actions[static_cast<size_t>(i)], false),
                                                getClickEvent(actions[static_cast<size_t>(i)], currentActionIndex, true),
                                                {0.f, -LINE_H * static_cast<float>(i + 1) - 110.f});
        if (!button) continue;
        // Init comes after the button exists, because CaravanHintButton clears both texts when it
        // is enabled.
        if (auto* hint = button->GetComponent<CaravanHintButton>())
            hint->Init(getActionName(actions[static_cast<size_t>(i)], false), getActionName(actions[static_cast<size_t>(i)], true));
        if (menu) menu->Add(button, i);
    }
    const engine::Handle<CaravanMenu> self(this);
    // Close is the next pad row after the actions but sits two line heights under the last one:
    // with 3 actions it is row 3 and lies at five line heights plus 110, leaving one line free.
    engine::Button* close = TemplateButton(actionButtonTemplate, Tr("button_close"), [self] {
        if (CaravanMenu* editor = self.Get()) editor->SwitchToIndex();
    }, {0.f, -LINE_H * static_cast<float>(n + 2) - 110.f});
    if (close && menu) menu->Add(close, n);
    BindBack([self] {
        if (CaravanMenu* editor = self.Get()) editor->SwitchToIndex();
    });
}

// Days are numbered 0 to 4, and the number is at once the pad row, the end of the translation key
// and the value ChooseDay stores: the third button uses day_2 and stores 2.
void CaravanMenu::BuildDaySelect() {
    ShowSelector();
    OpenMenu();
    Note("select_day_until_wait", MENU_START);
    const engine::Handle<CaravanMenu> self(this);
    UILookup* lookup = UILookup::instance;
    for (int32_t d = 0; d < 5; ++d) {
        engine::Button* button = TemplateButton(dayButtonTemplate, Tr("day_" + std::to_string(d)), [self, d] {
            if (CaravanMenu* editor = self.Get()) editor->ChooseDay(d);
        }, {0.f, -LINE_H * static_cast<float>(d + 1) - 110.f});
        if (!button) continue;
        // The second picture of the button shows the day.
        const std::vector<engine::Image*> images = button->GetGameObject()->GetComponentsInChildren<engine::Image>(true);
        if (images.size() > 1 && lookup && d < static_cast<int32_t>(lookup->daySprites.size()))
            images[1]->SetSprite(lookup->daySprites[static_cast<size_t>(d)]);
        if (menu) menu->Add(button, d);
    }
}

// The stop to change is found through currentActionIndex, which the wait click sets before it
// opens the day page. If that index names no wait stop, the day is dropped and the list still
// comes back.
void CaravanMenu::ChooseDay(int32_t day) {
    engine::Log::Info("CaravanMenu.ChooseDay - Current action index? " + std::to_string(currentActionIndex));
    if (auto* wait = dynamic_cast<ShipRoute::WaitPoint*>(PointAt(currentActionIndex))) wait->waitDay = day;
    SwitchToIndex();
}

// Null without a ship or route and for an index outside the list; with 3 stops, index 3, the place
// for an appended stop, gives null until the stop is inserted. The route owns the point, so the
// pointer must not be kept past a removal.
ShipRoute::RoutePoint* CaravanMenu::PointAt(int32_t idx) const {
    ShipRoute* route = caravanShip ? caravanShip->activeCaravanRoute.get() : nullptr;
    if (!route || idx < 0 || idx >= static_cast<int32_t>(route->routePoints.size())) return nullptr;
    return route->routePoints[static_cast<size_t>(idx)].get();
}

// Takes the island for a stop and moves on to the action page. An island without actions only
// brings a notice and the present page stays, so another can be picked.
void CaravanMenu::SetActiveIsland(int32_t idx) {
    const IslandMapStruct* island = IslandWithId(idx);
    if (!island || island->getPossibleActions().empty()) {
        Notice("no_actions_available_at_chosen_island");
        return;
    }
    GetGameObject()->SetActive(true);
    currentIslandChoice = idx;
    currentMenuMode = MenuMode::ActionSelect;
    if (mapWindow) mapWindow->SetMapMode(MapWindow::MapMode::Locked);
    Refresh();
}

// Sets continuous to true, while inserting a stop or opening an existing order sets it to false.
// The index is the present number of stops: a route of 3 gets its new stop at index 3.
void CaravanMenu::AddNewActionAtTheEnd() {
    continuous = true;
    if (!caravanShip) return;
    if (!caravanShip->activeCaravanRoute) caravanShip->activeCaravanRoute = std::make_unique<ShipRoute>();
    ShipRoute& route = *caravanShip->activeCaravanRoute;
    if (!CaravanRouteEdits::IsFull(route)) {
        currentActionIndex = static_cast<int32_t>(route.routePoints.size());
        SwitchToIslandSelect();
        return;
    }
    Notice("max_amount_of_actions_reached");
    currentMenuMode = MenuMode::Index;
    Refresh();
}

void CaravanMenu::InsertBeforeAction(int32_t idx) {
    if (!caravanShip || !caravanShip->activeCaravanRoute) return;
    if (CaravanRouteEdits::IsFull(*caravanShip->activeCaravanRoute)) {
        Notice("max_amount_of_actions_reached");
        return;
    }
    continuous = false;
    currentActionIndex = idx;
    SwitchToIslandSelect();
}

// The rows hold the indices they were built with, so Refresh has to follow a removal. With stops 0
// to 3 and stop 1 removed, the row built for 2 would otherwise act on the former stop 3.
void CaravanMenu::DeleteAction(int32_t idx) {
    if (!caravanShip || !caravanShip->activeCaravanRoute) return;
    CaravanRouteEdits::DeletePoint(*caravanShip->activeCaravanRoute, idx);
    RouteChanged();
    Refresh();
}

void CaravanMenu::SelectedAction(int32_t idx) {
    const ShipRoute::RoutePoint* point = PointAt(idx);
    if (point && mapWindow) mapWindow->MarkIsland(point->targetIslandId);
}

// The menu is closed first because Update listens to the island page's pad presses only while the
// map window is the top menu. Pages with a cursor open it again through OpenMenu.
void CaravanMenu::SwitchToIslandSelect() {
    if (menu) MenuManager::AttemptClose(menu);
    Notice("select_action_location");
    currentMenuMode = MenuMode::IslandSelect;
    Refresh();
}

void CaravanMenu::SwitchToIndex() {
    currentMenuMode = MenuMode::Index;
    Refresh();
}

void CaravanMenu::SwitchToDayChoice() {
    currentMenuMode = MenuMode::DaySelect;
    Refresh();
}

void CaravanMenu::ShowInventory() {
    if (!containerControls || !caravanShip) return;
    containerControls->ViewSingleStorage(&caravanShip->mainShipContainer, {625.f, -200.f, 0.f},
                                         Tr("ship_storage_alternative"), nullptr);
}

void CaravanMenu::RouteChanged() {
    if (mapWindow) mapWindow->UpdateCaravanInfo(true);
}

// Makes a stop of the given type for currentIslandChoice and puts it at currentActionIndex, so
// both must be set before. False means nothing was added, and the clicks then stop where they are:
// a stop that cannot be made is logged, a refused insert brings the player a notice.
bool CaravanMenu::InsertNewPoint(PointType type) {
    const IslandMapStruct* island = IslandWithId(currentIslandChoice);
    if (!island || !caravanShip) return false;
    if (!caravanShip->activeCaravanRoute) caravanShip->activeCaravanRoute = std::make_unique<ShipRoute>();
    std::string failure;
    std::unique_ptr<ShipRoute::RoutePoint> point = CaravanRouteEdits::MakePoint(type, *island, *caravanShip, failure);
    if (!point) {
        engine::Log::Warning(failure);
        return false;
    }
    if (!CaravanRouteEdits::InsertPoint(*caravanShip->activeCaravanRoute, currentActionIndex, std::move(point))) {
        Notice("max_amount_of_actions_reached");
        return false;
    }
    return true;
}

// Builds the click for two uses: on the action page createNewAction is true and aidx is the place
// for the new stop, on the index page it is false and aidx is an existing stop. The result can be
// empty, so callers test it before adding it as a listener.
CaravanMenu::VoidCallback CaravanMenu::getClickEvent(PointType actionType, int32_t aidx, bool createNewAction) {
    // A type outside the known range would otherwise fall to the default case and be treated as a
    // stop with an order.
    if (static_cast<int16_t>(actionType) < 0 || static_cast<int16_t>(actionType) >= ShipRoute::POINT_TYPE_COUNT) return {};
    const engine::Handle<CaravanMenu> self(this);
    switch (actionType) {
        case PointType::UNLOAD:
        case PointType::BAZAAR_SELL:
        case PointType::UNLOAD_BREAD_AND_JUICE:
        case PointType::UNLOAD_WHEAT:
        case PointType::TAKE_WATER:
        case PointType::DELIVER_WATER:
            // Nothing to set for these: a row of theirs does nothing.
            if (!createNewAction) return {};
            return [self, actionType] {
                CaravanMenu* editor = self.Get();
                if (!editor || !editor->InsertNewPoint(actionType)) return;
                editor->RouteChanged();
                editor->SwitchToIndex();
            };
        case PointType::WAIT:
            // A new wait stop enters the route before its day is chosen, so that ChooseDay can
            // find it by index. For an existing stop SetActiveIsland takes over its island, and
            // the page it builds is at once replaced by the day page.
            return [self, aidx, createNewAction] {
                CaravanMenu* editor = self.Get();
                if (!editor) return;
                if (createNewAction) {
                    if (!editor->InsertNewPoint(PointType::WAIT)) return;
                    editor->RouteChanged();
                } else if (const ShipRoute::RoutePoint* point = editor->PointAt(aidx)) {
                    editor->SetActiveIsland(point->targetIslandId);
                }
                editor->currentActionIndex = aidx;
                editor->SwitchToDayChoice();
            };
        default:
            return [self, actionType, aidx, createNewAction] {
                CaravanMenu* editor = self.Get();
                if (!editor) return;
                if (createNewAction) {
                    // The index is set first, because InsertNewPoint reads it; PointAt(aidx) below
                    // then finds the stop just inserted.
                    editor->currentActionIndex = aidx;
                    if (!editor->InsertNewPoint(actionType)) return;
                } else {
                    editor->continuous = false;
                    const ShipRoute::RoutePoint* point = editor->PointAt(aidx);
                    if (!point) return;
                    editor->SetActiveIsland(point->targetIslandId);
                }
                if (ShipRoute::RoutePoint* point = editor->PointAt(aidx)) editor->OpenOrderEditor(actionType, *point);
                editor->RouteChanged();
            };
    }
}

// Opens the goods screen that fits the type. The screen gets the address of the point's own
// resourcesInvolved, so nothing is copied back afterwards, and the point has to stay in the route
// while the screen is open. ContinuePlottingRoute takes over either through done or directly, when
// no screen can be opened.
void CaravanMenu::OpenOrderEditor(PointType type, ShipRoute::RoutePoint& point) {
    auto* trade = dynamic_cast<ShipRoute::TradeRoutePoint*>(&point);
    IslandMapStruct* island = IslandWithId(point.targetIslandId);
    if (!trade || !island || !containerControls) {
        engine::Log::Warning("CaravanMenu.OpenOrderEditor - no order screen for this stop");
        ContinuePlottingRoute();
        return;
    }
    ResourceContainer& order = trade->resourcesInvolved;
    auto* post = dynamic_cast<TradePostTileStruct*>(
        island->GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, false));
    const engine::Handle<CaravanMenu> self(this);
    // done is handed to the screen and can outlive this call, so it holds the handle by value;
    // postOffer and everyGood borrow locals by reference and must be used only in here.
    auto done = [self] {
        if (CaravanMenu* editor = self.Get()) editor->ContinuePlottingRoute();
    };
    // What the post deals in and the order does not hold yet, per unit or per full stack.
    auto postOffer = [&](bool fullStacks) {
        // offer_ is a member because the screens are given its address and can still use it after
        // this method returns. Without a post it becomes an empty container.
        offer_ = ResourceContainer(post ? static_cast<int32_t>(post->tradeableItems.size()) : 0);
        if (!post) return;
        for (const auto& good : post->tradeableItems) {
            if (order.hasItem(good.key)) continue;
            // With a stack size of 50, a good is added with 1 and 1 for buying and selling, and
            // with 50 and 50 for BUY_UP_TO.
            const int32_t limit = fullStacks ? ResourceLoader::GetMaxStackSize(good.key) : 1;
            offer_.Add(good.key, limit, limit);
        }
    };
    auto everyGood = [&] {
        const std::vector<std::string> goods = QuestList::getTradeableItems();
        offer_ = ResourceContainer(static_cast<int32_t>(goods.size()));
        for (const std::string& key : goods) {
            const int32_t limit = ResourceLoader::GetMaxStackSize(key);
            offer_.Add(key, limit, limit);
        }
    };
    switch (type) {
        case PointType::BUY:
        case PointType::SELL:
        case PointType::SELL_DONT_WAIT:
            postOffer(false);
            containerControls->OpenCaravanExchange(&offer_, &order, FIRST_WINDOW, SECOND_WINDOW,
                                                   type == PointType::BUY ? "purchase_order" : "sell_order", post, done,
                                                   true);
            break;
        case PointType::BUY_UP_TO:
            postOffer(true);
            containerControls->OpenInfiniteMerchantExchange(&offer_, &order, FIRST_WINDOW, SECOND_WINDOW,
                                                            "purchase_order", "merchant_storage", post, done, false);
            break;
        case PointType::LOAD: {
            // A storage building is preferred and the mansion is asked only when there is none;
            // with neither, there is nothing to load from and plotting goes on.
            const ResourceContainer* source = nullptr;
            if (auto* storage = dynamic_cast<StorageTileStruct*>(
                    island->GetFirstTileWithType(IslandTileStruct::STORAGE_IDENTIFICATOR, false))) {
                source = &storage->inventory;
            } else if (auto* mansion = dynamic_cast<MansionTileStruct*>(
                           island->GetFirstTileWithType(IslandTileStruct::MANSION_IDENTIFICATOR, false))) {
                source = &mansion->inventory;
            }
            if (!source) {
                ContinuePlottingRoute();
                return;
            }
            // The store as it would be once the ordered goods are aboard.
            offer_ = *source;
            // The subtraction works on the copy in offer_, so the island keeps its goods: 30 in
            // store and 10 ordered leave 20 on offer.
            for (const auto& slot : order.getRawItems())
                if (slot && slot->amount > 0) offer_.RemoveItem(slot->key, slot->amount, false);
            containerControls->OpenStorageExchange(&order, FIRST_WINDOW, SECOND_WINDOW, &offer_, done);
            break;
        }
        case PointType::UNLOAD_SPECIFIC:
            everyGood();
            containerControls->OpenInfiniteStorageExchange(&order, &offer_, FIRST_WINDOW, SECOND_WINDOW, "resource_list",
                                                           "velmora_storage", done, true);
            break;
        case PointType::LOAD_WAIT_FOR_X:
            everyGood();
            containerControls->OpenInfiniteStorageExchange(&order, &offer_, FIRST_WINDOW, SECOND_WINDOW, "resource_list",
                                                           "ship_storage", done, true);
            break;
        default:
            ContinuePlottingRoute();
            break;
    }
}

void CaravanMenu::HideHint() {
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

void CaravanMenu::AdjustElement() {
    if (menu && scrollableRect && contentTransform) menu->ScrollwithButtonPress(scrollableRect, contentTransform);
}

// The same button adds a stop on the index page and opens the price panel on the island page. The
// first needs the editor on top, the second the map window, because SwitchToIslandSelect closes
// the editor's menu.
void CaravanMenu::Update() {
    const MenuManager* manager = MenuManager::currentManager();
    // Without a manager or a menu there is nothing to compare, and the editor counts as on top.
    const bool onTop = !manager || !menu || manager->getCurrentMenu() == menu;
    if (currentMenuMode == MenuMode::Index) {
        if (onTop && engine::Input::GetButtonDown(PlayerInputAxes::GetNewCaravanButtonHotkey())) AddNewActionAtTheEnd();
    } else if (currentMenuMode == MenuMode::IslandSelect && mapWindow && mapWindow->IsTopMenu()) {
        if (engine::Input::GetButtonDown(PlayerInputAxes::GetNewCaravanButtonHotkey())) {
            if (priceComparer && caravanShip) priceComparer->Show(caravanShip->mapPosition, mapWindow);
        } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetXSpecialButtonName()) &&
                   mapWindow->caravanSelectedIslandIndex == -1) {
            GetGameObject()->SetActive(false);
            mapWindow->ShowQuickNavMenu();
        }
    }
}

}  // namespace velmora
